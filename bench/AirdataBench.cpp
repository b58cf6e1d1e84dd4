// Throughput of airdata end to end beside the computation alone, over the
// same rows in the same run (items per second are rows), the rows drawn once
// with a fixed seed:
//   pair: 1048576 rows of altitude (ft) and calibrated airspeed (kt) over the
//   calculator's ranges, a generated file of a million rows
//     BM_PairWholeRow  the rows read from CSV text, each taken as Enter takes
//                      it, computed and its 13 results written as the shortest
//                      text that reads back as the same double
//     BM_Compute       the same rows' master values (altitude, true airspeed)
//                      through CAtmosphere::Compute alone
//     BM_ComputeMany   the same master values through one ComputeMany
//     BM_ComputePair   the same rows' entries in base units through the
//                      pair computation alone: Enter's conversion of the
//                      calibrated airspeed into a true one, then Compute
//     BM_ComputePairs  the same, 256 rows at a time as airdata pair takes
//                      them: one TakePairs, then one ComputeMany
//   and the yardsticks of what else a whole row costs:
//     BM_ReadRows      the rows read from the same CSV text and their two
//                      cells read as numbers in base units (ReadPair), alone
//     BM_FormatRows    the 13 results of a row written as the shortest text
//                      that reads back as the same double, as airdata writes
//                      them (ResultColumns::WriteValues), alone
//     BM_WriteRows     the same, then each row's record (its two input
//                      fields, the 13 cells, "ok") joined as CSV text
//   day: 65536 rows of pressure altitude (ft), outside air temperature (C)
//   and calibrated airspeed (kt) over the window's ranges
//     BM_DayWholeRow   read, computed, its 22 results written
//     BM_ComputeDay    the same rows' entries, in SI units, through
//                      day::ComputeDay alone on one kept model
// The ratios are printed after the table: whole row / computation alone,
// time per row (the pair's target: within 3), each yardstick / Compute (the
// floor the target has to clear), and one Compute per row / ComputeMany (its
// target: at least 1.5).
//
// Run from an optimised build: build/release/bench/airdata_bench
// (--benchmark_format=json gives plain JSON, the ratio on the standard error).
#include "airdata/DayCommand.h"
#include "airdata/PairCommand.h"
#include "atmosphere/Atmosphere/CAtmosphere.h"
#include "calculator/EntryKinds.h"
#include "calculator/PairComputation.h"
#include "airdata/Run.h"
#include "calculator/ResultTable.h"
#include "delimited/RecordReader.h"
#include "delimited/RecordWriter.h"
#include "units/UnitIds.h"
#include "atmosphere/Day/NonStandardDay.h"
#include "utilities/testing/BenchmarkReporting.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kRows = 65536;
constexpr double kFoot = 0.3048000000012192;  // m, the units library's foot
constexpr double kKnot = 0.5144456333854638;  // m/s, its knot

struct Rows {
    std::string csv;
    std::vector<day::DayEntries> entries;
};

const Rows& TheRows()
{
    static const Rows rows = [] {
        Rows r;
        std::mt19937_64 random(27);
        std::uniform_real_distribution<double> feet(-3000.0, 45000.0);
        std::uniform_real_distribution<double> deviation(-30.0, 30.0);
        std::uniform_real_distribution<double> knots(40.0, 450.0);
        r.csv = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n";
        for (std::size_t i = 0; i < kRows; ++i) {
            const double h = feet(random);
            const double standard = 15.0 - 0.0065 * std::min(h * kFoot, 11000.0);
            const double t = standard + deviation(random);
            const double v = knots(random);
            char line[96];
            std::snprintf(line, sizeof line, "%.1f,%.2f,%.1f\n", h, t, v);
            r.csv += line;
            r.entries.push_back(day::DryDayEntries(h * kFoot, t + 273.15, day::TemperatureGiven::OutsideAir,
                                                   day::AirspeedKind::Cas, v * kKnot));
        }
        return r;
    }();
    return rows;
}

constexpr std::size_t kPairRows = std::size_t{1} << 20;

struct PairRows {
    std::string csv;
    std::vector<double> feet;  // the entries
    std::vector<double> knots;
    std::vector<double> altitudes;  // m, the master values
    std::vector<double> tas;        // m/s
};

const PairRows& ThePairRows()
{
    static const PairRows rows = [] {
        PairRows r;
        std::mt19937_64 random(27);
        std::uniform_real_distribution<double> feet(-3000.0, 49000.0);
        std::uniform_real_distribution<double> knots(0.0, 600.0);
        r.csv = "Altitude [Feet],VCAS [Knots]\n";
        CAtmosphere model(0);
        const vennic::EntryKind& altitude = vennic::AltitudeKinds()[0];
        const vennic::EntryKind& cas = vennic::SpeedKinds()[1];
        for (std::size_t i = 0; i < kPairRows; ++i) {
            const double h = feet(random);
            const double v = knots(random);
            char line[64];
            std::snprintf(line, sizeof line, "%.1f,%.1f\n", h, v);
            r.csv += line;
            r.feet.push_back(h);
            r.knots.push_back(v);
            const vennic::PairMasters masters = vennic::TakePair(model, altitude, h * kFoot, cas, v * kKnot);
            r.altitudes.push_back(masters.altitude);
            r.tas.push_back(masters.airspeed);
        }
        return r;
    }();
    return rows;
}

