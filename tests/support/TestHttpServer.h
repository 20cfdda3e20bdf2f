#pragma once
// A small HTTP/1.1 server on 127.0.0.1 inside the test process, on a port of its own, for the cloud
// storage's real transport. It serves the objects it is given and 404 for the rest; an object can be
// set to break off in the middle of its body, or never to be answered. One thread serves one
// connection at a time; a connection left unanswered is held open until the server stops. Every path
// asked for is recorded. Stopping wakes the thread at once.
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

class TestHttpServer {
public:
    enum class Behaviour { Serve, CloseMidBody, NeverAnswer };

    TestHttpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 16) != 0)
            return;
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (pipe(wake_) != 0) return;
        thread_ = std::thread([this] { Run(); });
    }
    ~TestHttpServer() {
        if (thread_.joinable()) {
            const char stop = 's';
            if (write(wake_[1], &stop, 1) < 0) {
            }
            thread_.join();
        }
        for (int fd : held_) close(fd);
        if (listener_ >= 0) close(listener_);
        if (wake_[0] >= 0) close(wake_[0]);
        if (wake_[1] >= 0) close(wake_[1]);
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    std::string BaseAddress() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // path as asked for, e.g. "/korvan-data/DataFileVersions.csv".
    void Put(const std::string& path, std::string body, Behaviour behaviour = Behaviour::Serve) {
        std::lock_guard lock(mutex_);
        objects_[path] = {std::move(body), behaviour};
    }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    int CountOf(const std::string& path) const {
        int n = 0;
        for (const std::string& r : Requests()) n += r == path;
        return n;
    }

private:
    struct Object {
        std::string body;
        Behaviour behaviour = Behaviour::Serve;
    };

    void Run() {
        while (true) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) Serve(client);
        }
    }

    // The request's head, read with a bound on its time; "" when none came.
    std::string ReadHead(int client) {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 5000) <= 0) return {};
            const ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0) return {};
            head.append(buffer, static_cast<size_t>(n));
        }
        return head;
    }

    static void Send(int client, const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    void Serve(int client) {
        const std::string head = ReadHead(client);
        const size_t start = head.find(' ');
        const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
        const std::string path = end == std::string::npos ? "" : head.substr(start + 1, end - start - 1);
        Object object;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(path);
            if (auto it = objects_.find(path); it != objects_.end()) {
                object = it->second;
                found = true;
            }
        }
        if (found && object.behaviour == Behaviour::NeverAnswer) {
            held_.push_back(client);
            return;
        }
        if (!found) {
            Send(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nNot found");
        } else {
            const std::string header = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " +
                                       std::to_string(object.body.size()) + "\r\nConnection: close\r\n\r\n";
            const bool cut = object.behaviour == Behaviour::CloseMidBody;
            Send(client, header + (cut ? object.body.substr(0, object.body.size() / 2) : object.body));
        }
        shutdown(client, SHUT_RDWR);
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::vector<int> held_;  // server thread only until it ends
    mutable std::mutex mutex_;
    std::map<std::string, Object> objects_;
    std::vector<std::string> requests_;
};

}  // namespace testsupport
