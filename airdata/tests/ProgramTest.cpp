// The airdata program as a shell starts it: its command line's faults and
// exit statuses, the lines it gives for files it can't read or write, -o
// through the crash-safe writer, and a run in bounded memory.

#include "airdata/testing/RunDay.h"
#include "utilities/testing/ChildProcess.h"
#include "utilities/testing/DocumentText.h"
#include "utilities/testing/FreshFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Ended {
    int status = -1;  // the exit status; -1: the program did not exit
    std::string out;
    std::string err;
};

class AirdataProgram : public ::testing::Test {
protected:
    void SetUp() override { MakeFreshFolder("airdata-test", folder); }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs airdata with args; its standard input is the file stdinPath (or
    // a pipe fed by feed), its outputs files of the test's folder.
    Ended Run(std::vector<std::string> args, const std::optional<fs::path>& stdinPath = std::nullopt,
              const std::function<void(int)>& feed = {}, std::optional<rlim_t> memoryLimit = std::nullopt,
              bool outputToNull = false)
    {
        const fs::path outPath = folder / "stdout";
        const fs::path errPath = folder / "stderr";
        int pipeFds[2] = {-1, -1};
        if (feed && pipe(pipeFds) != 0) return {};
        const pid_t pid = fork();
        if (pid == 0) {
            int in = -1;
            if (feed) {
                in = pipeFds[0];
                close(pipeFds[1]);
            } else {
                in = open(stdinPath ? stdinPath->c_str() : "/dev/null", O_RDONLY);
            }
            dup2(in, STDIN_FILENO);
            const int out = open(outputToNull ? "/dev/null" : outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(err, STDERR_FILENO);
            if (memoryLimit) {
                const rlimit limit{*memoryLimit, *memoryLimit};
                setrlimit(RLIMIT_AS, &limit);
            }
            std::vector<char*> argv;
            std::string program = AIRDATA_PATH;
            argv.push_back(program.data());
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        if (feed) {
            close(pipeFds[0]);
            const auto old = std::signal(SIGPIPE, SIG_IGN);
            feed(pipeFds[1]);
            close(pipeFds[1]);
            std::signal(SIGPIPE, old);
        }
        const int status = WaitOrKill(pid, 120000);
        Ended ended;
        ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ended.out = ReadFile(outPath);
        ended.err = ReadFile(errPath);
        return ended;
    }

    std::vector<std::string> FilesInFolder(const fs::path& path) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

const std::string kEntries = "Pressure Altitude [Feet],Outside Air Temp [C],VCAS [Knots]\n";

// Writes all of text into the pipe fd; false once the reader has gone. (The
// tests that use it are left out under the sanitizers.)
[[maybe_unused]] bool WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
constexpr const char* kTryHelp = "Try 'airdata --help' for more information.\n";

TEST_F(AirdataProgram, UsageFaults)
{
    const fs::path good = Write("good.csv", kEntries + "5000,15,120\n");
    const fs::path badHeader = Write("bad.csv", "Pressure Altitude [Furlongs],Deviation [C],MACH\n1,2,3\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string folderText = folder.string();
    const Case cases[] = {
        {{}, std::string("airdata: missing command: pair or day\n") + kTryHelp},
        {{"sky", good.string()}, std::string("airdata: unknown command 'sky': pair or day\n") + kTryHelp},
        {{"day", "--units", "metric"},
         std::string("airdata: invalid argument 'metric' for '--units': si, english or aviation\n") + kTryHelp},
        {{"day", "--digits", "18"},
         std::string("airdata: invalid argument '18' for '--digits': a whole number from 0 to 17\n") + kTryHelp},
        {{"day", "--digits", "3", "--as-shown"},
         std::string("airdata: options '--digits' and '--as-shown' exclude each other\n") + kTryHelp},
        {{"day", good.string(), "--unit", "VTAS=Furlongs"},
         "airdata: unknown unit 'Furlongs' for 'VTAS' in '--unit': M/s, Ft/s, Km/h, Knots, mph\n"},
        {{"day", badHeader.string()},
         "airdata: column 'Pressure Altitude [Furlongs]': unknown unit 'Furlongs': Meters, Feet, mm, inches, Yards, "
         "Miles, Km, Nmiles\n"},
        {{"day", (folder / "none.csv").string()},
         "airdata: cannot read '" + (folder / "none.csv").string() + "': No such file or directory\n"},
        {{"day", folderText}, "airdata: cannot read '" + folderText + "': Is a directory\n"},
        {{"day", good.string(), "-o", (folder / "no" / "out.csv").string()},
         "airdata: cannot write '" + (folder / "no" / "out.csv").string() + "': No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const Ended ended = Run(c.args);
        EXPECT_EQ(ended.status, 2) << c.err;
        EXPECT_EQ(ended.err, c.err);
        EXPECT_EQ(ended.out, "");
    }
    // A CSV fault of the standard input names it, and the line.
    const fs::path quote = Write("quote.csv", kEntries + "5000,15,120\n\"5000,15,120\n");
    const Ended ended = Run({"day"}, quote);
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(
        ended.err,
        "airdata: cannot read the standard input: line 3: the quoted field that starts here has no closing quote\n");
}

TEST_F(AirdataProgram, ExitStatuses)
{
    const fs::path good = Write("good.csv", kEntries + "5000,15,120\n3000,0,100\n");
    const fs::path refused = Write("refused.csv", kEntries + "5000,15,120\n60000,0,100\n");
    const Ended computed = Run({"day", good.string()});
    EXPECT_EQ(computed.status, 0);
    EXPECT_EQ(computed.err, "");
    EXPECT_EQ(computed.out, airdata::testing_support::RunCommandText(ReadFile(good), {"day"}).output);
    const Ended some = Run({"day", "-"}, refused);
    EXPECT_EQ(some.status, 1);
    EXPECT_EQ(some.err, "");
    EXPECT_EQ(some.out, airdata::testing_support::RunCommandText(ReadFile(refused), {"day"}).output);
    const Ended help = Run({"day", "--help", "--version"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Usage: airdata pair|day [FILE|-] [OPTION]...");
    const Ended version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "airdata (ISA calculators) 1.0.0");
}

// --help names the results --unit takes, those with a unit list, each
// command's in its order.
TEST_F(AirdataProgram, HelpNamesTheResultsUnitTakes)
{
    const std::string out = Run({"--help"}).out;
    EXPECT_NE(out.find("Results of pair, the NAMEs --unit takes:\n"
                       "  'Static Pressure', 'Total Pressure', 'Qc', 'Q', 'Altitude', 'Density',\n"
                       "  'VTAS', 'VCAS', 'VEQV', 'Sonic Speed', 'Static Temp', 'Total Temp'\n"
                       "\nResults of day, the NAMEs --unit takes:\n"
                       "  'Pressure Altitude', 'Standard Temp', 'Outside Air Temp', 'Temp Deviation',\n"
                       "  'Indicated Temp', 'Static Pressure', 'Vapour Pressure', 'Dew Point',\n"
                       "  'Density', 'Density Altitude', 'Sonic Speed', 'VTAS', 'VCAS', 'VEQV', 'Qc',\n"
                       "  'Q', 'Total Temp'\n"),
              std::string::npos)
        << out;
}

// -o writes the whole file or none: a fault of the input found after rows
// were written leaves the file that was there, and no temporary file.
TEST_F(AirdataProgram, OutputFileWholeOrNotAtAll)
{
    const fs::path good = Write("good.csv", kEntries + "5000,15,120\n");
    const fs::path late = Write("late.csv", kEntries + "5000,15,120\n5000,15,120,1\n");
    fs::path outFolder = folder / "out";
    fs::create_directory(outFolder);
    const fs::path out = outFolder / "results.csv";

    const Ended written = Run({"day", good.string(), "-o", out.string()});
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "");
    const std::string expected = airdata::testing_support::RunCommandText(ReadFile(good), {"day"}).output;
    EXPECT_EQ(ReadFile(out), expected);

    const Ended failed = Run({"day", late.string(), "-o", out.string()});
    EXPECT_EQ(failed.status, 2);
    EXPECT_EQ(failed.err, "airdata: cannot read '" + late.string() + "': line 3: 4 fields, the header has 3\n");
    EXPECT_EQ(ReadFile(out), expected);
    EXPECT_EQ(FilesInFolder(outFolder), std::vector<std::string>{"results.csv"});

    const fs::path fresh = outFolder / "fresh.csv";
    EXPECT_EQ(Run({"day", late.string(), "-o", fresh.string()}).status, 2);
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_EQ(FilesInFolder(outFolder), std::vector<std::string>{"results.csv"});
}

TEST_F(AirdataProgram, FullOutputIsReported)
{
    const fs::path good = Write("good.csv", kEntries + "5000,15,120\n");
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(good.c_str(), O_RDONLY);
        dup2(in, STDIN_FILENO);
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, STDOUT_FILENO);
        const int err = open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, STDERR_FILENO);
        execl(AIRDATA_PATH, AIRDATA_PATH, "day", static_cast<char*>(nullptr));
        _exit(127);
    }
    const int status = WaitOrKill(pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadFile(folder / "stderr"), "airdata: cannot write the standard output: No space left on device\n");
}

#if defined(__SANITIZE_ADDRESS__)
#define AIRDATA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AIRDATA_UNDER_ASAN 1
#endif
#endif

// A file many times larger than the address space the program may take is
// read, computed and written row by row: 400 MB through a 96 MiB limit.
TEST_F(AirdataProgram, BoundedMemory)
{
#ifdef AIRDATA_UNDER_ASAN
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any small limit";
#else
    constexpr int kRows = 4000;
    const std::string note(100000, 'x');  // a passed-through cell of 100 kB
    const Ended ended = Run(
        {"day", "-q"}, std::nullopt,
        [&](int fd) {
            const std::string header = "Note," + kEntries;
            const std::string row = note + ",5000,15,120\n";
            if (!WriteAll(fd, header)) return;
            for (int i = 0; i < kRows; ++i)
                if (!WriteAll(fd, row)) return;
        },
        rlim_t{96} << 20, true);
    EXPECT_EQ(ended.err, "");
    EXPECT_EQ(ended.status, 0);
#endif
}

// Rows near the longest a record may be (1 MiB): first one after another,
// then each after one short row more than the one before, so that they fall
// at every place of a batch. A batch of them is not held at once, nor is
// each place's storage kept from batch to batch.
TEST_F(AirdataProgram, BoundedMemoryWithRowsNearTheLongest)
{
#ifdef AIRDATA_UNDER_ASAN
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any small limit";
#else
    constexpr int kRows = 256;
    const std::string note(900000, 'x');  // a passed-through cell of 900 kB
    const Ended ended = Run(
        {"pair", "-q"}, std::nullopt,
        [&](int fd) {
            const std::string header = "Note,Altitude [Feet],VCAS [Knots]\n";
            const std::string row = note + ",5000,120\n";
            if (!WriteAll(fd, header)) return;
            for (int i = -128; i < kRows; ++i) {
                std::string rows;
                for (int k = 0; k < i; ++k) rows += "short,5000,120\n";
                rows += row;
                if (!WriteAll(fd, rows)) return;
            }
        },
        rlim_t{96} << 20, true);
    EXPECT_EQ(ended.err, "");
    EXPECT_EQ(ended.status, 0);
#endif
}

// A header of 200000 fields and short rows under it: each row is held padded
// to the header's width, so a batch of such rows is not held at once.
TEST_F(AirdataProgram, BoundedMemoryUnderAWideHeader)
{
#ifdef AIRDATA_UNDER_ASAN
    GTEST_SKIP() << "the sanitizers' shadow memory needs more address space than any small limit";
#else
    constexpr int kRows = 300;
    const Ended ended = Run(
        {"pair", "-q"}, std::nullopt,
        [&](int fd) {
            std::string text = "Altitude [Feet],VCAS [Knots]";
            for (int i = 0; i < 200000; ++i) text += ",c";
            text += '\n';
            for (int i = 0; i < kRows; ++i) text += "5000,120\n";
            WriteAll(fd, text);
        },
        rlim_t{96} << 20, true);
    EXPECT_EQ(ended.err, "");
    EXPECT_EQ(ended.status, 0);
#endif
}

// What airdata writes to a terminal as its standard error while it runs day
// over file with args, its standard output /dev/null.
std::string TerminalErrors(const fs::path& file, const std::vector<std::string>& args)
{
    int terminal = -1;
    int side = -1;
    if (openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "no terminal";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(terminal);
        dup2(open(file.c_str(), O_RDONLY), STDIN_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(side, STDERR_FILENO);
        std::vector<std::string> words = {AIRDATA_PATH, "day"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(AIRDATA_PATH, argv.data());
        _exit(127);
    }
    close(side);
    std::string text;
    char buffer[4096];
    // The terminal's side reads EIO once the program has ended and closed it.
    for (ssize_t n; (n = read(terminal, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(terminal);
    const int status = WaitOrKill(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
}

// On a terminal a long run shows one progress line, redrawn, ended by a line
// end: rows done, percent of the file, rows per second; -q silences it.
TEST_F(AirdataProgram, ProgressLineOnATerminalOnly)
{
    std::string text = kEntries;
    for (int i = 0; i < 5000; ++i) text += "5000,15,120\n";
    const fs::path file = Write("long.csv", text);
    // The first line is shown after 4096 rows: the header and 4096 rows read.
    const std::size_t read = kEntries.size() + 4096 * std::string("5000,15,120\n").size();
    const std::string percent = std::to_string(read * 100 / text.size());
    const std::string shown = TerminalErrors(file, {});
    // Each line: "\rairdata: R rows, P%, N rows/s   ", N the rows per second so far.
    const auto line = [](const std::string& text, std::size_t& at, const std::string& start) {
        if (text.compare(at, start.size(), start) != 0) return false;
        at += start.size();
        const std::size_t digits = text.find_first_not_of("0123456789", at);
        if (digits == at || digits == std::string::npos) return false;
        at = digits;
        const std::string end = " rows/s   ";
        if (text.compare(at, end.size(), end) != 0) return false;
        at += end.size();
        return true;
    };
    std::size_t at = 0;
    EXPECT_TRUE(line(shown, at, "\rairdata: 4096 rows, " + percent + "%, ")) << shown;
    // The run's end comes well within the 250 ms between two drawings: its
    // report is still drawn, so the line ends with every row of the file.
    EXPECT_TRUE(line(shown, at, "\rairdata: 5000 rows, 100%, ")) << shown;
    // The terminal makes the line end a CR LF.
    EXPECT_EQ(shown.substr(at), "\r\n");
    EXPECT_EQ(TerminalErrors(file, {"-q"}), "");
}

// The words of a command line (no quoting), each file name of the example
// made a file of the test's folder.
std::vector<std::string> ExampleArguments(const std::string& line, const fs::path& folder)
{
    std::istringstream words(line);
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word.ends_with(".csv") ? (folder / word).string() : word);
    return args;
}

// The cell of the column named header in the record's row.
std::string CellIn(const std::vector<std::vector<std::string>>& records, std::size_t row, const std::string& header)
{
    if (records.size() <= row) return "(no row)";
    for (std::size_t i = 0; i < records[0].size(); ++i)
        if (records[0][i] == header) return records[row][i];
    return "(no column " + header + ")";
}

std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// README, "`airdata`, the computations over a file of points": field.csv as
// the README shows it, the command it gives, and the figures it quotes.
TEST_F(AirdataProgram, ReadmeExampleGivesTheFiguresItQuotes)
{
    using document_text::Between;
    using document_text::Find;
    const std::string readme = document_text::SourceFile("README.md");
    const std::string input = Between(readme, "in\n`field.csv`:\n\n```\n", "```\n");
    ASSERT_FALSE(input.empty());
    Write("field.csv", input);
    const std::string command = Find(readme, "`build/release/airdata/airdata {}`\nwrites the first row")[0];
    const std::vector<std::string> figures = Find(
        readme, "writes the first row with `Density Altitude [Feet]` {}, `Rel Humidity [%]` {} and "
                "`VTAS [Knots]` {}, as the window shows them, and status `{}`; the second with the status "
                "\"{}\" and exit status {}.");
    ASSERT_EQ(figures.size(), 6u);
    const Ended ended = Run(ExampleArguments(command, folder));
    EXPECT_EQ(std::to_string(ended.status), figures[5]);
    EXPECT_EQ(ended.err, "");
    const auto records = airdata::testing_support::Records(ReadFile(folder / "field-out.csv"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(CellIn(records, 1, "Density Altitude [Feet]"), figures[0]);
    EXPECT_EQ(CellIn(records, 1, "Rel Humidity [%]"), figures[1]);
    EXPECT_EQ(CellIn(records, 1, "VTAS [Knots]"), figures[2]);
    EXPECT_EQ(CellIn(records, 1, "status"), figures[3]);
    EXPECT_EQ(CellIn(records, 2, "status"), OneLine(figures[4]));
}

// airdata(1), EXAMPLES: the point's row and the figures the page quotes.
TEST_F(AirdataProgram, ManualPagePairExampleGivesTheFiguresItQuotes)
{
    using document_text::Between;
    using document_text::Find;
    const std::string examples = document_text::ManualSection("airdata.1", "EXAMPLES");
    const std::string input = Between(examples, "points.csv:\n\n\n\n", "\n\n");
    ASSERT_FALSE(input.empty());
    Write("points.csv", input + "\n");
    const std::string command = "pair" + Between(examples, "$ airdata pair", "\n");
    const std::vector<std::string> figures = Find(
        examples, "VTAS [Knots] {} and Static Temp [C] {}, as the main dialog shows them.");
    ASSERT_EQ(figures.size(), 2u);
    const Ended ended = Run(ExampleArguments(command, folder));
    EXPECT_EQ(ended.status, 0);
    const auto records = airdata::testing_support::Records(ended.out);
    EXPECT_EQ(CellIn(records, 1, "VTAS [Knots]"), figures[0]);
    EXPECT_EQ(CellIn(records, 1, "Static Temp [C]"), figures[1]);
    EXPECT_EQ(CellIn(records, 1, "status"), "ok");
}

// airdata(1), EXAMPLES: the field's row and the figures the page quotes.
TEST_F(AirdataProgram, ManualPageExampleGivesTheFiguresItQuotes)
{
    using document_text::Between;
    using document_text::Find;
    const std::string examples = document_text::ManualSection("airdata.1", "EXAMPLES");
    const std::string input = Between(examples, "field.csv:\n\n\n\n", "\n\n");
    ASSERT_FALSE(input.empty());
    Write("field.csv", input + "\n");
    const std::string command = "day" + Between(examples, "$ airdata day", "\n");
    const std::vector<std::string> figures = Find(examples,
                                                  "Density Altitude [Feet] {} and VTAS [M/s] {}, and status {}.");
    ASSERT_EQ(figures.size(), 3u);
    const Ended ended = Run(ExampleArguments(command, folder));
    EXPECT_EQ(ended.status, 0) << ended.err;
    const auto records = airdata::testing_support::Records(ended.out);
    EXPECT_EQ(CellIn(records, 1, "Density Altitude [Feet]"), figures[0]);
    EXPECT_EQ(CellIn(records, 1, "VTAS [M/s]"), figures[1]);
    EXPECT_EQ(CellIn(records, 1, "status"), figures[2]);
}

}  // namespace
