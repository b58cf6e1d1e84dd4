// Whether a dialog program has a display to show its windows on, found
// before the QApplication is built: QGuiApplication ends the process with
// abort() when no platform plugin starts, which leaves a core dump and no
// word a user can act on, and the X client library waits without end for a
// server that takes the connection and never answers.
//
// The platforms are taken as Qt 6 takes them: the last -platform argument,
// else QT_QPA_PLATFORM (a list separated by ';', tried in turn), else xcb,
// with Wayland first where WAYLAND_DISPLAY is set or in a Wayland session. An X display counts as there when
// its server (the local socket of the display number, or TCP port 6000 +
// number on a named host) accepts the program as a client: the check makes
// the connection setup of the X protocol itself, with the authorisation the
// X client library would send, within a time limit, and names the server's
// reason when it refuses. The accepted connection stays open until the
// Application has its own (ReleaseCheckedDisplay), so that the server never
// sees its last client go between the two, which would reset it (or end it,
// under -terminate). A Wayland display counts as there when the
// compositor's socket takes a connection. Other platforms (offscreen,
// minimal, eglfs, vnc, ...) are left to Qt; the Application turns a platform
// that does not start into the same line.
#include "toolkit/qt/DisplayCheck.h"

#include "toolkit/x11/XSetup.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The value of the last "-name value" (or "--name value") argument; empty
// when there is none. The command line has been read by then, so a Qt
// option's value is the next argument.
std::string LastOptionValue(int argc, char** argv, std::string_view name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view word = argv[i];
        if (word == "--") {
            break;
        }
        if (word.substr(0, 2) == "--") {
            word.remove_prefix(1);
        }
        if (word.size() == name.size() + 1 && word[0] == '-' && word.substr(1) == name) {
            value = argv[++i];
        }
    }
    return value;
}

// Platform names without their ":options", in the order Qt tries them, in
// lower case as Qt reads them.
std::vector<std::string> Platforms(int argc, char** argv)
{
    std::string list = LastOptionValue(argc, argv, "platform");
    if (list.empty()) {
        list = Environment("QT_QPA_PLATFORM");
    }
    if (list.empty()) {
        // Qt 6 puts Wayland first where WAYLAND_DISPLAY is set at all (even
        // empty, even in an X11 session) or the session is Wayland's.
        const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr || Environment("XDG_SESSION_TYPE") == "wayland";
        list = wayland ? "wayland;xcb" : "xcb";
    }
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, end - start);
        // Qt takes a plugin's name in lower case ("XCB" is xcb).
        std::string name = entry.substr(0, entry.find(':'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        if (!name.empty()) {
            names.push_back(name);
        }
        start = end + 1;
    }
    return names;
}

// Now on CLOCK_MONOTONIC, ms.
long long NowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Milliseconds left until deadline (a NowMs time); 0 once it has passed.
int Remaining(long long deadline) { return static_cast<int>(std::clamp(deadline - NowMs(), 0LL, 1LL << 30)); }

// Waits for events on socket until deadline; false when they did not come.
bool Await(int socket, short events, long long deadline)
{
    for (;;) {
        pollfd wait{socket, events, 0};
        const int ready = ::poll(&wait, 1, Remaining(deadline));
        if (ready >= 0 || errno != EINTR) {
            return ready == 1;
        }
    }
}

// A connected stream socket of family at address, or -1 when none was
// connected by deadline (a local socket connects at once or not at all).
int Connect(int family, const sockaddr* address, socklen_t length, long long deadline)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    bool connected = ::connect(socket, address, length) == 0;
    if (!connected && errno == EINPROGRESS) {
        int error = 0;
        socklen_t size = sizeof error;
        connected = Await(socket, POLLOUT, deadline) &&
                    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    if (!connected) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// A local socket by path; abstract (Linux) when the path starts with '\0'.
int ConnectLocally(const std::string& path, long long deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return -1;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                               (path[0] == '\0' ? 0 : 1));
    return Connect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, deadline);
}

