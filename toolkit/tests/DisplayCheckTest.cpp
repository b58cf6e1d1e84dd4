// The display check against the platforms, options and sessions it reads and
// against X servers of the test's own (toolkit/testing/FakeXServer.h) that
// accept, refuse, close, stay silent or want a cookie.
#include "toolkit/qt/DisplayCheck.h"
#include "toolkit/testing/FakeXServer.h"
#include "toolkit/x11/XSetup.h"
#include "utilities/testing/FreshFolder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using toolkit::testing::FakeXServer;
using toolkit::testing::XAnswer;
using toolkit::testing::XauthorityEntry;

// The variables the check reads; each case sets the ones it names, the
// others are unset.
const char* const kVariables[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "XAUTHORITY", "HOME"};

using Environment = std::map<std::string, std::string>;

// Sets the check's variables to environment for its lifetime, then restores them.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const Environment& environment)
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
            ::unsetenv(name);
        }
        for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// A listening local socket at path (a Wayland compositor that takes the connection).
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path)
    {
        socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
        EXPECT_EQ(::listen(socket_, 8), 0);
    }
    ~ListeningSocket() { ::close(socket_); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int socket_ = -1;
};

// What the check finds for a command line under an environment, within timeLimitMs.
std::string Problem(const std::vector<std::string>& arguments, const Environment& environment, int timeLimitMs = 2000)
{
    const ScopedEnvironment scoped(environment);
    std::vector<std::string> words{"program"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string problem = toolkit::DisplayProblem(static_cast<int>(words.size()), argv.data(), timeLimitMs);
    toolkit::ReleaseCheckedDisplay();
    return problem;
}

struct Case {
    const char* what;
    std::vector<std::string> arguments;
    Environment environment;
    std::string problem;  // empty: the Application can be built
};

class DisplayCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NO_FATAL_FAILURE(MakeFreshFolder("isa-display-check", folder_));
        runtime_ = folder_ / "runtime";
        std::filesystem::create_directory(runtime_);
        wayland_ = std::make_unique<ListeningSocket>((runtime_ / "wayland-test").string());
    }
    static void TearDownTestSuite()
    {
        wayland_.reset();
        std::filesystem::remove_all(folder_);
    }

    static std::filesystem::path folder_;
    static std::filesystem::path runtime_;
    static std::unique_ptr<ListeningSocket> wayland_;
};

std::filesystem::path DisplayCheckTest::folder_;
std::filesystem::path DisplayCheckTest::runtime_;
std::unique_ptr<ListeningSocket> DisplayCheckTest::wayland_;

const std::string kNoDisplay = "DISPLAY is not set";

std::string CannotOpen(const std::string& display) { return "cannot open the X display '" + display + "'"; }

