#pragma once
// X servers for tests of the display check: each listens on a display number
// of its own (TCP on 127.0.0.1, port 6000 + number, or the abstract local
// socket "@/tmp/.X11-unix/X<number>", so no file is made in the shared
// /tmp/.X11-unix) and answers every connection setup in one way.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toolkit::testing {

enum class XAnswer {
    Accept,        // status 1 (success), then the connection stays open
    Refuse,        // status 0 (failed) with the reason, then closes
    Authenticate,  // status 2 (authenticate) with the reason, then closes
    Close,         // closes the connection at once, unanswered
    Silent,        // takes the connection and never answers
    NotX,          // answers with bytes of no X protocol (an HTTP line)
    Cookie,        // Accept when the request has the cookie, else Refuse
    Stall,         // status 1 for a setup of 8 more bytes, sends 4 of them, then nothing more
    CutShort,      // status 1 for a setup of 8 more bytes, sends 4 of them, then closes
};

class FakeXServer {
public:
    // reason: the text of a refusal; cookie: the MIT-MAGIC-COOKIE-1 data
    // XAnswer::Cookie wants.
    explicit FakeXServer(XAnswer answer, bool local = false, std::string reason = "No protocol specified\n",
                         std::string cookie = {});
    FakeXServer(const FakeXServer&) = delete;
    FakeXServer& operator=(const FakeXServer&) = delete;
    ~FakeXServer();

    // "127.0.0.1:<number>" for TCP, ":<number>" for the local socket.
    const std::string& Display() const { return display_; }
    const std::string& Number() const { return number_; }
    bool Listening() const { return listener_ >= 0; }

    // The setup requests received so far, as sent.
    std::vector<std::string> Requests() const;
    // How many accepted connections are open now (the client has not closed them).
    int OpenConnections() const;
    // Waits up to timeoutMs until OpenConnections() is count; false when it isn't by then.
    bool AwaitOpenConnections(int count, int timeoutMs) const;

private:
    struct Client {
        int socket;
        std::string request;
        bool answered = false;
    };
    void Serve();
    void Answer(Client& client);

    XAnswer answer_;
    std::string reason_;
    std::string cookie_;
    std::string display_;
    std::string number_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    int open_ = 0;
    std::thread thread_;
};

// The bytes of an Xauthority entry (family, address, display number, protocol, data).
std::string XauthorityEntry(unsigned family, const std::string& address, const std::string& number,
                            const std::string& name, const std::string& data);

// This machine's host name, as Xauthority entries of the local family name it.
std::string HostName();

}  // namespace toolkit::testing