int ConnectOverTcp(const std::string& host, int port, long long deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    std::string name = host;
    // An IPv6 address in brackets ("[::1]:0"), as the X client library takes it.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
        hints.ai_family = AF_INET6;
        hints.ai_flags = AI_NUMERICHOST;
    }
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int socket = -1;
    for (const addrinfo* a = found; a != nullptr && socket < 0; a = a->ai_next) {
        socket = Connect(a->ai_family, a->ai_addr, a->ai_addrlen, deadline);
    }
    ::freeaddrinfo(found);
    return socket;
}

// The parts of an X display name ([protocol/][host]:number[.screen]).
struct XDisplay {
    bool local = false;  // the local socket, not TCP
    bool orTcp = false;  // local, and TCP to localhost when the local socket can't be reached
    std::string host;    // for TCP; "localhost" when none was named
    std::string number;  // the display number's digits
};

// The decimal number that field is as strtoul reads it whole (blanks and a
// '+' sign before the digits), without leading zeros; nullopt when it has no
// digits or anything else.
std::optional<std::string> DecimalDigits(std::string_view field)
{
    field.remove_prefix(std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size()));
    if (field.starts_with('+')) {
        field.remove_prefix(1);
    }
    if (field.empty() || field.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    field.remove_prefix(std::min(field.find_first_not_of('0'), field.size() - 1));
    return std::string(field);
}

// The display's parts as libxcb reads them: a local socket for no host or
// "unix" (for no host and no protocol, TCP to localhost after it), TCP port
// 6000 + number otherwise; nullopt for a name it can't read.
std::optional<XDisplay> ParseXDisplay(std::string display)
{
    if (display.empty() || display[0] == '/') {
        return std::nullopt;  // a socket path is macOS's (launchd) form, which libxcb takes only there
    }
    std::string protocol;
    const std::size_t slash = display.find('/');
    if (slash != std::string::npos) {
        protocol = display.substr(0, slash);
        display.erase(0, slash + 1);
    }
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    XDisplay parts;
    parts.host = display.substr(0, colon);
    // The number and the screen as strtoul reads them (blanks and a '+' before
    // the digits, leading zeros): ":057" is display 57, whose socket is X57
    // and whose Xauthority entries name "57".
    const std::string_view rest = std::string_view(display).substr(colon + 1);
    const std::size_t dot = rest.find('.');
    const std::optional<std::string> number = DecimalDigits(rest.substr(0, dot));
    if (!number || number->size() > 5 || (dot != std::string_view::npos && !DecimalDigits(rest.substr(dot + 1)))) {
        return std::nullopt;
    }
    parts.number = *number;
    parts.local = (parts.host.empty() || parts.host == "unix") && protocol != "tcp" && protocol != "inet" &&
                  protocol != "inet6";
    // Neither a host nor a protocol named (":0"): the X client library tries
    // TCP to localhost when the local socket fails.
    parts.orTcp = parts.host.empty() && slash == std::string::npos;
    if (parts.host.empty()) {
        parts.host = "localhost";
    }
    return parts;
}

// The family and address of the connection as libxcb names it to libXau: the
// host name for a local socket and the loopback address, the peer's address
// otherwise.
std::pair<unsigned, std::string> AuthorisationAddress(int socket)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    unsigned family = x11::kFamilyLocal;
    std::string address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0) {
        if (peer.ss_family == AF_INET6) {
            const in6_addr& a = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
            if (IN6_IS_ADDR_V4MAPPED(&a)) {
                address.assign(reinterpret_cast<const char*>(a.s6_addr) + 12, 4);
            } else if (!IN6_IS_ADDR_LOOPBACK(&a)) {
                return {x11::kFamilyInternet6, std::string(reinterpret_cast<const char*>(a.s6_addr), 16)};
            }
        } else if (peer.ss_family == AF_INET) {
            address.assign(reinterpret_cast<const char*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr), 4);
        }
        if (address.size() == 4 && address != std::string("\x7f\0\0\x01", 4)) {
            family = x11::kFamilyInternet;
        }
    }
    if (family == x11::kFamilyLocal) {
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) != 0) {
            return {x11::kFamilyLocal, std::string()};
        }
        address = host;
    }
    return {family, address};
}