TEST_F(DisplayCheckTest, ReadsThePlatformsOptionsAndSessionAsQtDoes)
{
    const FakeXServer tcp(XAnswer::Accept);
    const FakeXServer local(XAnswer::Accept, true);
    ASSERT_TRUE(tcp.Listening());
    ASSERT_TRUE(local.Listening());
    const std::string runtime = runtime_.string();
    const std::string socketPath = runtime + "/wayland-test";
    const std::string noWayland = "cannot connect to the Wayland display 'wayland-0'";

    const std::vector<Case> cases = {
        // The platform: xcb unless named otherwise.
        {"nothing set", {}, {}, kNoDisplay},
        {"an empty DISPLAY", {}, {{"DISPLAY", ""}}, kNoDisplay},
        {"a TCP display that accepts", {}, {{"DISPLAY", tcp.Display()}}, ""},
        {"a local display that accepts", {}, {{"DISPLAY", local.Display()}}, ""},
        {"the local display as unix:", {}, {{"DISPLAY", "unix" + local.Display()}}, ""},
        {"a screen number after the display", {}, {{"DISPLAY", local.Display() + ".0"}}, ""},
        {"tcp/ before the host", {}, {{"DISPLAY", "tcp/localhost:" + tcp.Number()}}, ""},
        // No host: the local socket, and where none listens TCP to localhost, as the X client library tries.
        {"no host and no local socket is TCP to localhost", {}, {{"DISPLAY", ":" + tcp.Number()}}, ""},
        {"unix: is the local socket only",
         {},
         {{"DISPLAY", "unix:" + tcp.Number()}},
         CannotOpen("unix:" + tcp.Number())},
        {"unix/ is the local socket only",
         {},
         {{"DISPLAY", "unix/:" + tcp.Number()}},
         CannotOpen("unix/:" + tcp.Number())},
        {"tcp/ without a host is TCP to localhost", {}, {{"DISPLAY", "tcp/:" + tcp.Number()}}, ""},
        {"a host is TCP, not the local socket",
         {},
         {{"DISPLAY", "127.0.0.1" + local.Display()}},
         CannotOpen("127.0.0.1" + local.Display())},
        {"a number that isn't one", {}, {{"DISPLAY", "127.0.0.1:1x"}}, CannotOpen("127.0.0.1:1x")},
        // The number as the X client library reads it (strtoul): leading
        // zeros, a sign and blanks before it are the same display.
        {"a leading zero, local", {}, {{"DISPLAY", ":0" + local.Number()}}, ""},
        {"a leading zero, TCP", {}, {{"DISPLAY", "127.0.0.1:00" + tcp.Number()}}, ""},
        {"a sign and a blank", {}, {{"DISPLAY", ": +" + local.Number() + ".0"}}, ""},
        {"a screen that isn't one", {}, {{"DISPLAY", local.Display() + ".x"}}, CannotOpen(local.Display() + ".x")},
        {"no screen after the dot", {}, {{"DISPLAY", local.Display() + "."}}, CannotOpen(local.Display() + ".")},
        {"two screens", {}, {{"DISPLAY", local.Display() + ".0.0"}}, CannotOpen(local.Display() + ".0.0")},
        {"no colon", {}, {{"DISPLAY", "localhost"}}, CannotOpen("localhost")},
        {"a socket path (macOS)", {}, {{"DISPLAY", "/tmp/launch-x/org.x:0"}}, CannotOpen("/tmp/launch-x/org.x:0")},
        // QT_QPA_PLATFORM: a list tried in turn, options after ':' dropped.
        {"offscreen is Qt's", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"xcb with options", {}, {{"QT_QPA_PLATFORM", "xcb:dpi=96"}}, kNoDisplay},
        // Qt reads a plugin's name in lower case.
        {"XCB is xcb", {}, {{"QT_QPA_PLATFORM", "XCB"}}, kNoDisplay},
        {"-platform Xcb is xcb", {"-platform", "Xcb"}, {}, kNoDisplay},
        {"OFFSCREEN is offscreen", {"-platform", "OFFSCREEN;xcb"}, {}, ""},
        {"Wayland is wayland", {}, {{"QT_QPA_PLATFORM", "Wayland-EGL"}, {"XDG_RUNTIME_DIR", runtime}}, noWayland},
        {"xcb with options, served", {}, {{"QT_QPA_PLATFORM", "xcb:dpi=96"}, {"DISPLAY", tcp.Display()}}, ""},
        {"xcb, then offscreen", {}, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, ""},
        {"an empty entry in the list", {}, {{"QT_QPA_PLATFORM", ";xcb;"}}, kNoDisplay},
        {"wayland, then xcb, neither there",
         {},
         {{"QT_QPA_PLATFORM", "wayland;xcb"}},
         "XDG_RUNTIME_DIR is not set for the Wayland display 'wayland-0', " + kNoDisplay},
        {"wayland-egl is Wayland", {}, {{"QT_QPA_PLATFORM", "wayland-egl"}, {"XDG_RUNTIME_DIR", runtime}}, noWayland},
        {"wayland-egl, served",
         {},
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-test"}},
         ""},
        {"a Wayland socket by its path, no XDG_RUNTIME_DIR",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", socketPath}},
         ""},
        // The session: Wayland first in a Wayland session, else xcb alone.
        {"a Wayland session, its compositor there",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-test"}},
         ""},
        {"a Wayland session without its compositor, X served",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"DISPLAY", tcp.Display()}},
         ""},
        {"a Wayland session, nothing there",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}},
         noWayland + ", " + kNoDisplay},
        // Qt tries Wayland first wherever WAYLAND_DISPLAY is set, whatever the session.
        {"WAYLAND_DISPLAY in an X11 session",
         {},
         {{"XDG_SESSION_TYPE", "x11"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-test"}},
         ""},
        {"WAYLAND_DISPLAY without a session",
         {},
         {{"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-test"}},
         ""},
        {"WAYLAND_DISPLAY without its compositor, X served",
         {},
         {{"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-none"}, {"DISPLAY", tcp.Display()}},
         ""},
        {"WAYLAND_DISPLAY, nothing there",
         {},
         {{"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-none"}},
         "cannot connect to the Wayland display 'wayland-none', " + kNoDisplay},
        {"an X11 session without WAYLAND_DISPLAY does not try Wayland",
         {},
         {{"XDG_SESSION_TYPE", "x11"}, {"XDG_RUNTIME_DIR", runtime}},
         kNoDisplay},
        {"QT_QPA_PLATFORM over the session",
         {},
         {{"XDG_SESSION_TYPE", "wayland"},
          {"QT_QPA_PLATFORM", "xcb"},
          {"XDG_RUNTIME_DIR", runtime},
          {"WAYLAND_DISPLAY", "wayland-test"}},
         kNoDisplay},
        // -platform over QT_QPA_PLATFORM and the session; the last one counts.
        {"-platform over QT_QPA_PLATFORM", {"-platform", "offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, ""},
        {"-platform xcb over QT_QPA_PLATFORM", {"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, kNoDisplay},
        {"--platform as -platform", {"--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, kNoDisplay},
        {"the last -platform", {"-platform", "offscreen", "-platform", "xcb"}, {}, kNoDisplay},
        {"the last -platform, offscreen", {"-platform", "xcb", "-platform", "offscreen"}, {}, ""},
        {"-platform over a Wayland session",
         {"-platform", "xcb"},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", "wayland-test"}},
         kNoDisplay},
        {"-platform without a value is none", {"-platform"}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"-platformtheme is not -platform", {"-platformtheme", "offscreen"}, {}, kNoDisplay},
        {"-platform after -- is no option", {"--", "-platform", "offscreen"}, {}, kNoDisplay},
        // -display over DISPLAY.
        {"-display", {"-display", tcp.Display()}, {}, ""},
        {"--display", {"--display", tcp.Display()}, {}, ""},
        {"-display over DISPLAY",
         {"-display", "unix:" + tcp.Number()},
         {{"DISPLAY", tcp.Display()}},
         CannotOpen("unix:" + tcp.Number())},
        {"the last -display", {"-display", "unix:" + tcp.Number(), "-display", tcp.Display()}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Problem(c.arguments, c.environment), c.problem);
    }
}

TEST_F(DisplayCheckTest, NamesWhatAServerThatDoesNotAcceptDid)
{
    const FakeXServer refuses(XAnswer::Refuse, false, "No protocol specified\n");
    const FakeXServer authenticate(XAnswer::Authenticate, false, "Need\tan authorisation\n");
    const FakeXServer unreasoned(XAnswer::Refuse, false, "");
    const FakeXServer closes(XAnswer::Close);
    const FakeXServer silent(XAnswer::Silent);
    const FakeXServer notX(XAnswer::NotX);
    const FakeXServer localSilent(XAnswer::Silent, true);
    const FakeXServer localCloses(XAnswer::Close, true);
    const FakeXServer stalls(XAnswer::Stall);
    const FakeXServer cutShort(XAnswer::CutShort, true);
    const std::vector<std::pair<const FakeXServer*, std::string>> cases = {
        {&refuses, "refused the connection: No protocol specified"},
        {&authenticate, "refused the connection: Need an authorisation"},
        {&unreasoned, "refused the connection"},
        {&closes, "closed the connection unanswered"},
        {&silent, "did not answer within 0.3 s"},
        {&localSilent, "did not answer within 0.3 s"},
        {&localCloses, "closed the connection unanswered"},
        {&notX, "answered with no X protocol"},
        // A success whose setup never comes in full: the X client library
        // would wait for the rest for ever.
        {&stalls, "did not answer within 0.3 s"},
        {&cutShort, "closed the connection unanswered"},
    };
    for (const auto& [server, problem] : cases) {
        SCOPED_TRACE(server->Display());
        ASSERT_TRUE(server->Listening());
        EXPECT_EQ(Problem({}, {{"DISPLAY", server->Display()}}, 300),
                  "the X display '" + server->Display() + "' " + problem);
    }
    // Every platform's reason, in the order tried.
    EXPECT_EQ(Problem({"-platform", "wayland;xcb"}, {{"DISPLAY", closes.Display()}}),
              "XDG_RUNTIME_DIR is not set for the Wayland display 'wayland-0', the X display '" + closes.Display() +
                  "' closed the connection unanswered");
}

TEST_F(DisplayCheckTest, SendsTheCookieTheXClientLibraryWould)
{
    const std::string cookie("\x01\x23\x45\x67\x89\xab\xcd\xef\x00\x11\x22\x33\x44\x55\x66\x77", 16);
    const FakeXServer tcp(XAnswer::Cookie, false, "Invalid MIT-MAGIC-COOKIE-1 key", cookie);
    const FakeXServer local(XAnswer::Cookie, true, "Invalid MIT-MAGIC-COOKIE-1 key", cookie);
    ASSERT_TRUE(tcp.Listening());
    ASSERT_TRUE(local.Listening());
    const std::string host = toolkit::testing::HostName();
    const std::string mit = "MIT-MAGIC-COOKIE-1";
    const std::string xdm = "XDM-AUTHORIZATION-1";
    const std::string wrong(16, 'w');
    using toolkit::x11::kFamilyInternet;
    using toolkit::x11::kFamilyLocal;
    using toolkit::x11::kFamilyWild;
    const std::string loopback("\x7f\0\0\x01", 4);

    struct AuthCase {
        const char* what;
        const FakeXServer* server;
        std::string file;  // the Xauthority file's bytes
        bool accepted;
    };
    const std::vector<AuthCase> cases = {
        {"the local family, this host, the number", &local,
         XauthorityEntry(kFamilyLocal, host, local.Number(), mit, cookie), true},
        {"another number", &local, XauthorityEntry(kFamilyLocal, host, tcp.Number(), mit, cookie), false},
        {"another host", &local, XauthorityEntry(kFamilyLocal, host + "x", local.Number(), mit, cookie), false},
        {"any number", &local, XauthorityEntry(kFamilyLocal, host, "", mit, cookie), true},
        {"the wild family", &local, XauthorityEntry(kFamilyWild, "", local.Number(), mit, cookie), true},
        {"the first match", &local,
         XauthorityEntry(kFamilyLocal, host, local.Number(), mit, cookie) +
             XauthorityEntry(kFamilyLocal, host, local.Number(), mit, wrong),
         true},
        {"not an earlier entry for another number", &local,
         XauthorityEntry(kFamilyLocal, host, tcp.Number(), mit, wrong) +
             XauthorityEntry(kFamilyLocal, host, local.Number(), mit, cookie),
         true},
        {"a cookie after an entry of another protocol", &local,
         XauthorityEntry(kFamilyLocal, host, local.Number(), xdm, wrong) +
             XauthorityEntry(kFamilyLocal, host, local.Number(), mit, cookie),
         true},
        // Over TCP to the loopback address the X client library looks the
        // host name up, as for the local socket.
        {"loopback TCP as the local family", &tcp, XauthorityEntry(kFamilyLocal, host, tcp.Number(), mit, cookie),
         true},
        {"loopback TCP is not the internet family", &tcp,
         XauthorityEntry(kFamilyInternet, loopback, tcp.Number(), mit, cookie), false},
        {"no file", &local, "", false},
    };
    const std::filesystem::path file = folder_ / "Xauthority";
    for (const AuthCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.file;
        const std::string named = "the X display '" + c.server->Display() + "'";
        EXPECT_EQ(Problem({}, {{"DISPLAY", c.server->Display()}, {"XAUTHORITY", file.string()}}),
                  c.accepted ? "" : named + " refused the connection: Invalid MIT-MAGIC-COOKIE-1 key");
    }

    const std::string good = XauthorityEntry(kFamilyLocal, host, local.Number(), mit, cookie);
    std::ofstream(folder_ / ".Xauthority", std::ios::binary | std::ios::trunc) << good;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << good;
    const std::string refused = "the X display '" + local.Display() +
                                "' refused the connection: Invalid MIT-MAGIC-COOKIE-1 key";
    // ~/.Xauthority when XAUTHORITY is not set; none when it is set, to a file or to nothing.
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}, {"HOME", folder_.string()}}), "");
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}, {"HOME", folder_.string()}, {"XAUTHORITY", ""}}), refused);
    EXPECT_EQ(
        Problem({},
                {{"DISPLAY", local.Display()}, {"HOME", (folder_ / "none").string()}, {"XAUTHORITY", file.string()}}),
        "");
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}}), refused);

    // A number written with a leading zero is looked up as the X client library does: by its value.
    EXPECT_EQ(Problem({}, {{"DISPLAY", ":0" + local.Number()}, {"XAUTHORITY", file.string()}}), "");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << XauthorityEntry(kFamilyLocal, host, tcp.Number(), mit, cookie);
    EXPECT_EQ(Problem({}, {{"DISPLAY", "127.0.0.1:0" + tcp.Number()}, {"XAUTHORITY", file.string()}}), "");

    // Beyond the first MiB of a long file, which the check doesn't read, a
    // cookie may stand: the refusal is no proof, Qt tries. Within it, the
    // refusal stands.
    std::string filler;
    while (filler.size() < (std::size_t{1} << 20)) filler += XauthorityEntry(kFamilyLocal, host + "x", "1", mit, wrong);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << filler + good;
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}, {"XAUTHORITY", file.string()}}), "");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << filler.substr(0, filler.size() / 2);
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}, {"XAUTHORITY", file.string()}}), refused);

    // An entry of a protocol the check can't send: the refusal is no proof, Qt tries.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << XauthorityEntry(kFamilyLocal, host, local.Number(), xdm, wrong);
    EXPECT_EQ(Problem({}, {{"DISPLAY", local.Display()}, {"XAUTHORITY", file.string()}}), "");
}

