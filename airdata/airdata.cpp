// airdata: the suite's computations over a file of points, one row each,
// from the command line, at full precision.

#include "airdata/Columns.h"
#include "airdata/DayCommand.h"
#include "airdata/PairCommand.h"
#include "airdata/Run.h"
#include "delimited/CommandLine.h"
#include "delimited/RecordReader.h"
#include "utilities/SafeFile/SafeFileWriter.h"
#include "utilities/StandardStreams/DescriptorInput.h"
#include "utilities/StandardStreams/StandardStreams.h"

#include "isa/Version.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>
#include <span>
#include <streambuf>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kExitUsage = 2;

constexpr char kHelpStart[] = "Usage: airdata pair|day [FILE|-] [OPTION]...\n"
                              "Compute every row of a CSV (or tab-separated) FILE, or of the standard input\n"
                              "without one or with -, and write the rows with their results: the input's\n"
                              "columns as they came, each result as \"Name [Unit]\", and a status column (ok,\n"
                              "or the refusal text of the row's entries).\n"
                              "\n"
                              "  day     the entries of vennic's Non-Standard Day window; its 22 results\n"
                              "  pair    the two entries of vennic's main dialog; its thirteen results\n"
                              "\n"
                              "  -o FILE            write to FILE (whole or not at all) instead of the\n"
                              "                     standard output\n"
                              "  --units SET        the results in the default units of si (the default),\n"
                              "                     english or aviation\n"
                              "  --unit NAME=UNIT   result NAME in UNIT (one of its unit list); repeatable\n"
                              "  --digits N         N decimals (0 to 17) instead of the shortest text that\n"
                              "                     reads back as the same number\n"
                              "  --as-shown         the digits the windows show\n"
                              "  --tsv              the input is tab-separated (else a tab outside quotes in\n"
                              "                     the header row makes it so)\n"
                              "  -q                 no progress line on a terminal\n"
                              "  --help             display this help and exit\n"
                              "  --version          output version information and exit\n"
                              "\n"
                              "A column is named by its entry and a unit in brackets; names and units are\n"
                              "matched whatever their case and spacing, and other columns are passed\n"
                              "through. The decimal point is always '.'.\n";

// The headers of the specs, one line per entry.
void AppendColumns(std::string& text, std::span<const airdata::EntrySpec> specs)
{
    int entry = -1;
    for (const airdata::EntrySpec& spec : specs) {
        if (spec.entry != entry) {
            if (entry >= 0) text += '\n';
            text += "  ";
            entry = spec.entry;
        } else {
            text += ", ";
        }
        text += airdata::WantedHeader(spec);
    }
    text += '\n';
}

// The names of the command's results that have a unit list, wrapped within
// 78 columns.
void AppendResults(std::string& text, const airdata::RowCommand& command)
{
    std::vector<std::string> names;
    for (const airdata::ResultSpec& result : command.Results())
        if (result.scale != airdata::Scale::PureNumber && result.scale != airdata::Scale::Percent)
            names.push_back(result.name);
    std::size_t column = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string word = "'" + names[i] + "'";
        if (i + 1 < names.size()) word += ',';
        if (column > 0 && column + 1 + word.size() > 78) {
            text += '\n';
            column = 0;
        }
        text += column == 0 ? "  " : " ";
        text += word;
        column += (column == 0 ? 2 : 1) + word.size();
    }
    text += '\n';
}

