// The two dialog programs against a real X server (Xvfb) that wants a
// cookie: without the right one they say so in one line and end with status
// 1; with it each gets as far as its first complete frame (the start-up
// probes end there) whichever standard streams are closed, where a closed
// descriptor once became the X connection's or the text window's and the
// program waited for ever. Skipped when Xvfb is not installed. Last, Qt's
// messages while the application starts, which the program holds until Qt
// has a platform, are still shown.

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
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kVennic = VENNIC_PROGRAM;
constexpr const char* kPindle = PINDLE_PROGRAM;
constexpr const char* kVennicProbe = VENNIC_PROBE;
constexpr const char* kPindleProbe = PINDLE_PROBE;

// How a program ended: its standard error and exit status.
struct Outcome {
    std::string err;
    int status = -1;  // -1: it did not end by itself within 30 s
};

// Starts program without the standard descriptors (0, 1, 2) whose bits are
// set in closed, the standard error otherwise to errPath.
Outcome Start(const char* program, const std::vector<std::string>& variables, unsigned closed,
              const std::filesystem::path& errPath, const std::vector<std::string>& arguments = {})
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if ((closed & (1u << descriptor)) != 0) {
            posix_spawn_file_actions_addclose(&actions, descriptor);
        } else if (descriptor == 2) {
            posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        } else {
            posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY,
                                             0);
        }
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = variables;
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    Outcome run;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return run;
    }
    const int status = WaitOrKill(pid);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if ((closed & 4u) == 0) run.err = ReadFile(errPath);
    return run;
}

class XServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::access("/usr/bin/Xvfb", X_OK) != 0) GTEST_SKIP() << "no Xvfb";
        ASSERT_NO_FATAL_FAILURE(MakeFreshFolder("isa-x-server", folder_));
        // The server's cookie file, and a client file with the cookie for any display.
        const std::string cookie = "\x5a\x13\x77\x01\x90\xfe\x22\x31\x4c\x08\x6d\xaa\x00\x7b\x19\xe4";
        const std::string mit = "MIT-MAGIC-COOKIE-1";
        const auto counted = [](const std::string& text) {
            return std::string{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xff)} + text;
        };
        const std::string wild = std::string("\xff\xff", 2) + counted("") + counted("") + counted(mit);
        std::ofstream(folder_ / "server", std::ios::binary) << wild + counted(cookie);
        std::ofstream(folder_ / "client", std::ios::binary) << wild + counted(cookie);
        std::ofstream(folder_ / "wrong", std::ios::binary) << wild + counted(std::string(16, 'w'));
        std::ofstream(folder_ / "none", std::ios::binary) << "";

        int ends[2];
        ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 3);  // not close-on-exec once duplicated
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string auth = (folder_ / "server").string();
        std::vector<std::string> words{"Xvfb",      "-displayfd", "3",       "-auth", auth,
                                       "-nolisten", "tcp",        "-screen", "0",     "800x600x24"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&server_, "/usr/bin/Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        ASSERT_EQ(spawned, 0);
        std::string number;
        char c = 0;
        while (::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ends[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display_ = ":" + number;
    }

    void TearDown() override
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // The environment of a program: no session or platform of the test's
    // own, this display, the named cookie file; TMPDIR a folder of the test's.
    std::vector<std::string> Variables(const std::string& xauthority) const
    {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
                name != "XDG_SESSION_TYPE" && name != "XAUTHORITY" && name != "TMPDIR" && name != "XDG_RUNTIME_DIR") {
                variables.push_back(variable);
            }
        }
        // Under AddressSanitizer: Qt's X11 platform copies X server strings
        // with strndup from buffers that hold no terminating zero, which is
        // valid C but what strict string checks report; every other check stays.
        for (std::string& variable : variables) {
            if (variable.rfind("ASAN_OPTIONS=", 0) != 0) continue;
            const std::string strict = "strict_string_checks=1";
            if (const std::size_t at = variable.find(strict); at != std::string::npos) {
                variable.replace(at, strict.size(), "strict_string_checks=0");
            }
        }
        variables.push_back("DISPLAY=" + display_);
        variables.push_back("XAUTHORITY=" + (folder_ / xauthority).string());
        variables.push_back("TMPDIR=" + folder_.string());
        return variables;
    }

    std::filesystem::path folder_;
    pid_t server_ = -1;
    std::string display_;
};

TEST_F(XServerTest, WithoutTheCookieTheProgramsSaySo)
{
    const std::string runAnyway = " (set DISPLAY, or start it with -platform offscreen)\n";
    for (const char* program : {kVennic, kPindle}) {
        const std::string name = std::filesystem::path(program).filename().string();
        SCOPED_TRACE(name);
        const std::string line = name + ": no display to show the window on: the X display '" + display_ +
                                 "' refused the connection: ";
        Outcome run = Start(program, Variables("none"), 0, folder_ / "err");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, line + "Authorization required, but no authorization protocol specified" + runAnyway);
        run = Start(program, Variables("wrong"), 0, folder_ / "err");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, line + "Invalid MIT-MAGIC-COOKIE-1 key" + runAnyway);
    }
}

TEST_F(XServerTest, WithTheCookieBothStartWhicheverStreamsAreClosed)
{
    for (const char* program : {kVennicProbe, kPindleProbe}) {
        for (const unsigned closed : {0u, 1u, 2u, 4u, 6u, 7u}) {
            SCOPED_TRACE(std::string(program) + ", closed descriptors (bits) " + std::to_string(closed));
            const Outcome run = Start(program, Variables("client"), closed, folder_ / "err");
            EXPECT_EQ(run.status, 0) << run.err;
        }
    }
}

TEST(StartMessagesTest, QtsWarningsWhileTheApplicationStartsAreShownOnceItHas)
{
    std::filesystem::path folder;
    ASSERT_NO_FATAL_FAILURE(MakeFreshFolder("isa-start-messages", folder));
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "QT_QPA_PLATFORM" && name != "TMPDIR") variables.push_back(variable);
    }
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    variables.push_back("TMPDIR=" + folder.string());
    for (const char* program : {kVennicProbe, kPindleProbe}) {
        SCOPED_TRACE(program);
        const Outcome run = Start(program, variables, 0, folder / "err", {"-style", "bogus"});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.err.find("QApplication: invalid style override 'bogus' passed, ignoring it.\n"),
                  std::string::npos)
            << run.err;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