// The rows of csv read, computed by a Command and written, as airdata runs
// them; items are rows.
template <class Command>
void WholeRows(benchmark::State& state, const std::string& csv, std::size_t rowCount)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        Command command;
        std::string error;
        auto results = airdata::ResultColumns::Choose(command.Results(), delimited::Options{}, error);
        std::istringstream in(csv);
        const auto outcome = airdata::Run(command, *results, in, std::nullopt, [&](std::string_view text) {
            bytes += text.size();
            return true;
        });
        benchmark::DoNotOptimize(outcome);
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rowCount));
}

void PairWholeRow(benchmark::State& state) { WholeRows<airdata::PairCommand>(state, ThePairRows().csv, kPairRows); }
BENCHMARK(PairWholeRow)->Name("BM_PairWholeRow")->Unit(benchmark::kMillisecond);

void ComputeAlone(benchmark::State& state)
{
    const PairRows& rows = ThePairRows();
    CAtmosphere model(0);
    AtmosphereData record{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairRows; ++i) {
            model.Compute(rows.altitudes[i], rows.tas[i], record);
            benchmark::DoNotOptimize(record);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK(ComputeAlone)->Name("BM_Compute")->Unit(benchmark::kMillisecond);

void ComputeManyAlone(benchmark::State& state)
{
    const PairRows& rows = ThePairRows();
    CAtmosphere model(0);
    std::vector<AtmosphereData> records(kPairRows);
    for (auto _ : state) {
        model.ComputeMany(rows.altitudes, rows.tas, records);
        benchmark::DoNotOptimize(records.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK(ComputeManyAlone)->Name("BM_ComputeMany")->Unit(benchmark::kMillisecond);

void ComputePairAlone(benchmark::State& state)
{
    const PairRows& rows = ThePairRows();
    CAtmosphere model(0);
    const vennic::EntryKind& altitude = vennic::AltitudeKinds()[0];
    const vennic::EntryKind& cas = vennic::SpeedKinds()[1];
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairRows; ++i)
            benchmark::DoNotOptimize(
                vennic::ComputePair(model, altitude, rows.feet[i] * kFoot, cas, rows.knots[i] * kKnot));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK(ComputePairAlone)->Name("BM_ComputePair")->Unit(benchmark::kMillisecond);

// Rows a block at a time, as airdata pair computes them (kRowsPerBatch).
constexpr std::size_t kBlock = airdata::kRowsPerBatch;

void ComputePairsAlone(benchmark::State& state)
{
    const PairRows& rows = ThePairRows();
    CAtmosphere model(0);
    const vennic::EntryKind& altitude = vennic::AltitudeKinds()[0];
    const vennic::EntryKind& cas = vennic::SpeedKinds()[1];
    std::vector<double> altitudes(kBlock);
    std::vector<double> speeds(kBlock);
    std::vector<vennic::PairMasters> masters(kBlock);
    std::vector<double> masterAltitudes(kBlock);
    std::vector<double> airspeeds(kBlock);
    std::vector<AtmosphereData> records(kBlock);
    for (auto _ : state) {
        for (std::size_t first = 0; first < kPairRows; first += kBlock) {
            for (std::size_t k = 0; k < kBlock; ++k) {
                altitudes[k] = rows.feet[first + k] * kFoot;
                speeds[k] = rows.knots[first + k] * kKnot;
            }
            vennic::TakePairs(model, altitude, altitudes, cas, speeds, masters);
            std::size_t taken = 0;
            for (const vennic::PairMasters& m : masters) {
                if (!m.Taken()) continue;
                masterAltitudes[taken] = m.altitude;
                airspeeds[taken++] = m.airspeed;
            }
            model.ComputeMany(std::span(masterAltitudes).first(taken), std::span(airspeeds).first(taken), records);
            benchmark::DoNotOptimize(records.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK(ComputePairsAlone)->Name("BM_ComputePairs")->Unit(benchmark::kMillisecond);

void ReadRows(benchmark::State& state)
{
    const PairRows& rows = ThePairRows();
    vennic::EntryUnit feet(vennic::AltitudeKinds()[0], unit::kFeet);
    vennic::EntryUnit knots(vennic::SpeedKinds()[1], unit::kKnots);
    std::vector<std::string> fields;
    for (auto _ : state) {
        std::istringstream in(rows.csv);
        delimited::RecordReader reader(in);
        reader.Next(fields);  // the header
        while (reader.Next(fields) == delimited::ReadStatus::Record)
            benchmark::DoNotOptimize(vennic::ReadPair(feet, fields[0], knots, fields[1]));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK(ReadRows)->Name("BM_ReadRows")->Unit(benchmark::kMillisecond);

// The results of the first rows, in base units, as airdata holds them
// before it writes them; the yardsticks go over them again and again.
constexpr std::size_t kResultRows = 65536;

const std::vector<double>& TheResultValues()
{
    static const std::vector<double> values = [] {
        const PairRows& rows = ThePairRows();
        CAtmosphere model(0);
        std::vector<double> v;
        AtmosphereData record{};
        for (std::size_t i = 0; i < kResultRows; ++i) {
            model.Compute(rows.altitudes[i], rows.tas[i], record);
            for (const vennic::ResultInfo& result : vennic::kResults) v.push_back(record.*result.field);
        }
        return v;
    }();
    return values;
}

void FormatRows(benchmark::State& state, bool write)
{
    const std::vector<double>& values = TheResultValues();
    airdata::PairCommand command;
    std::string error;
    auto results = airdata::ResultColumns::Choose(command.Results(), delimited::Options{}, error);
    const std::size_t count = results->Count();
    std::vector<std::string> cells(count);
    const std::vector<std::string> inputs = {"35000.5", "412.3"};  // a row's fields as read
    std::vector<std::string_view> record;
    std::size_t bytes = 0;
    delimited::RecordWriter writer([&](std::string_view text) { bytes += text.size(); });
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPairRows; ++i) {
            const std::size_t row = i % kResultRows;
            results->WriteValues(std::span(values).subspan(row * count, count), cells);
            if (write) {
                record.assign(inputs.begin(), inputs.end());
                record.insert(record.end(), cells.begin(), cells.end());
                record.emplace_back(airdata::kStatusOk);
                writer.Write(std::span<const std::string_view>(record));
            }
            benchmark::DoNotOptimize(cells.data());
            benchmark::ClobberMemory();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPairRows));
}
BENCHMARK_CAPTURE(FormatRows, format, false)->Name("BM_FormatRows")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatRows, write, true)->Name("BM_WriteRows")->Unit(benchmark::kMillisecond);

void WholeRow(benchmark::State& state) { WholeRows<airdata::DayCommand>(state, TheRows().csv, kRows); }
BENCHMARK(WholeRow)->Name("BM_DayWholeRow")->Unit(benchmark::kMillisecond);

void ComputeDayAlone(benchmark::State& state)
{
    const Rows& rows = TheRows();
    day::DayModel model;
    for (auto _ : state) {
        for (const day::DayEntries& entries : rows.entries) benchmark::DoNotOptimize(day::ComputeDay(model, entries));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}
BENCHMARK(ComputeDayAlone)->Name("BM_ComputeDay")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The first construction writes the revision reports; keep them out of
    // the shared temporary directory unless asked for.
    ::setenv("TMPDIR", "/nonexistent-report-directory", 0);
    isa_bench::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    isa_bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fprintf(isa_bench::NotesStream(), "\nSame run, whole row / computation alone, time per row:\n");
    std::fprintf(isa_bench::NotesStream(), "  pair / Compute      %.2f  (target <= 3)\n",
                 reporter.Ratio("BM_PairWholeRow", "BM_Compute"));
    std::fprintf(isa_bench::NotesStream(), "  pair / ComputePair  %.2f\n",
                 reporter.Ratio("BM_PairWholeRow", "BM_ComputePair"));
    std::fprintf(isa_bench::NotesStream(), "  pair / ComputePairs %.2f\n",
                 reporter.Ratio("BM_PairWholeRow", "BM_ComputePairs"));
    std::fprintf(isa_bench::NotesStream(), "  day / ComputeDay    %.2f\n",
                 reporter.Ratio("BM_DayWholeRow", "BM_ComputeDay"));
    std::fprintf(isa_bench::NotesStream(), "\nSame run, a part of the whole row alone / Compute, time per row:\n");
    std::fprintf(isa_bench::NotesStream(), "  ReadRows / Compute      %.2f\n",
                 reporter.Ratio("BM_ReadRows", "BM_Compute"));
    std::fprintf(isa_bench::NotesStream(), "  FormatRows / Compute    %.2f  (13 shortest numbers a row)\n",
                 reporter.Ratio("BM_FormatRows", "BM_Compute"));
    std::fprintf(isa_bench::NotesStream(), "  WriteRows / Compute     %.2f\n",
                 reporter.Ratio("BM_WriteRows", "BM_Compute"));
    std::fprintf(isa_bench::NotesStream(), "  ComputePairs / Compute  %.2f\n",
                 reporter.Ratio("BM_ComputePairs", "BM_Compute"));
    std::fprintf(isa_bench::NotesStream(), "\nSame run, one ComputePair per row / TakePairs and ComputeMany:\n");
    std::fprintf(isa_bench::NotesStream(), "  ComputePair / ComputePairs  %.2f\n",
                 reporter.Ratio("BM_ComputePair", "BM_ComputePairs"));
    std::fprintf(isa_bench::NotesStream(), "\nSame run, one Compute per row / ComputeMany, time per row:\n");
    std::fprintf(isa_bench::NotesStream(), "  Compute / ComputeMany  %.2f  (target >= 1.5)\n",
                 reporter.Ratio("BM_Compute", "BM_ComputeMany"));
    return 0;
}