std::string HelpText()
{
    std::string text = kHelpStart;
    text += "\nColumns of pair: one of each line, in a unit of its list (MACH without one):\n";
    AppendColumns(text, airdata::PairEntrySpecs());
    text += "\nColumns of day: one of each line, the second and fourth only with the\n"
            "one before them (the altimeter reading, the indicated temperature), and\n"
            "none of the humidity's for dry air:\n";
    AppendColumns(text, airdata::DayEntrySpecs());
    text += "\nResults of pair, the NAMEs --unit takes:\n";
    AppendResults(text, airdata::PairCommand());
    text += "\nResults of day, the NAMEs --unit takes:\n";
    AppendResults(text, airdata::DayCommand());
    text += "\nUnits:\n";
    const std::pair<const char*, airdata::Scale> scales[] = {
        {"lengths", airdata::Scale::Length},     {"temperatures", airdata::Scale::Temperature},
        {"pressures", airdata::Scale::Pressure}, {"speeds", airdata::Scale::Speed},
        {"densities", airdata::Scale::Density},
    };
    for (const auto& [name, scale] : scales) text += std::string("  ") + name + ": " + airdata::UnitNames(scale) + "\n";
    text += "\nExit status:\n"
            " 0  every row computed\n"
            " 1  some rows refused (their status says why)\n"
            " 2  a wrong command line or header, or a file that cannot be read or written\n"
            "\nThe manual page is airdata(1) (man airdata).\n";
    return text;
}

// The standard output, buffered, keeping the reason of the first failed write.
class StandardOutput {
public:
    explicit StandardOutput(int error) : error_(error) {}
    bool Write(std::string_view text)
    {
        buffer_.append(text);
        return buffer_.size() < kBufferSize || Flush();
    }
    bool Flush()
    {
        std::size_t done = 0;
        while (error_ == 0 && done < buffer_.size()) {
            const ssize_t written = ::write(STDOUT_FILENO, buffer_.data() + done, buffer_.size() - done);
            if (written >= 0) {
                done += static_cast<std::size_t>(written);
            } else if (errno != EINTR) {
                error_ = errno;
            }
        }
        buffer_.clear();
        return error_ == 0;
    }
    int Error() const { return error_; }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 16;
    std::string buffer_;
    int error_;
};

// One line on standard error, redrawn: rows done, percent of the file (when
// its size is known) and rows per second.
class ProgressLine {
public:
    explicit ProgressLine(std::uint64_t size) : size_(size), start_(std::chrono::steady_clock::now()) {}
    // Draws the line at most every 250 ms; a report that comes sooner is
    // kept, to be drawn by End.
    void Show(long rows, std::uint64_t consumed)
    {
        rows_ = rows;
        consumed_ = consumed;
        const auto now = std::chrono::steady_clock::now();
        drawn_ = now - lastShown_ >= std::chrono::milliseconds(250);
        if (drawn_) Draw(now);
    }
    // The last report drawn, if it wasn't, and the line's end.
    void End()
    {
        if (!drawn_) Draw(std::chrono::steady_clock::now());
        if (shown_) std::fputs("\n", stderr);
    }

private:
    void Draw(std::chrono::steady_clock::time_point now)
    {
        lastShown_ = now;
        drawn_ = true;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        std::string line = "\rairdata: " + std::to_string(rows_) + " rows";
        if (size_ > 0) line += ", " + std::to_string(consumed_ * 100 / size_) + "%";
        if (seconds > 0) line += ", " + std::to_string(static_cast<long>(rows_ / seconds)) + " rows/s";
        line += "   ";
        std::fputs(line.c_str(), stderr);
        shown_ = true;
    }

    std::uint64_t size_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastShown_{};
    long rows_ = 0;
    std::uint64_t consumed_ = 0;
    bool drawn_ = true;  // the last report is on the terminal (none yet: nothing to draw)
    bool shown_ = false;
};

void Fail(const std::string& line) { std::fprintf(stderr, "airdata: %s\n", line.c_str()); }

int ClosedError(int descriptor) { return utilities::ClosedAtStart(descriptor) ? EBADF : 0; }

}  // namespace