// The most of an Xauthority file the check reads, bytes.
constexpr std::size_t kLongestXauthority = std::size_t{1} << 20;

// The text of the Xauthority file libXau reads: XAUTHORITY's, else
// ~/.Xauthority; empty when there is none. At most kLongestXauthority bytes
// of it (cut: more followed, which libXau reads on).
std::string XauthorityFile(bool& cut)
{
    cut = false;
    std::string path = Environment("XAUTHORITY");
    if (std::getenv("XAUTHORITY") == nullptr) {
        const std::string home = Environment("HOME");
        if (home.empty()) {
            return {};
        }
        path = home + "/.Xauthority";
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {};
    }
    std::string text;
    char chunk[4096];
    for (ssize_t got = 0; (got = ::read(file, chunk, sizeof chunk)) > 0;) {
        if (text.size() + static_cast<std::size_t>(got) > kLongestXauthority) {
            cut = true;
            break;
        }
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(file);
    return text;
}

// Sends all of bytes by deadline; false when the connection or the time
// (timedOut) ended first.
bool SendAll(int socket, const std::string& bytes, long long deadline, bool& timedOut)
{
    std::size_t sent = 0;
    timedOut = false;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        } else if (errno == EAGAIN && !Await(socket, POLLOUT, deadline)) {
            timedOut = true;
            return false;
        }
    }
    return true;
}

// Reads up to size bytes into buffer by deadline; how many came (fewer: the
// peer closed the connection, or the time ran out: timedOut).
std::size_t Receive(int socket, unsigned char* buffer, std::size_t size, long long deadline, bool& timedOut)
{
    std::size_t got = 0;
    timedOut = false;
    while (got < size) {
        const ssize_t n = ::recv(socket, buffer + got, size - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            break;
        } else if (errno == EAGAIN && !Await(socket, POLLIN, deadline)) {
            timedOut = true;
            break;
        }
    }
    return got;
}

// The connection held open from a successful setup until the Application's
// own X connection is made (ReleaseCheckedDisplay): an X server resets itself,
// or ends (-terminate), when its last client goes, and the check's connection
// would otherwise be that client.
int heldConnection = -1;

// Empty when the X server of display accepts the program as a client by
// deadline (the connection setup with the authorisation the X client library
// would send); otherwise what is wrong. The accepted connection is kept open
// (heldConnection).
std::string SetUpX11(const std::string& display, long long deadline, int timeLimitMs)
{
    const std::optional<XDisplay> parts = ParseXDisplay(display);
    int socket = -1;
    if (parts && parts->local) {
        const std::string path = "/tmp/.X11-unix/X" + parts->number;
        socket = ConnectLocally(std::string(1, '\0') + path, deadline);
        if (socket < 0) {
            socket = ConnectLocally(path, deadline);
        }
    }
    if (parts && (!parts->local || (socket < 0 && parts->orTcp))) {
        socket = ConnectOverTcp(parts->host, 6000 + std::atoi(parts->number.c_str()), deadline);
    }
    const std::string named = "the X display '" + display + "'";
    if (socket < 0) {
        return "cannot open " + named;
    }
    const auto [family, address] = AuthorisationAddress(socket);
    bool cut = false;
    const std::string file = XauthorityFile(cut);
    const x11::Authorisation authorisation = x11::FindAuthorisation(file, family, address, parts->number);
    unsigned char header[x11::kReplyHeaderSize];
    unsigned char reason[256];
    bool timedOut = false;
    std::string problem;
    const auto unanswered = [&] {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", timeLimitMs / 1000.0);
        return named +
               (timedOut ? " did not answer within " + std::string(limit) + " s" : " closed the connection unanswered");
    };
    // A server that closes at once may do so before the request is sent
    // (EPIPE) or after it: either way it closed the connection unanswered.
    if (!SendAll(socket, x11::SetupRequest(authorisation), deadline, timedOut)) {
        problem = unanswered();
    } else if (Receive(socket, header, sizeof header, deadline, timedOut) < sizeof header) {
        problem = unanswered();
    } else if (const x11::ReplyHeader reply = x11::ReadReplyHeader(header);
               reply.kind == x11::ReplyHeader::Kind::Accepted) {
        // The setup has been answered once all of it has come: the X client
        // library waits for the rest without a time limit.
        std::vector<unsigned char> rest(reply.length);
        if (Receive(socket, rest.data(), rest.size(), deadline, timedOut) < rest.size()) {
            problem = unanswered();
        } else {
            ReleaseCheckedDisplay();
            heldConnection = socket;
            return {};
        }
    } else if (reply.kind == x11::ReplyHeader::Kind::Refused) {
        const std::size_t got = Receive(socket, reason, std::min(reply.length, sizeof reason), deadline, timedOut);
        const std::string text = x11::PrintableReason(std::string_view(reinterpret_cast<const char*>(reason), got));
        // An authorisation of a protocol the check can't send, or one in the
        // part of a long file the check didn't read, is Qt's to try.
        if (!authorisation.otherProtocol && !cut) {
            problem = named + " refused the connection" + (text.empty() ? "" : ": " + text);
        }
    } else {
        problem = named + " answered with no X protocol";
    }
    ::close(socket);
    return problem;
}

