#include "toolkit/testing/FakeXServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace toolkit::testing {

namespace {

// A listening socket on the first display number from `first` that is free;
// -1 when none of 400 is.
int Listen(bool local, int first, std::string& number)
{
    for (int n = first; n < first + 400; ++n) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
            continue;  // an X server of this machine has that number
        }
        const int socket = ::socket(local ? AF_UNIX : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        bool bound = false;
        if (local) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string path = std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(n);
            std::memcpy(address.sun_path, path.data(), path.size());
            bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address),
                           static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size())) == 0;
        } else {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
        if (bound && ::listen(socket, 8) == 0) {
            number = std::to_string(n);
            return socket;
        }
        ::close(socket);
    }
    return -1;
}

std::string Padded(const std::string& text) { return text + std::string((4 - text.size() % 4) % 4, '\0'); }

std::string Card16(std::size_t value)
{
    return {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}

// The length of a whole setup request (least significant byte first) from its
// first 12 bytes.
std::size_t RequestLength(const std::string& head)
{
    const auto card16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(head[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(head[at + 1])) << 8;
    };
    return 12 + Padded(std::string(card16(6), 'x')).size() + Padded(std::string(card16(8), 'x')).size();
}

}  // namespace

FakeXServer::FakeXServer(XAnswer answer, bool local, std::string reason, std::string cookie)
    : answer_(answer), reason_(std::move(reason)), cookie_(std::move(cookie))
{
    // TCP numbers from 140, local ones from 540: no X server of the machine
    // is likely there, and the two kinds never share a number.
    listener_ = Listen(local, local ? 540 : 140, number_);
    display_ = (local ? ":" : "127.0.0.1:") + number_;
    if (listener_ >= 0 && ::pipe2(stop_, O_CLOEXEC) == 0) {
        thread_ = std::thread([this] { Serve(); });
    }
}

FakeXServer::~FakeXServer()
{
    if (thread_.joinable()) {
        const char stop = 's';
        (void)!::write(stop_[1], &stop, 1);
        thread_.join();
    }
    for (const int fd : {stop_[0], stop_[1], listener_}) {
        if (fd >= 0) ::close(fd);
    }
}

std::vector<std::string> FakeXServer::Requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

int FakeXServer::OpenConnections() const
{
    const std::lock_guard lock(mutex_);
    return open_;
}

bool FakeXServer::AwaitOpenConnections(int count, int timeoutMs) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (OpenConnections() != count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void FakeXServer::Serve()
{
    std::vector<Client> clients;
    for (;;) {
        std::vector<pollfd> waits{{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Client& client : clients) waits.push_back({client.socket, POLLIN, 0});
        if (::poll(waits.data(), waits.size(), -1) < 0) continue;
        if (waits[0].revents != 0) break;
        for (std::size_t k = clients.size(); k-- > 0;) {
            if (waits[k + 2].revents == 0) continue;
            Client& client = clients[k];
            char bytes[512];
            const ssize_t got = ::recv(client.socket, bytes, sizeof bytes, 0);
            if (got <= 0) {  // the client closed it
                ::close(client.socket);
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(k));
                const std::lock_guard lock(mutex_);
                --open_;
                continue;
            }
            client.request.append(bytes, static_cast<std::size_t>(got));
            if (!client.answered && client.request.size() >= 12 &&
                client.request.size() >= RequestLength(client.request)) {
                client.answered = true;
                {
                    const std::lock_guard lock(mutex_);
                    requests_.push_back(client.request);
                }
                Answer(client);
            }
            if (client.socket < 0) {
                clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(k));
                const std::lock_guard lock(mutex_);
                --open_;
            }
        }
        if (waits[1].revents != 0) {
            const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0) continue;
            {
                const std::lock_guard lock(mutex_);
                ++open_;
            }
            if (answer_ == XAnswer::Close) {
                ::close(socket);
                const std::lock_guard lock(mutex_);
                --open_;
                continue;
            }
            clients.push_back({socket, {}, false});
        }
    }
    for (const Client& client : clients) ::close(client.socket);
}

void FakeXServer::Answer(Client& client)
{
    XAnswer answer = answer_;
    if (answer == XAnswer::Cookie) {
        const std::string expected = Padded("MIT-MAGIC-COOKIE-1") + Padded(cookie_);
        const bool has = client.request.size() == 12 + expected.size() && client.request.substr(12) == expected &&
                         client.request.substr(6, 4) == Card16(18) + Card16(cookie_.size());
        answer = has ? XAnswer::Accept : XAnswer::Refuse;
    }
    std::string reply;
    switch (answer) {
    case XAnswer::Accept: reply = std::string{'\1', '\0'} + Card16(11) + Card16(0) + Card16(0); break;
    case XAnswer::Refuse:
        reply = std::string{'\0', static_cast<char>(reason_.size())} + Card16(11) + Card16(0) +
                Card16(Padded(reason_).size() / 4) + Padded(reason_);
        break;
    case XAnswer::Authenticate:
        reply = std::string{'\2', '\0', '\0', '\0', '\0', '\0'} + Card16(Padded(reason_).size() / 4) + Padded(reason_);
        break;
    case XAnswer::NotX: reply = "HTTP/1.1 400 Bad Request\r\n\r\n"; break;
    case XAnswer::Stall:
    case XAnswer::CutShort:
        reply = std::string{'\1', '\0'} + Card16(11) + Card16(0) + Card16(2) + std::string(4, '\0');
        break;
    case XAnswer::Silent:
    case XAnswer::Close:
    case XAnswer::Cookie: return;
    }
    (void)!::send(client.socket, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (answer != XAnswer::Accept && answer != XAnswer::Stall) {
        ::close(client.socket);
        client.socket = -1;
    }
}

std::string XauthorityEntry(unsigned family, const std::string& address, const std::string& number,
                            const std::string& name, const std::string& data)
{
    const auto counted = [](const std::string& text) {
        return std::string{static_cast<char>((text.size() >> 8) & 0xff), static_cast<char>(text.size() & 0xff)} + text;
    };
    return std::string{static_cast<char>((family >> 8) & 0xff), static_cast<char>(family & 0xff)} + counted(address) +
           counted(number) + counted(name) + counted(data);
}

std::string HostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

}  // namespace toolkit::testing
