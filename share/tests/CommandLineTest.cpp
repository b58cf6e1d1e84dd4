// The three programs' command lines as a user's shell gives them: each
// argument list against the stream that answers, its first line and the exit
// status. The programs run without a display (no DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM; for some rows an empty DISPLAY or one that nobody serves),
// so one that opened a window would fail instead, and with TMPDIR an empty
// folder of the test's own that must stay empty: no revision report is
// written when the command line is answered. Some rows give the standard
// output a device that is full or a pipe whose reader has gone, some a
// display whose X server (one of the test's own) refuses, closes the
// connection or never answers, some a platform Qt has no plugin for.
// The second test closes the standard streams or gives a folder as the
// standard input.

#include "isa/Version.h"
#include "toolkit/testing/FakeXServer.h"
#include "utilities/testing/ChildProcess.h"
#include "utilities/testing/FreshFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

enum class Stream { Out, Err };
// What the standard output is: a file the test reads, /dev/full, a pipe
// whose reading end is closed before the program starts, or closed.
enum class Output { File, Full, ClosedPipe, Closed };
// DISPLAY: not set, set but empty, a display number no X server serves, or
// one of the test's X servers that refuses, closes at once, never answers, or
// accepts the client and then gives it no screen (Qt's X platform does not start).
enum class Display { Unset, Empty, Unserved, Refuses, Closes, Silent, NoScreen };
// The standard input: /dev/null, closed, or a folder.
enum class Input { Null, Closed, Folder };

struct Case {
    const char* program;  // path of the built program
    std::vector<std::string> arguments;
    Stream answers;         // the stream that has the text; the other stays empty
    std::string firstLine;  // "%p" stands for the program's path as started, "%d" for the unserved display
    int status;
    Output output = Output::File;
    Display display = Display::Unset;
    const char* mentions = nullptr;  // a text the answer holds
    const char* omits = nullptr;     // a text it doesn't
    const char* platform = nullptr;  // QT_QPA_PLATFORM
    Input input = Input::Null;
    bool errorClosed = false;  // the standard error closed
};

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // -1 when the program didn't end by itself
};

// An X display number with no server: no socket file for it (the X servers
// of this machine put one there beside their abstract socket).
std::string UnservedDisplay()
{
    for (int number = 6071;; ++number) {
        const std::string digits = std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::path("/tmp/.X11-unix") / ("X" + digits))) {
            return ":" + digits;
        }
    }
}

const std::string kUnservedDisplay = UnservedDisplay();

// The test's X servers, one for each way of not accepting a client.
const std::map<Display, std::shared_ptr<toolkit::testing::FakeXServer>>& XServers()
{
    using toolkit::testing::FakeXServer;
    using toolkit::testing::XAnswer;
    static const std::map<Display, std::shared_ptr<FakeXServer>> servers = {
        {Display::Refuses, std::make_shared<FakeXServer>(XAnswer::Refuse, false, "No protocol specified\n")},
        {Display::Closes, std::make_shared<FakeXServer>(XAnswer::Close)},
        {Display::Silent, std::make_shared<FakeXServer>(XAnswer::Silent)},
        {Display::NoScreen, std::make_shared<FakeXServer>(XAnswer::Accept)},
    };
    return servers;
}

// The DISPLAY of a case ("%d" in its line); empty for none.
std::string DisplayOf(Display display)
{
    switch (display) {
    case Display::Unset:
    case Display::Empty: return {};
    case Display::Unserved: return kUnservedDisplay;
    case Display::Refuses:
    case Display::Closes:
    case Display::Silent:
    case Display::NoScreen: return XServers().at(display)->Display();
    }
    return {};
}

// Every variable but the display's, the session's and the report directory's.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& tmpdir, Display display, const char* platform)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_SESSION_TYPE" &&
            name != "TMPDIR") {
            variables.push_back(variable);
        }
    }
    variables.push_back("TMPDIR=" + tmpdir.string());
    if (display == Display::Empty) variables.push_back("DISPLAY=");
    if (const std::string name = DisplayOf(display); !name.empty()) variables.push_back("DISPLAY=" + name);
    if (platform != nullptr) variables.push_back(std::string("QT_QPA_PLATFORM=") + platform);
    return variables;
}