// Empty when the X display's server takes the program as a client;
// otherwise what is missing or wrong.
std::string TryX11(const std::string& display, long long deadline, int timeLimitMs)
{
    if (display.empty()) {
        return "DISPLAY is not set";
    }
    return SetUpX11(display, deadline, timeLimitMs);
}

// Empty when the Wayland compositor's socket takes a connection; otherwise
// what is missing. A relative name lies in XDG_RUNTIME_DIR, as libwayland has it.
std::string TryWayland(long long deadline)
{
    // As libwayland has it: "wayland-0" only when WAYLAND_DISPLAY is unset;
    // set empty, it names the runtime folder itself, which is no socket.
    const std::string name = std::getenv("WAYLAND_DISPLAY") == nullptr ? "wayland-0" : Environment("WAYLAND_DISPLAY");
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return "XDG_RUNTIME_DIR is not set for the Wayland display '" + name + "'";
        }
        path = runtime + "/" + name;
    }
    const int socket = ConnectLocally(path, deadline);
    if (socket < 0) {
        return "cannot connect to the Wayland display '" + name + "'";
    }
    ::close(socket);
    return {};
}

}  // namespace

std::vector<std::string> RequestedPlatforms(int argc, char** argv) { return Platforms(argc, argv); }

std::string DisplayProblem(int argc, char** argv, int timeLimitMs)
{
    const long long deadline = NowMs() + timeLimitMs;
    std::string missing;
    for (const std::string& platform : Platforms(argc, argv)) {
        std::string reason;
        if (platform == "xcb") {
            std::string display = LastOptionValue(argc, argv, "display");
            reason = TryX11(display.empty() ? Environment("DISPLAY") : display, deadline, timeLimitMs);
        } else if (platform.rfind("wayland", 0) == 0) {
            reason = TryWayland(deadline);
        }
        if (reason.empty()) {
            return {};
        }
        missing += (missing.empty() ? "" : ", ") + reason;
    }
    return missing;  // empty: no platform named, Qt's own default decides
}

void ReleaseCheckedDisplay()
{
    if (heldConnection >= 0) {
        ::close(heldConnection);
        heldConnection = -1;
    }
}

void ReportMissingDisplay(const std::string& name, const std::string& problem)
{
    std::fprintf(stderr,
                 "%s: no display to show the window on: %s (set DISPLAY, or start it with -platform offscreen)\n",
                 name.c_str(), problem.c_str());
}

// The name the program's lines begin with, as RefuseWithoutDisplay was given it.
std::string& CheckedName()
{
    static std::string name;
    return name;
}

std::string ProgramNameForDisplay(const std::string& fallback)
{
    return CheckedName().empty() ? fallback : CheckedName();
}

std::optional<int> RefuseWithoutDisplay(int argc, char** argv, const std::string& name)
{
    CheckedName() = name;
    const std::string problem = DisplayProblem(argc, argv, kDisplayTimeLimitMs);
    if (problem.empty()) {
        return std::nullopt;
    }
    ReportMissingDisplay(name, problem);
    return 1;
}

}  // namespace toolkit
