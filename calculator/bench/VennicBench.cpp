// vennic's figures. In-process, on the real widgets under the offscreen
// platform: one "Enter" action from the entry texts to the end of the repaint
// it causes (target: under 1 ms), the same action's handler alone, a density
// entry and one default-units button, both to the end of their repaint.
// Whole-process: the time from start to the end of the first complete frame
// (toolkit/testing/FirstFrame.h) and the peak memory, beside a bare dialog of the same
// size built the same way (the toolkit's application and an empty template)
// and beside the main template's controls without the calculator behind
// them, measured alternately in one run and given as ratios (start-up
// target: within 1.2 times the bare dialog).
//
// Usage: vennic_bench [benchmark options]   (the child modes are internal)

#include "calculator/DialogTemplates.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicView.h"
#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"

#include "toolkit/testing/FirstFrame.h"
#include "calculator/bench/Repaint.h"

#include "utilities/testing/BenchmarkReporting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace vennic;

using first_frame::MonotonicNs;

// --- in-process ---------------------------------------------------------------------

// The calculator's window, started as its modal run starts it, and shown.
struct ShownCalculator {
    ShownCalculator() : calculator(CreateVennicDialog())
    {
        calculator->Window().UpdateData(false);
        calculator->OnInitDialog();
        window = toolkit::WindowOf(calculator->Window());
        window->show();
        QApplication::processEvents();
    }
    QWidget* Widget(int id) { return toolkit::WidgetOf(calculator->Window(), id); }

    std::unique_ptr<VennicDlg> calculator;
    QWidget* window = nullptr;
};

// "Enter" with 3000 or 9000 m and 150 M/s VCAS (the kind's first unit); with
// repaint, to the end of the repaint of what it wrote, else the handler alone.
void EnterAction(benchmark::State& state, bool repaint)
{
    ShownCalculator shown;
    vennic_bench::RepaintedAction action(shown.window);
    auto* altitude = qobject_cast<QLineEdit*>(shown.Widget(IDC_ALTITUDE_ENTRY));
    auto* speed = qobject_cast<QLineEdit*>(shown.Widget(IDC_SPEED_ENTRY));
    auto* enter = qobject_cast<QAbstractButton*>(shown.Widget(IDC_ENTER));
    // "VCAS", the kind with the most work behind it short of a density search.
    auto* kinds = shown.Widget(IDC_SPEED_KIND);
    QMetaObject::invokeMethod(kinds, "setCurrentIndex", Q_ARG(int, 1));
    QMetaObject::invokeMethod(kinds, "activated", Q_ARG(int, 1));
    int i = 0;
    for (auto _ : state) {
        altitude->setText(i % 2 ? QStringLiteral("3000") : QStringLiteral("9000"));
        speed->setText(QStringLiteral("150"));
        if (repaint) action.Typed(state);
        enter->click();
        if (repaint) action.FinishRepaint();
        ++i;
    }
    if (repaint) action.Report(state);
    if (shown.calculator->MasterAltitude() != 3000 && shown.calculator->MasterAltitude() != 9000)
        state.SkipWithError("the entry was not taken");
}
void BM_EnterAction(benchmark::State& state) { EnterAction(state, true); }
void BM_EnterHandlerAlone(benchmark::State& state) { EnterAction(state, false); }
BENCHMARK(BM_EnterAction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterHandlerAlone)->Unit(benchmark::kMicrosecond);

void BM_DensityEntry(benchmark::State& state)
{
    ShownCalculator shown;
    auto* kinds = shown.Widget(IDC_ALTITUDE_KIND);
    QMetaObject::invokeMethod(kinds, "setCurrentIndex", Q_ARG(int, 1));
    QMetaObject::invokeMethod(kinds, "activated", Q_ARG(int, 1));
    auto* altitude = qobject_cast<QLineEdit*>(shown.Widget(IDC_ALTITUDE_ENTRY));
    // An empty entry is not a number: it would be refused with a message box.
    qobject_cast<QLineEdit*>(shown.Widget(IDC_SPEED_ENTRY))->setText(QStringLiteral("0"));
    auto* enter = qobject_cast<QAbstractButton*>(shown.Widget(IDC_ENTER));
    vennic_bench::RepaintedAction action(shown.window);
    // Two densities of 175 search passes each, one after the other: the same
    // entry again would give the same outputs, and nothing to repaint.
    int i = 0;
    for (auto _ : state) {
        altitude->setText(i++ % 2 ? QStringLiteral("0.7365") : QStringLiteral("0.7364"));
        action.Typed(state);
        enter->click();
        action.FinishRepaint();
    }
    action.Report(state);
}
BENCHMARK(BM_DensityEntry)->Unit(benchmark::kMicrosecond);

void BM_DefaultUnitsButton(benchmark::State& state)
{
    ShownCalculator shown;
    auto* aviation = qobject_cast<QAbstractButton*>(shown.Widget(IDC_AVIATION_UNITS));
    auto* si = qobject_cast<QAbstractButton*>(shown.Widget(IDC_SI_UNITS));
    vennic_bench::RepaintedAction action(shown.window);
    int i = 0;
    for (auto _ : state) {
        (i++ % 2 ? si : aviation)->click();
        action.FinishRepaint();
    }
    action.Report(state);
}
BENCHMARK(BM_DefaultUnitsButton)->Unit(benchmark::kMicrosecond);

