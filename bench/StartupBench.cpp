// Start-up of both dialog programs, from the start of the process to the end
// of its first complete frame (its first dialog painted with every control
// that shows, and handed to the platform: toolkit/testing/FirstFrame.h), beside two
// yardsticks in the same run: a bare Qt dialog that shows one label (which
// loads the fonts as the calculators do), and the program's own windows and
// controls built directly with plain Qt widgets, without the dialog toolkit
// or the program behind them. Each probe is the program itself with a hook
// that ends the process at the end of that frame and writes how the frame's
// pass went; the five are started alternately, under the offscreen platform
// unless QT_QPA_PLATFORM names another (xcb with DISPLAY for an X server
// such as Xvfb), and the medians compared (target: each program within 1.10
// times its plain-Qt yardstick). Each iteration of BM_StartToFirstFrame is
// one run of all five; its counters are the medians (ms) and the ratios.
// After the table: the medians, and where the first frame's pass goes by
// widget class for vennic and its yardstick.
//
// Usage: startup_bench [Google Benchmark flags] [runs]   (default 51; pin it,
// e.g. taskset -c 3)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "toolkit/testing/FirstFrame.h"
#include "utilities/testing/BenchmarkReporting.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

double ToMs(long long ns) { return static_cast<double>(ns) / 1e6; }

// One run of a probe: the time from its start to the end of its first
// complete frame, and the frame it reported.
struct Run {
    double ms = -1;       // negative when the probe failed
    double toPassMs = 0;  // from the start to the frame's pass
    first_frame::Frame frame;
    std::string failure;  // what a failed probe wrote, e.g. the controls that never painted
};