int main(int argc, char** argv)
{
    utilities::OpenClosedStandardStreams();
    vennic::IgnoreWriteSignals();
    const delimited::CommandLine line = delimited::ReadCommandLine(argc, argv);
    const delimited::Options& options = line.options;
    if (!line.error.empty()) {
        Fail(line.error);
        std::fputs("Try 'airdata --help' for more information.\n", stderr);
        return kExitUsage;
    }
    if (options.help || options.version) {
        StandardOutput out(ClosedError(STDOUT_FILENO));
        if (options.help) {
            out.Write(HelpText());
        } else {
            out.Write(std::string("airdata (") + isa::kSuiteName + ") " + isa::kVersion + "\n" + isa::kVersionNotice);
        }
        if (!out.Flush()) {
            Fail(std::string("cannot write the standard output: ") + std::strerror(out.Error()));
            return kExitUsage;
        }
        return 0;
    }

    std::unique_ptr<airdata::RowCommand> command;
    if (options.command == delimited::Command::Day) {
        command = std::make_unique<airdata::DayCommand>();
    } else {
        command = std::make_unique<airdata::PairCommand>();
    }
    std::string error;
    std::optional<airdata::ResultColumns> results = airdata::ResultColumns::Choose(command->Results(), options, error);
    if (!results) {
        Fail(error);
        return kExitUsage;
    }

    // The input.
    const bool standardInput = options.input == "-";
    const std::string inputName = standardInput ? "the standard input" : delimited::Quoted(options.input);
    int inputDescriptor = STDIN_FILENO;
    if (!standardInput) {
        inputDescriptor = ::open(options.input.c_str(), O_RDONLY | O_CLOEXEC);
        if (inputDescriptor < 0) {
            Fail("cannot read " + inputName + ": " + std::strerror(errno));
            return kExitUsage;
        }
    }
    struct stat status {};
    std::uint64_t size = 0;
    if (::fstat(inputDescriptor, &status) == 0 && S_ISREG(status.st_mode))
        size = static_cast<std::uint64_t>(status.st_size);
    utilities::DescriptorInput input(inputDescriptor, standardInput ? ClosedError(STDIN_FILENO) : 0);

    // The output: the standard output, or a file that is written whole or not at all.
    const bool standardOutput = options.output == "-";
    const std::string outputName = standardOutput ? "the standard output" : delimited::Quoted(options.output);
    StandardOutput out(ClosedError(STDOUT_FILENO));
    vennic::SafeFileWriter file;
    if (!standardOutput && !file.Open(options.output)) {
        Fail("cannot write " + outputName + ": " + file.Error());
        return kExitUsage;
    }
    const airdata::RecordOutput write = [&](std::string_view text) {
        return standardOutput ? out.Write(text) : file.Write(text.data(), text.size());
    };

    const bool showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    ProgressLine progressLine(size);
    airdata::ProgressReport progress;
    if (showProgress) progress = [&](long rows, std::uint64_t consumed) { progressLine.Show(rows, consumed); };
    const std::optional<delimited::Separator> separator = options.tsv ? std::optional(delimited::Separator::Tab)
                                                                      : std::nullopt;
    const airdata::RunOutcome outcome = airdata::Run(*command, *results, input, separator, write, progress);
    if (showProgress) progressLine.End();

    const auto writeFailure = [&] {
        Fail("cannot write " + outputName + ": " + (standardOutput ? std::strerror(out.Error()) : file.Error()));
        return kExitUsage;
    };
    switch (outcome.kind) {
    case airdata::RunOutcome::Kind::Done: break;
    case airdata::RunOutcome::Kind::WriteFailed: return writeFailure();
    case airdata::RunOutcome::Kind::InputFault:
        if (input.Error() != 0) {
            Fail("cannot read " + inputName + ": " + std::strerror(input.Error()));
        } else {
            Fail("cannot read " + inputName + ": " + outcome.error);
        }
        return kExitUsage;
    case airdata::RunOutcome::Kind::HeaderFault: Fail(outcome.error); return kExitUsage;
    }
    if (standardOutput ? !out.Flush() : !file.Close()) return writeFailure();
    return outcome.status;
}