Outcome RunProgram(const Case& c, const std::filesystem::path& folder, const std::filesystem::path& tmpdir)
{
    const std::filesystem::path outPath = folder / "out";
    const std::filesystem::path errPath = folder / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (c.input) {
    case Input::Null: posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0); break;
    case Input::Closed: posix_spawn_file_actions_addclose(&actions, STDIN_FILENO); break;
    case Input::Folder:
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
        break;
    }
    int pipeEnds[2] = {-1, -1};
    switch (c.output) {
    case Output::File:
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        break;
    case Output::Full: posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0); break;
    case Output::ClosedPipe:
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe: " << std::strerror(errno);
            return {};
        }
        close(pipeEnds[0]);  // nobody will read
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        break;
    case Output::Closed: posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO); break;
    }
    if (c.errorClosed) {
        posix_spawn_file_actions_addclose(&actions, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    // SIGPIPE as a shell leaves it to a program it starts: default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> words{c.program};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = ChildEnvironment(tmpdir, c.display, c.platform);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    Outcome run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, c.program, &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (pipeEnds[1] >= 0) close(pipeEnds[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << c.program << ": " << std::strerror(spawned);
        return run;
    }
    // A program that hangs is ended after 30 s, and fails its case.
    const int status = WaitOrKill(pid);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (c.output == Output::File) run.out = ReadFile(outPath);
    if (!c.errorClosed) run.err = ReadFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string Expected(const Case& c)
{
    std::string line = c.firstLine;
    if (const auto at = line.find("%p"); at != std::string::npos) line.replace(at, 2, c.program);
    if (const auto at = line.find("%d"); at != std::string::npos) line.replace(at, 2, DisplayOf(c.display));
    return line;
}

const std::string kVersion = std::string(" (ISA calculators) ") + isa::kVersion;
constexpr const char* kAtmos = ATMOS_PROGRAM;
constexpr const char* kVennic = VENNIC_PROGRAM;
constexpr const char* kPindle = PINDLE_PROGRAM;

std::string CannotWrite(const std::string& program, int error)
{
    return program + ": cannot write the standard output: " + std::strerror(error);
}
const std::string kRunAnyway = " (set DISPLAY, or start it with -platform offscreen)";
const std::string kNoDisplay = ": no display to show the window on: DISPLAY is not set" + kRunAnyway;
const std::string kUnserved = ": no display to show the window on: cannot open the X display '%d'" + kRunAnyway;
const std::string kXServer = ": no display to show the window on: the X display '%d' ";
const std::string kNoBogus = ": no display to show the window on: there is no Qt platform plugin 'bogus'" + kRunAnyway;

const std::vector<Case> kCases = {
    // clang-format off
    {kAtmos, {"--help"}, Stream::Out, "Usage: atmos [OPTION]", 0},
    {kAtmos, {"-h"}, Stream::Out, "Usage: atmos [OPTION]", 0},
    {kAtmos, {"--version"}, Stream::Out, "atmos" + kVersion, 0},
    {kAtmos, {"-v"}, Stream::Out, "atmos" + kVersion, 0},
    {kAtmos, {"--version", "--help"}, Stream::Out, "Usage: atmos [OPTION]", 0},
    {kAtmos, {"--metric"}, Stream::Err, "atmos: unrecognized option '--metric'", 2},
    {kAtmos, {"--help", "-x"}, Stream::Err, "atmos: unrecognized option '-x'", 2},
    {kAtmos, {"0"}, Stream::Err, "atmos: unexpected argument '0'", 2},
    {kAtmos, {"--", "--help"}, Stream::Err, "atmos: unexpected argument '--help'", 2},
    // clang-format on

    // clang-format off
    {kVennic, {"--help"}, Stream::Out, "Usage: %p [options]", 0},
    {kVennic, {"-h"}, Stream::Out, "Usage: %p [options]", 0},
    {kVennic, {"--help-all"}, Stream::Out, "Usage: %p [options]", 0},
    {kVennic, {"--version"}, Stream::Out, "vennic" + kVersion, 0},
    {kVennic, {"-platform", "offscreen", "-v"}, Stream::Out, "vennic" + kVersion, 0},
    {kVennic, {"--sweep"}, Stream::Err, "vennic: Unknown option 'sweep'.", 2},
    {kVennic, {"table.txt"}, Stream::Err, "vennic: Unexpected argument 'table.txt'.", 2},
    {kVennic, {"-platform"}, Stream::Err, "vennic: Missing value after '-platform'.", 2},
    // clang-format on
    {kVennic,
     {"-platform=offscreen"},
     Stream::Err,
     "vennic: Option '-platform' takes its value as the next argument.",
     2},
    {kVennic, {"-reverse=1"}, Stream::Err, "vennic: Unexpected value after '-reverse'.", 2},

    // clang-format off
    {kPindle, {"--help"}, Stream::Out, "Usage: %p [options]", 0},
    {kPindle, {"--version"}, Stream::Out, "pindle" + kVersion, 0},
    {kPindle, {"-style", "fusion", "--help"}, Stream::Out, "Usage: %p [options]", 0},
    {kPindle, {"--style=fusion", "-v"}, Stream::Out, "pindle" + kVersion, 0},
    {kPindle, {"-x"}, Stream::Err, "pindle: Unknown option 'x'.", 2},
    {kPindle, {"10000"}, Stream::Err, "pindle: Unexpected argument '10000'.", 2},
    // clang-format on

    // clang-format off
    // --help tells the task and the keys; --help-all adds Qt's options.
    {kVennic, {"--help"}, Stream::Out, "Usage: %p [options]", 0, Output::File, Display::Unset, "Shift+F10", "-platform <"},
    {kVennic, {"--help-all"}, Stream::Out, "Usage: %p [options]", 0, Output::File, Display::Unset, "-platform <name[:options]>"},
    {kPindle, {"--help"}, Stream::Out, "Usage: %p [options]", 0, Output::File, Display::Unset, "man pindle", "-platform <"},
    {kPindle, {"--help-all"}, Stream::Out, "Usage: %p [options]", 0, Output::File, Display::Unset, "-style <style>"},
    {kAtmos, {"--help"}, Stream::Out, "Usage: atmos [OPTION]", 0, Output::File, Display::Unset, "always\ntyped and printed in feet"},
    {kAtmos, {"-"}, Stream::Err, "atmos: unexpected argument '-'", 2},

    // An output that can't take the text: the reason, status 1.
    {kAtmos, {"--help"}, Stream::Err, CannotWrite("atmos", ENOSPC), 1, Output::Full},
    {kAtmos, {"--version"}, Stream::Err, CannotWrite("atmos", ENOSPC), 1, Output::Full},
    {kAtmos, {"--help"}, Stream::Err, CannotWrite("atmos", EPIPE), 1, Output::ClosedPipe},
    {kVennic, {"--help"}, Stream::Err, CannotWrite("vennic", ENOSPC), 1, Output::Full},
    {kVennic, {"--version"}, Stream::Err, CannotWrite("vennic", EPIPE), 1, Output::ClosedPipe},
    {kPindle, {"--version"}, Stream::Err, CannotWrite("pindle", ENOSPC), 1, Output::Full},
    {kPindle, {"--help-all"}, Stream::Err, CannotWrite("pindle", EPIPE), 1, Output::ClosedPipe},

    // No display: one line that says what is missing and how to run anyway.
    {kVennic, {}, Stream::Err, "vennic" + kNoDisplay, 1},
    {kVennic, {}, Stream::Err, "vennic" + kNoDisplay, 1, Output::File, Display::Empty},
    {kVennic, {}, Stream::Err, "vennic" + kUnserved, 1, Output::File, Display::Unserved},
    {kVennic, {"-platform", "xcb"}, Stream::Err, "vennic" + kNoDisplay, 1},
    {kPindle, {}, Stream::Err, "pindle" + kNoDisplay, 1},
    {kPindle, {"-style", "fusion"}, Stream::Err, "pindle" + kUnserved, 1, Output::File, Display::Unserved},
    {kPindle, {"--version"}, Stream::Out, "pindle" + kVersion, 0, Output::File, Display::Unserved},
    {kVennic, {"--sweep"}, Stream::Err, "vennic: Unknown option 'sweep'.", 2, Output::File, Display::Unserved},

    // An X server that doesn't take the program as a client: what it did.
    {kVennic, {}, Stream::Err, "vennic" + kXServer + "refused the connection: No protocol specified" + kRunAnyway, 1, Output::File, Display::Refuses},
    {kPindle, {}, Stream::Err, "pindle" + kXServer + "closed the connection unanswered" + kRunAnyway, 1, Output::File, Display::Closes},
    {kVennic, {"-platform", "xcb"}, Stream::Err, "vennic" + kXServer + "did not answer within 4 s" + kRunAnyway, 1, Output::File, Display::Silent},
    {kVennic, {}, Stream::Err, "vennic: no display to show the window on: the Qt platform plugin 'xcb' did not start" + kRunAnyway, 1, Output::File, Display::NoScreen},
    // Qt has no plugin of that name: the same line, status 1, no abort.
    {kVennic, {"-platform", "bogus"}, Stream::Err, "vennic" + kNoBogus, 1},
    {kPindle, {"-platform", "bogus"}, Stream::Err, "pindle" + kNoBogus, 1, Output::File, Display::Unserved},
    {kVennic, {}, Stream::Err, "vennic" + kNoBogus, 1, Output::File, Display::Unset, nullptr, nullptr, "bogus"},
    {kPindle, {}, Stream::Err, "pindle: no display to show the window on: there is no Qt platform plugin 'bogus', there is no Qt platform plugin 'offscren'" + kRunAnyway, 1, Output::File, Display::Unset, nullptr, nullptr, "bogus;offscren"},
    {kVennic, {"-platform", "xcb"}, Stream::Err, "vennic" + kNoDisplay, 1, Output::File, Display::Unset, nullptr, nullptr, "bogus"},
    // clang-format on
};

TEST(CommandLineTest, EachArgumentListIsAnsweredWithoutWindowOrReport)
{
    std::filesystem::path folder;
    ASSERT_NO_FATAL_FAILURE(MakeFreshFolder("isa-command-line", folder));
    const std::filesystem::path tmpdir = folder / "tmp";
    std::filesystem::create_directory(tmpdir);

    for (const auto& [display, server] : XServers()) {
        ASSERT_TRUE(server->Listening());
    }
    for (const Case& c : kCases) {
        std::string shown = c.program;
        for (const std::string& argument : c.arguments) shown += " " + argument;
        SCOPED_TRACE(shown);
        const Outcome run = RunProgram(c, folder, tmpdir);
        EXPECT_EQ(run.status, c.status);
        const std::string& answer = c.answers == Stream::Out ? run.out : run.err;
        const std::string& silent = c.answers == Stream::Out ? run.err : run.out;
        EXPECT_EQ(FirstLine(answer), Expected(c));
        EXPECT_EQ(silent, "");
        if (c.answers == Stream::Err) {
            // A wrong command line: one error line and the usage hint; anything
            // else that fails: that one line.
            const std::string name = std::filesystem::path(c.program).filename().string();
            const std::string rest = c.status == 2 ? "Try '" + name + " --help' for more information.\n" : "";
            EXPECT_EQ(answer.substr(answer.find('\n') + 1), rest);
        }
        if (c.mentions != nullptr) {
            EXPECT_NE(answer.find(c.mentions), std::string::npos) << answer;
        }
        if (c.omits != nullptr) {
            EXPECT_EQ(answer.find(c.omits), std::string::npos) << answer;
        }
        EXPECT_TRUE(std::filesystem::is_empty(tmpdir)) << "a report was written";
    }
    std::filesystem::remove_all(folder);
}

// A program started with a standard stream closed finds /dev/null there
// (and X or Qt no descriptor of that number); what it must read or write to a
// stream closed at start it reports as closed.
struct StreamCase {
    Case run;
    std::string out;  // the whole standard output ("-": not looked at)
    std::string err;  // the whole standard error
};

const std::string kAtmosStart = "               ***************************************************\n"
                                "               * S T A N D A R D  I.C.A.N. A T M O S P H E  R  E *\n"
                                "               ***************************************************\n"
                                "\n"
                                "\n"
                                " ENTER 0 FOR METRIC UNITS;  1 FOR ENGLISH UNITS\n";

TEST(CommandLineTest, ClosedOrUnreadableStandardStreams)
{
    std::filesystem::path folder;
    ASSERT_NO_FATAL_FAILURE(MakeFreshFolder("isa-closed-streams", folder));
    const std::filesystem::path tmpdir = folder / "tmp";
    std::filesystem::create_directory(tmpdir);
    const std::string badDescriptor = std::strerror(EBADF);
    const std::string usage = "Try 'atmos --help' for more information.\n";
    const Output closed = Output::Closed;
    const Output file = Output::File;
    const Display unset = Display::Unset;

    const std::vector<StreamCase> cases = {
        // clang-format off
        // atmos's dialogue: the input closed or a folder; /dev/null is the end of the input.
        {{kAtmos, {}, Stream::Err, "", 1, file, unset, nullptr, nullptr, nullptr, Input::Closed},
         kAtmosStart, "atmos: cannot read the standard input: " + badDescriptor + "\n"},
        {{kAtmos, {}, Stream::Err, "", 1, file, unset, nullptr, nullptr, nullptr, Input::Folder},
         kAtmosStart, "atmos: cannot read the standard input: " + std::string(std::strerror(EISDIR)) + "\n"},
        {{kAtmos, {}, Stream::Out, "", 1}, kAtmosStart + "*ERR* UNIT CHOICE: END OF INPUT\n", ""},
        // Its output closed: the dialogue, the version; a wrong option writes nothing there.
        {{kAtmos, {}, Stream::Err, "", 1, closed}, "-", CannotWrite("atmos", EBADF) + "\n"},
        {{kAtmos, {}, Stream::Err, "", 1, closed, unset, nullptr, nullptr, nullptr, Input::Closed}, "-", CannotWrite("atmos", EBADF) + "\n"},
        {{kAtmos, {"--version"}, Stream::Err, "", 1, closed}, "-", CannotWrite("atmos", EBADF) + "\n"},
        {{kAtmos, {"--metric"}, Stream::Err, "", 2, closed}, "-", "atmos: unrecognized option '--metric'\n" + usage},
        // The dialog programs: the help or version to a closed output, no display with a closed input.
        {{kVennic, {"--version"}, Stream::Err, "", 1, closed}, "-", CannotWrite("vennic", EBADF) + "\n"},
        {{kPindle, {"--help"}, Stream::Err, "", 1, closed}, "-", CannotWrite("pindle", EBADF) + "\n"},
        {{kVennic, {"--sweep"}, Stream::Err, "", 2, closed}, "-", "vennic: Unknown option 'sweep'.\nTry 'vennic --help' for more information.\n"},
        {{kVennic, {}, Stream::Err, "", 1, file, unset, nullptr, nullptr, nullptr, Input::Closed}, "", "vennic" + kNoDisplay + "\n"},
        {{kPindle, {}, Stream::Err, "", 1, closed, unset, nullptr, nullptr, nullptr, Input::Closed}, "-", "pindle" + kNoDisplay + "\n"},
        {{kVennic, {}, Stream::Err, "", 1, file, unset, nullptr, nullptr, nullptr, Input::Null, true}, "", ""},
        {{kPindle, {"-platform", "bogus"}, Stream::Err, "", 1, closed, unset, nullptr, nullptr, nullptr, Input::Closed, true}, "-", ""},
        {{kPindle, {"--version"}, Stream::Out, "", 0, file, unset, nullptr, nullptr, nullptr, Input::Closed, true},
         "pindle" + kVersion + "\n" + isa::kVersionNotice, ""},
        // clang-format on
    };
    for (const StreamCase& c : cases) {
        std::string shown = c.run.program;
        for (const std::string& argument : c.run.arguments) shown += " " + argument;
        SCOPED_TRACE(shown + " (input " + std::to_string(static_cast<int>(c.run.input)) + ", output " +
                     std::to_string(static_cast<int>(c.run.output)) + (c.run.errorClosed ? ", error closed)" : ")"));
        const Outcome run = RunProgram(c.run, folder, tmpdir);
        EXPECT_EQ(run.status, c.run.status);
        if (c.out != "-") {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(std::filesystem::is_empty(tmpdir)) << "a report was written";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
