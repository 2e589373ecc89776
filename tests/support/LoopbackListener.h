#pragma once
// What the loopback test servers share: a listener on 127.0.0.1 with an ephemeral port whose
// one thread hands each accepted connection to a handler, and the table of answers by path
// (anything else: 404 "nope"). Reads are bounded by a receive time-out.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

struct LoopbackAnswer {
    std::string status;
    std::string body;
    bool sized = true;          // false: no Content-Length, the body runs to the close
    std::string extraHeaders;   // whole lines, each ending "\r\n"
};

class LoopbackAnswers {
public:
    explicit LoopbackAnswers(std::map<std::string, LoopbackAnswer> answers) : answers_(std::move(answers)) {}

    void Set(const std::string& path, LoopbackAnswer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    LoopbackAnswer Lookup(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = answers_.find(path);
        return it != answers_.end() ? it->second : LoopbackAnswer{"404 Not Found", "nope"};
    }

    // The path of a request's first line ("GET /path HTTP/1.1").
    static std::string RequestPath(const std::string& request) {
        return request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : "";
    }
    static std::string Reply(const LoopbackAnswer& a) {
        std::string reply = "HTTP/1.1 " + a.status + "\r\n" + a.extraHeaders;
        if (a.sized) reply += "Content-Length: " + std::to_string(a.body.size()) + "\r\n";
        return reply + "Connection: close\r\n\r\n" + a.body;
    }

private:
    std::mutex mutex_;
    std::map<std::string, LoopbackAnswer> answers_;
};

class LoopbackListener {
public:
    LoopbackListener() {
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
    }
    ~LoopbackListener() {
        Stop();
        close(listener_);
        close(wake_[0]);
        close(wake_[1]);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // The handler owns the connection it is given.
    void Start(std::function<void(int fd)> handler) {
        thread_ = std::thread([this, handler = std::move(handler)] { Serve(handler); });
    }
    // Servers stop before their own members go, as the handler reads them.
    void Stop() {
        if (!thread_.joinable()) return;
        char c = 0;
        if (write(wake_[1], &c, 1) != 1) {}
        thread_.join();
    }
    int port() const { return port_; }

private:
    void Serve(const std::function<void(int)>& handler) {
        for (;;) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN)) return;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            timeval tv{5, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            handler(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace testsupport
