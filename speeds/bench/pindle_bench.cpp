// pindle's speed targets:
// - one handling of a speed edit, from the changed text to the written
//   fields, in-process on the real widgets (target: under 0.2 ms);
// - start to the end of the first complete frame (the dialog painted with
//   all its controls), as a whole process, beside a bare Qt dialog with the
//   same windows (target: within 1.10 times of it).
// Runs under the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "speeds/ControlIds.h"
#include "speeds/Dialog101.h"
#include "speeds/SpeedsDialog.h"

#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>

extern char** environ;

namespace {

using namespace pindle_ids;

// The dialog set up as at the program's start and shown.
struct ShownDialog {
    SpeedsDialog speeds;
    std::unique_ptr<toolkit::Dialog> dialog = toolkit::LoadDialog(PindleDialogs(), pindle_ids::dialog);

    ShownDialog()
    {
        speeds.SetUp(*dialog);
        toolkit::WindowOf(*dialog)->show();
        (void)QTest::qWaitForWindowExposed(toolkit::WindowOf(*dialog));
    }
    QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(toolkit::WidgetOf(*dialog, id)); }
};

// One keystroke in the KCAS field, alternately "250" and "25": the key
// event, the handling (read, routine, the five fields written) and the
// batched writes shown.
void SpeedEditKeystroke(benchmark::State& state)
{
    ShownDialog shown;
    QLineEdit* cas = shown.Edit(casEdit);
    cas->setFocus();
    QTest::keyClicks(cas, "250");
    bool shorter = true;
    for (auto _ : state) {
        if (shorter)
            QTest::keyClick(cas, Qt::Key_Backspace);
        else
            QTest::keyClick(cas, Qt::Key_0);
        shorter = !shorter;
    }
    benchmark::DoNotOptimize(shown.Edit(qcEdit)->text());
}
BENCHMARK(SpeedEditKeystroke)->Unit(benchmark::kMicrosecond);

// The handler alone on a KCAS text already in its field.
void SpeedEditUpdate(benchmark::State& state)
{
    ShownDialog shown;
    shown.Edit(casEdit)->setText("250");
    for (auto _ : state) shown.speeds.update(*shown.dialog, casEdit, 0);
    benchmark::DoNotOptimize(shown.Edit(qcEdit)->text());
}
BENCHMARK(SpeedEditUpdate)->Unit(benchmark::kMicrosecond);

// Runs program to its end: the probes end themselves at the end of their
// first complete frame.
void RunProcess(benchmark::State& state, const char* program)
{
    // The platform's notices on the probe's standard error are not wanted here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const std::unique_ptr<posix_spawn_file_actions_t, int (*)(posix_spawn_file_actions_t*)> release(
        &quiet, posix_spawn_file_actions_destroy);
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(program), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program, &quiet, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the probe did not reach its first frame");
            return;
        }
    }
}

void StartToFirstDialogPindle(benchmark::State& state) { RunProcess(state, PINDLE_PROBE); }
void StartToFirstDialogBareQt(benchmark::State& state) { RunProcess(state, BARE_DIALOG_PROBE); }
BENCHMARK(StartToFirstDialogBareQt)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(StartToFirstDialogPindle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    toolkit::Application application(argc, argv, "pindle_bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