Run TimeRun(const char* program)
{
    Run run;
    int out[2];
    // The probe inherits the pipe's writing end only, and is told its number.
    if (pipe2(out, O_CLOEXEC) != 0) return run;
    fcntl(out[1], F_SETFD, 0);
    setenv("FIRST_FRAME_FD", std::to_string(out[1]).c_str(), 1);
    std::string path = program;
    char* args[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const long long start = first_frame::MonotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n = 0; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return run;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !first_frame::ParseFrameLine(text, run.frame)) {
        run.failure = text.substr(0, text.find('\n'));
        return run;
    }
    // The probe's clock is the same monotonic clock: the figure ends with the
    // frame, not with the process's tear-down after it.
    run.ms = ToMs(run.frame.passEndNs - start);
    run.toPassMs = ToMs(run.frame.passStartNs - start);
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Program {
    const char* name;
    const char* counter;  // the counters' prefix
    const char* path;
    std::vector<Run> runs;

    double MedianOf(double (*figure)(const Run&)) const
    {
        std::vector<double> values;
        for (const Run& run : runs) values.push_back(figure(run));
        return Median(values);
    }
    double Ms() const
    {
        return MedianOf([](const Run& r) { return r.ms; });
    }
    double ToPassMs() const
    {
        return MedianOf([](const Run& r) { return r.toPassMs; });
    }
    double PassMs() const
    {
        return MedianOf([](const Run& r) { return ToMs(r.frame.passEndNs - r.frame.passStartNs); });
    }
    double Paints() const
    {
        return MedianOf([](const Run& r) { return static_cast<double>(r.frame.paints); });
    }
};

// The programs in the order they are started; the results of the last run.
enum { OneLabel, VennicPlain, Vennic, PindlePlain, Pindle, ProgramCount };
std::vector<Program> programs = {
    // clang-format off
    {"bare Qt dialog, one label", "one_label", ONE_LABEL_PROBE, {}},
    {"vennic's controls, plain Qt", "vennic_plain", PLAIN_CONTROLS_PROBE, {}},
    {"vennic", "vennic", VENNIC_PROBE, {}},
    {"pindle's windows, plain Qt", "pindle_plain", BARE_DIALOG_PROBE, {}},
    {"pindle", "pindle", PINDLE_PROBE, {}},
    // clang-format on
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

void BM_StartToFirstFrame(benchmark::State& state)
{
    for (Program& program : programs) {
        program.runs.clear();
        TimeRun(program.path);  // warms the file cache
    }
    for (auto _ : state) {
        double total = 0;
        for (Program& program : programs) {
            const Run run = TimeRun(program.path);
            if (run.ms < 0) {
                state.SkipWithError((std::string(program.name) + " did not reach its first frame" +
                                     (run.failure.empty() ? "" : ": " + run.failure))
                                        .c_str());
                return;
            }
            program.runs.push_back(run);
            total += run.ms;
        }
        state.SetIterationTime(total / 1e3);
    }
    for (const Program& program : programs) state.counters[std::string(program.counter) + "_ms"] = program.Ms();
    const double oneLabel = programs[OneLabel].Ms();
    state.counters["vennic_x_plain"] = Ratio(programs[Vennic].Ms(), programs[VennicPlain].Ms());
    state.counters["vennic_x_label"] = Ratio(programs[Vennic].Ms(), oneLabel);
    state.counters["pindle_x_plain"] = Ratio(programs[Pindle].Ms(), programs[PindlePlain].Ms());
    state.counters["pindle_x_label"] = Ratio(programs[Pindle].Ms(), oneLabel);
}

// The frame's pass of a program by widget class: medians over the runs of
// each class's paints and time, ms (the time of a paint event up to the next
// one, the last up to the frame's hand-over).
void PrintShares(std::FILE* notes, const Program& program)
{
    std::map<std::string, std::vector<double>> ms, paints;
    std::vector<double> rest;  // the pass outside the paint events
    for (const Run& run : program.runs) {
        double painting = 0;
        for (const first_frame::ClassShare& share : run.frame.byClass) {
            ms[share.className].push_back(share.ms);
            paints[share.className].push_back(share.paints);
            painting += share.ms;
        }
        rest.push_back(ToMs(run.frame.passEndNs - run.frame.passStartNs) - painting);
    }
    std::vector<std::pair<double, std::string>> order;
    for (auto& [name, values] : ms) {
        values.resize(program.runs.size(), 0.0);  // absent from a run: nothing painted
        order.emplace_back(-Median(values), name);
    }
    std::sort(order.begin(), order.end());
    std::fprintf(notes, "  %s, frame's pass %.2f ms:\n", program.name, program.PassMs());
    for (const auto& [negativeMs, name] : order)
        std::fprintf(notes, "    %-16s %3.0f paints %6.2f ms\n", name.c_str(), Median(paints[name]), -negativeMs);
    std::fprintf(notes, "    %-27s %6.2f ms\n", "rest (set-up, hand-over)", Median(rest));
}

}  // namespace

int main(int argc, char** argv)
{
    isa_bench::Initialize(&argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[argc - 1])) : 51;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // vennic writes its revision reports at every start: into a folder of this run.
    const std::filesystem::path reports = std::filesystem::temp_directory_path() / "startup_bench_reports";
    std::filesystem::create_directories(reports);
    setenv("TMPDIR", reports.c_str(), 1);

    benchmark::RegisterBenchmark("BM_StartToFirstFrame", BM_StartToFirstFrame)
        ->Iterations(runs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (programs[OneLabel].runs.size() != static_cast<std::size_t>(runs)) {
        return 1;  // a program did not start, or the filter left the benchmark out
    }
    std::FILE* notes = isa_bench::NotesStream();
    const double oneLabel = programs[OneLabel].Ms();
    std::fprintf(notes, "Start to the end of the first complete frame (%s), medians of %d alternate runs:\n",
                 std::getenv("QT_QPA_PLATFORM"), runs);
    std::fprintf(notes, "  %-28s %8s %8s %8s %7s %9s %10s\n", "", "total", "to pass", "pass", "paints", "x 1 label",
                 "x plain Qt");
    for (int k = 0; k < ProgramCount; ++k) {
        const Program& program = programs[static_cast<std::size_t>(k)];
        std::fprintf(notes, "  %-28s %5.1f ms %5.1f ms %5.2f ms %7.0f %9.2f", program.name, program.Ms(),
                     program.ToPassMs(), program.PassMs(), program.Paints(), Ratio(program.Ms(), oneLabel));
        if (k == Vennic || k == Pindle)
            std::fprintf(notes, " %10.2f", Ratio(program.Ms(), programs[static_cast<std::size_t>(k - 1)].Ms()));
        std::fprintf(notes, "\n");
    }
    std::fprintf(notes, "  (target: each program <= 1.10 x its plain-Qt yardstick)\n");
    std::fprintf(notes, "Where the first frame's pass goes, by widget class:\n");
    PrintShares(notes, programs[VennicPlain]);
    PrintShares(notes, programs[Vennic]);
    return 0;
}
