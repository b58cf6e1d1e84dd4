// The "Non-Standard Day" window's figures (target: a "Compute" under 1 ms to
// the end of its repaint). The day itself from the library: a subsonic
// calibrated airspeed (closed forms) and a supersonic one (the Rayleigh pitot
// formula inverted exactly, by halving). And the window's "Compute" through
// the real widgets under the offscreen platform, from the entry texts to the
// end of the repaint of the written results, and its handler alone.
//
// Usage: vennic_day_bench [benchmark options]

#include "atmosphere/Day/NonStandardDay.h"
#include "calculator/NonStandardDayDlg.h"
#include "calculator/NonStandardDayView.h"
#include "calculator/Vennic_Defines.h"
#include "calculator/VennicView.h"
#include "toolkit/qt/QtDialog.h"
#include "toolkit/Toolkit.h"

#include "calculator/bench/Repaint.h"
#include "utilities/testing/BenchmarkReporting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace vennic;

void BM_DaySubsonic(benchmark::State& state)
{
    const day::DayEntries entries = day::DryDayEntries(3000, 15, day::TemperatureGiven::Deviation,
                                                       day::AirspeedKind::Cas, 150);
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeDay(entries));
}
BENCHMARK(BM_DaySubsonic)->Unit(benchmark::kMicrosecond);

void BM_DaySupersonic(benchmark::State& state)
{
    const day::DayEntries entries = day::DryDayEntries(13000, -30, day::TemperatureGiven::Deviation,
                                                       day::AirspeedKind::Cas, 350);  // Mach 2.23
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeDay(entries));
}
BENCHMARK(BM_DaySupersonic)->Unit(benchmark::kMicrosecond);

void BM_DayHumidAltimeter(benchmark::State& state)
{
    day::DayEntries entries = day::DryDayEntries(1524, 303.15, day::TemperatureGiven::OutsideAir,
                                                 day::AirspeedKind::Cas, 61.733);
    entries.altitudeGiven = day::AltitudeGiven::AltimeterReading;
    entries.altimeterSetting = 100918.8;  // 29.80 In Hg
    entries.humidityGiven = day::HumidityGiven::DewPoint;
    entries.humidity = 291.15;
    for (auto _ : state) benchmark::DoNotOptimize(day::ComputeDay(entries));
}
BENCHMARK(BM_DayHumidAltimeter)->Unit(benchmark::kMicrosecond);

// The window's "Compute" clicked, from the entry texts to the written
// results. Arguments: 0 a dry day from the pressure altitude, 1 a humid day
// from the altimeter (5000 ft at 29.80 In Hg, 30 C, dew point 18 C, the
// issue's field) or 2 an indicated temperature with a relative humidity and
// an EAS (the iterated static temperature); and the painting after each
// click: 0 none (the handler alone), 1 to the end of the repaint it causes
// (the controls whose text changed).
void BM_DayComputeAction(benchmark::State& state)
{
    std::unique_ptr<VennicDlg> calculator = CreateVennicDialog();
    calculator->Window().UpdateData(false);
    calculator->OnInitDialog();
    toolkit::WindowOf(calculator->Window())->show();
    auto view = MakeNonStandardDayView(*calculator);
    ModelessWindow* day = view.get();
    calculator->SetDayWindow(std::move(view));
    calculator->OpenDayWindow();
    QApplication::processEvents();
    toolkit::Dialog& window = DayWindowLogic(*day)->Window();
    const auto edit = [&](int id) { return qobject_cast<QLineEdit*>(toolkit::WidgetOf(window, id)); };
    const auto click = [&](int id) { qobject_cast<QAbstractButton*>(toolkit::WidgetOf(window, id))->click(); };
    const int kind = static_cast<int>(state.range(0));
    const int paint = static_cast<int>(state.range(1));
    QLineEdit* temperature = edit(IDC_DAY_TEMPERATURE);
    QLineEdit* speed = edit(IDC_DAY_SPEED);
    if (kind == 1) {
        click(IDC_DAY_ALTIMETER_CHOICE);
        click(IDC_DAY_OAT_CHOICE);
        click(IDC_DAY_DEW_POINT_CHOICE);
        edit(IDC_DAY_ALTITUDE)->setText(QStringLiteral("1524"));
        edit(IDC_DAY_SETTING)->setText(QStringLiteral("1009.19"));
        edit(IDC_DAY_HUMIDITY)->setText(QStringLiteral("18"));
    } else if (kind == 2) {
        click(IDC_DAY_INDICATED_CHOICE);
        click(IDC_DAY_RELATIVE_HUMIDITY_CHOICE);
        edit(IDC_DAY_RECOVERY)->setText(QStringLiteral("0.9"));
        edit(IDC_DAY_HUMIDITY)->setText(QStringLiteral("80"));
        qobject_cast<QComboBox*>(toolkit::WidgetOf(window, IDC_DAY_SPEED_KIND))->setCurrentText(QStringLiteral("VEQV"));
    }
    // Two days in turn, so that every result changes.
    const QString temperatures[3][2] = {{"15", "-30"}, {"30", "25"}, {"40", "35"}};
    const QString speeds[3][2] = {{"150", "350"}, {"61.733", "100"}, {"150", "200"}};
    QWidget* shown = toolkit::WindowOf(window);
    QAbstractButton* compute = qobject_cast<QAbstractButton*>(toolkit::WidgetOf(window, IDC_DAY_COMPUTE));
    vennic_bench::RepaintedAction action(shown);
    int i = 0;
    for (auto _ : state) {
        temperature->setText(temperatures[kind][i % 2]);
        speed->setText(speeds[kind][i % 2]);
        if (paint == 1) action.Typed(state);
        compute->click();
        if (paint == 1) action.FinishRepaint();
        ++i;
    }
    if (paint == 1) action.Report(state);
    if (!DayWindowLogic(*day)->HasDay()) state.SkipWithError("no day was computed");
    calculator->SetDayWindow(nullptr);
}
BENCHMARK(BM_DayComputeAction)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"day", "paint"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    toolkit::Application application(argc, argv, kProgramName);
    isa_bench::Initialize(&argc, argv);
    isa_bench::RecordingReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
    std::FILE* notes = isa_bench::NotesStream();
    std::fprintf(notes, "\n\"Compute\" to the end of its repaint (handler alone), target < 1 ms:\n");
    const char* days[] = {"dry day", "humid day from the altimeter", "indicated temperature, humidity, EAS"};
    for (int day = 0; day < 3; ++day) {
        const std::string name = "BM_DayComputeAction/day:" + std::to_string(day) + "/paint:";
        std::fprintf(notes, "  %-38s %7.3f ms  (%.3f ms)\n", days[day], times.Time(name + "1") / 1e6,
                     times.Time(name + "0") / 1e6);
    }
    return 0;
}