// WAYLAND_DISPLAY set empty is not "wayland-0", which it is only when unset.
TEST_F(DisplayCheckTest, AnEmptyWaylandDisplayIsNoDefaultSocket)
{
    const std::filesystem::path runtime = folder_ / "runtime-0";
    std::filesystem::create_directory(runtime);
    const ListeningSocket compositor((runtime / "wayland-0").string());
    EXPECT_EQ(Problem({"-platform", "wayland"}, {{"XDG_RUNTIME_DIR", runtime.string()}}), "");
    EXPECT_EQ(Problem({"-platform", "wayland"}, {{"XDG_RUNTIME_DIR", runtime.string()}, {"WAYLAND_DISPLAY", ""}}),
              "cannot connect to the Wayland display ''");
    EXPECT_EQ(Problem({}, {{"XDG_RUNTIME_DIR", runtime.string()}, {"WAYLAND_DISPLAY", ""}}),
              "cannot connect to the Wayland display '', " + kNoDisplay);
}

// An IPv6 address in brackets is TCP to it, as the X client library has it:
// here a socket on the IPv6 loopback address that listens and never answers.
TEST_F(DisplayCheckTest, ReachesAnIPv6AddressInBrackets)
{
    const int listener = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    int number = 160;
    for (; number < 200; ++number) {
        address.sin6_port = htons(static_cast<std::uint16_t>(6000 + number));
        if (listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
    }
    if (listener < 0 || number == 200 || ::listen(listener, 8) != 0) {
        if (listener >= 0) ::close(listener);
        GTEST_SKIP() << "no IPv6 loopback address to listen on";
    }
    for (const std::string& display :
         {"[::1]:" + std::to_string(number), "tcp/[::1]:" + std::to_string(number) + ".0"}) {
        EXPECT_EQ(Problem({}, {{"DISPLAY", display}}, 300),
                  "the X display '" + display + "' did not answer within 0.3 s");
    }
    // Brackets hold an IPv6 address, never a name.
    const std::string named = "[localhost]:" + std::to_string(number);
    EXPECT_EQ(Problem({}, {{"DISPLAY", named}}, 300), CannotOpen(named));
    ::close(listener);
}

TEST_F(DisplayCheckTest, KeepsTheAcceptedConnectionUntilReleased)
{
    const FakeXServer server(XAnswer::Accept, true);
    ASSERT_TRUE(server.Listening());
    {
        const ScopedEnvironment scoped(Environment{{"DISPLAY", server.Display()}});
        char name[] = "program";
        char* argv[] = {name, nullptr};
        ASSERT_EQ(toolkit::DisplayProblem(1, argv, 2000), "");
        ASSERT_EQ(server.Requests().size(), 1u);
        // Long enough for a close to reach the server, which it must not.
        EXPECT_FALSE(server.AwaitOpenConnections(0, 200));
        EXPECT_EQ(server.OpenConnections(), 1);
        // A second check holds its own connection instead of the first.
        ASSERT_EQ(toolkit::DisplayProblem(1, argv, 2000), "");
        EXPECT_TRUE(server.AwaitOpenConnections(1, 5000));
        EXPECT_EQ(server.Requests().size(), 2u);
    }
    toolkit::ReleaseCheckedDisplay();
    EXPECT_TRUE(server.AwaitOpenConnections(0, 5000));
    toolkit::ReleaseCheckedDisplay();  // nothing left to close
}

TEST_F(DisplayCheckTest, RequestedPlatformsAreTheOnesTried)
{
    const ScopedEnvironment scoped(Environment{{"QT_QPA_PLATFORM", "bogus:x=1;offscreen"}});
    char name[] = "program";
    char option[] = "-platform";
    char value[] = "eglfs;;xcb:dpi=96";
    char* argv[] = {name, option, value, nullptr};
    EXPECT_EQ(toolkit::RequestedPlatforms(1, argv), (std::vector<std::string>{"bogus", "offscreen"}));
    EXPECT_EQ(toolkit::RequestedPlatforms(3, argv), (std::vector<std::string>{"eglfs", "xcb"}));
}

}  // namespace
