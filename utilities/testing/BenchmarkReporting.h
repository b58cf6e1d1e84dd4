// Google Benchmark's output left as the library writes it, with the lines a
// benchmark prints of its own (ratios against a baseline, start-up medians)
// kept out of it: they go to the standard output only when that shows the
// console table, otherwise to the standard error, so that
// --benchmark_format=json gives plain JSON. --benchmark_out works as ever.
// isa_bench::Initialize stands for benchmark::Initialize.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace isa_bench {

inline std::FILE*& NotesSlot()
{
    static std::FILE* stream = stdout;
    return stream;
}

// benchmark::Initialize, and the stream for the benchmark's own lines chosen
// by the format it reads. (The library's default display reporter is asked
// here, before a run: a run without a reporter of its own deletes it.)
inline void Initialize(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    const bool console = dynamic_cast<benchmark::ConsoleReporter*>(benchmark::CreateDefaultDisplayReporter()) !=
                         nullptr;
    NotesSlot() = console ? stdout : stderr;
}

// The stream for a benchmark's own lines.
inline std::FILE* NotesStream() { return NotesSlot(); }

// The display reporter --benchmark_format asks for, which also keeps each
// benchmark's real time per iteration (of its median when it repeats), ns,
// by its full name ("BM_Day/day:1/paint:1").
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.str()] = run.GetAdjustedRealTime() /
                                             benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            }
        }
        shown_->ReportRuns(runs);
    }

    void Finalize() override { shown_->Finalize(); }

    // The real time per iteration of a benchmark, ns; 0 when it didn't run.
    double Time(const std::string& name) const
    {
        const auto x = times_.find(name);
        return x == times_.end() ? 0.0 : x->second;
    }

    // The time of benchmark a over that of b; 0 when either didn't run.
    double Ratio(const std::string& a, const std::string& b) const
    {
        const auto x = times_.find(a);
        const auto y = times_.find(b);
        return x == times_.end() || y == times_.end() || y->second == 0 ? 0.0 : x->second / y->second;
    }

private:
    benchmark::BenchmarkReporter* shown_ = benchmark::CreateDefaultDisplayReporter();  // the library's, kept by it
    std::map<std::string, double> times_;
};

}  // namespace isa_bench