// --- whole process -------------------------------------------------------------------

// The process's peak resident memory, KiB. Read from the memory map's own
// high-water mark: the resource usage figure survives exec, so a child would
// report its parent's peak.
long PeakResidentKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
    std::fclose(status);
    return kb;
}

// Child: reports the time since the parent's clock reading and the peak
// memory at the end of the first complete frame, then ends at once; a frame
// that never completes ends it with status 1 and the reason on the error.
void ReportFirstFrame(long long startNs)
{
    first_frame::Watch(
        [startNs](const first_frame::Frame& frame) {
            std::printf("%lld %ld\n", frame.passEndNs - startNs, PeakResidentKb());
            std::fflush(stdout);
            std::_Exit(0);
        },
        [](const first_frame::Unfinished& unfinished) {
            std::fputs(first_frame::UnfinishedLine(unfinished).c_str(), stderr);
            std::_Exit(1);
        });
}

int RunChild(const std::string& which, long long startNs, int argc, char** argv)
{
    toolkit::Application application(argc, argv, kProgramName);
    ReportFirstFrame(startNs);
    if (which == "vennic") return RunVennic();
    const toolkit::DialogTemplate& full = MainDialogTemplate();
    if (which == "controls") return toolkit::CreateDialog(full)->DoModal();
    const toolkit::DialogTemplate bare{full.id,       full.caption,   full.width, full.height,
                                       full.fontName, full.pointSize, full.style, {}};
    return toolkit::CreateDialog(bare)->DoModal();
}

struct ProcessFigures {
    double startMs;
    double peakKb;
};

ProcessFigures Spawn(const std::string& which)
{
    int out[2];
    if (pipe(out) != 0) return {0, 0};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string start = std::to_string(MonotonicNs());
    std::string self = "/proc/self/exe", mode = "--child", kind = which;
    std::string startArg = start;
    char* args[] = {self.data(), mode.data(), kind.data(), startArg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char buffer[128] = {};
    const ssize_t n = spawned == 0 ? read(out[0], buffer, sizeof buffer - 1) : -1;
    close(out[0]);
    if (spawned == 0) waitpid(pid, nullptr, 0);
    long long ns = 0;
    long kb = 0;
    if (n <= 0 || std::sscanf(buffer, "%lld %ld", &ns, &kb) != 2) return {0, 0};
    return {static_cast<double>(ns) / 1e6, static_cast<double>(kb)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void CompareStartUp(int runs)
{
    const char* kinds[] = {"bare", "controls", "vennic"};
    std::vector<double> ms[3], kb[3];
    for (const char* kind : kinds) Spawn(kind);  // warm the file cache for all
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            const ProcessFigures figures = Spawn(kinds[k]);
            ms[k].push_back(figures.startMs);
            kb[k].push_back(figures.peakKb);
        }
    }
    double medianMs[3], medianKb[3];
    for (int k = 0; k < 3; ++k) {
        medianMs[k] = Median(ms[k]);
        medianKb[k] = Median(kb[k]);
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::FILE* notes = isa_bench::NotesStream();
    std::fprintf(
        notes, "\nStart to the end of the first complete frame and peak memory, medians of %d alternate runs:\n", runs);
    std::fprintf(notes, "  bare dialog (same size, no controls)  %7.1f ms  %7.0f KiB\n", medianMs[0], medianKb[0]);
    std::fprintf(notes, "  main template's controls, no logic    %7.1f ms  %7.0f KiB\n", medianMs[1], medianKb[1]);
    std::fprintf(notes, "  vennic                                %7.1f ms  %7.0f KiB\n", medianMs[2], medianKb[2]);
    std::fprintf(notes, "  vennic / bare dialog                  %7.2f     %7.2f   (start-up target <= 1.20)\n",
                 ratio(medianMs[2], medianMs[0]), ratio(medianKb[2], medianKb[0]));
    std::fprintf(notes, "  vennic / template's controls          %7.2f     %7.2f\n", ratio(medianMs[2], medianMs[1]),
                 ratio(medianKb[2], medianKb[1]));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        int childArgc = 1;
        return RunChild(argv[2], std::atoll(argv[3]), childArgc, argv);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    {
        toolkit::Application application(argc, argv, kProgramName);
        isa_bench::Initialize(&argc, argv);
        isa_bench::RecordingReporter times;
        benchmark::RunSpecifiedBenchmarks(&times);
        benchmark::Shutdown();
        std::fprintf(isa_bench::NotesStream(),
                     "\n\"Enter\" to the end of its repaint  %7.3f ms   (target < 1 ms)\n"
                     "  of which the handler alone       %7.3f ms\n",
                     times.Time("BM_EnterAction") / 1e6, times.Time("BM_EnterHandlerAlone") / 1e6);
    }
    // Other programs running beside it move single starts by milliseconds;
    // 51 alternate runs give steadier medians than 25 did.
    CompareStartUp(51);
    return 0;
}
