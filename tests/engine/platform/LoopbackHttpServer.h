// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) for the HTTP client's
// tests, with a thread per connection. Each path has a canned answer; it can
// also hold a reply back (for time-outs) and send a body without a length.
// Every connection is closed after one reply.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool withLength = true;              // false: the body ends when the connection closes
        bool silent = false;                 // read the request, never answer
        std::chrono::milliseconds delay{0};  // wall time before the answer
    };

    struct Received {
        std::string method;
        std::string path;
        std::string head;  // request line and headers
        std::string body;
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return;
        }
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { run(); });
    }

    ~LoopbackHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (std::thread& t : connections_) t.join();
        ::close(listener_);
    }

    uint16_t port() const { return port_; }

    void route(const std::string& path, Route r) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(r);
    }

    std::vector<Received> received() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

    // A port on which nothing listens (bound, then closed).
    static uint16_t refusedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    // Waits up to 20 ms for `fd`; false when the server is stopping.
    bool waitReadable(int fd) {
        pollfd p{fd, POLLIN, 0};
        while (!stop_) {
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void run() {
        while (waitReadable(listener_)) {
            const int conn = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) continue;
            connections_.emplace_back([this, conn] {
                serve(conn);
                ::close(conn);
            });
        }
    }

    void serve(int conn) {
        Received req;
        if (!readRequest(conn, req)) return;
        Route r;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(req);
            const auto it = routes_.find(req.path);
            r = it != routes_.end() ? it->second : Route{404, "no such path"};
        }
        if (r.silent) {
            while (waitReadable(conn)) {
                char c;
                if (::recv(conn, &c, 1, 0) <= 0) break;  // the client gave up
            }
            return;
        }
        const auto answerAt = std::chrono::steady_clock::now() + r.delay;
        while (!stop_ && std::chrono::steady_clock::now() < answerAt)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nConnection: close\r\n";
        if (r.withLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        sendAll(conn, head + "\r\n" + r.body);
    }

    bool readRequest(int conn, Received& req) {
        std::string data;
        size_t headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (!readSome(conn, data)) return false;
        }
        req.head = data.substr(0, headEnd);
        req.method = req.head.substr(0, req.head.find(' '));
        const size_t p = req.head.find(' ') + 1;
        req.path = req.head.substr(p, req.head.find(' ', p) - p);
        const size_t cl = req.head.find("Content-Length: ");
        const size_t length = cl == std::string::npos ? 0 : std::stoul(req.head.substr(cl + 16));
        while (data.size() < headEnd + 4 + length) {
            if (!readSome(conn, data)) return false;
        }
        req.body = data.substr(headEnd + 4, length);
        return true;
    }

    bool readSome(int conn, std::string& data) {
        if (!waitReadable(conn)) return false;
        char buf[4096];
        const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
        return true;
    }

    // Gives up when the client closes early (a body cap) or the server stops.
    void sendAll(int conn, const std::string& data) {
        size_t sent = 0;
        pollfd p{conn, POLLOUT, 0};
        while (sent < data.size() && !stop_) {
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n =
                ::send(conn, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    int listener_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;  // touched by thread_ only, then joined
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<Received> received_;
};

}  // namespace engine::testing
