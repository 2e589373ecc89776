#pragma once
// A one-thread HTTP server on 127.0.0.1 with an ephemeral port, answering by path from a
// table (anything else: 404 "nope"). "/silent" is never answered; it is closed when the
// server stops. Reads are bounded by a receive time-out.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackServer {
public:
    struct Answer {
        std::string status;
        std::string body;
        bool sized = true;          // false: no Content-Length, the body runs to the close
        std::string extraHeaders;   // whole lines, each ending "\r\n"
    };

    explicit LoopbackServer(std::map<std::string, Answer> answers = {}) : answers_(std::move(answers)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(listener_, 16);
        socklen_t len = sizeof a;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        char c = 0;
        if (write(wake_[1], &c, 1) != 1) {}
        thread_.join();
        for (int fd : held_) close(fd);
        close(listener_);
        close(wake_[0]);
        close(wake_[1]);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers that need the server's own address (a redirect) are set after it starts.
    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    void Serve() {
        for (;;) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) return;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            timeval tv{5, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            Reply(fd);
        }
    }
    Answer Lookup(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = answers_.find(path);
        return it != answers_.end() ? it->second : Answer{"404 Not Found", "nope"};
    }
    void Reply(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
        if (path == "/silent") return held_.push_back(fd);
        const Answer a = Lookup(path);
        std::string reply = "HTTP/1.1 " + a.status + "\r\n" + a.extraHeaders;
        if (a.sized) reply += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n" + a.body;
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t n = send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        close(fd);
    }

    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace testsupport
