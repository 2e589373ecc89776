#pragma once
// A one-thread HTTP server on 127.0.0.1 with an ephemeral port, answering by path from a
// table (anything else: 404 "nope"). "/silent" is never answered; it is closed when the
// server stops. Reads are bounded by a receive time-out.
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "LoopbackListener.h"

namespace testsupport {

class LoopbackServer {
public:
    using Answer = LoopbackAnswer;

    explicit LoopbackServer(std::map<std::string, Answer> answers = {}) : answers_(std::move(answers)) {
        listener_.Start([this](int fd) { Reply(fd); });
    }
    ~LoopbackServer() {
        listener_.Stop();
        for (int fd : held_) close(fd);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers that need the server's own address (a redirect) are set after it starts.
    void Set(const std::string& path, Answer answer) { answers_.Set(path, std::move(answer)); }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + path; }
    int port() const { return listener_.port(); }

private:
    void Reply(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        const std::string path = LoopbackAnswers::RequestPath(request);
        if (path == "/silent") return held_.push_back(fd);
        const std::string reply = LoopbackAnswers::Reply(answers_.Lookup(path));
        for (size_t sent = 0; sent < reply.size();) {
            ssize_t n = send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        close(fd);
    }

    LoopbackAnswers answers_;
    std::vector<int> held_;
    LoopbackListener listener_;  // last: its thread stops before the members it reads go
};

}  // namespace testsupport
