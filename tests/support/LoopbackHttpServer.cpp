/*
 * Runs a small HTTP server on its own thread so that client tests can talk to a real socket. The
 * constructor binds a port and starts Serve, which accepts one connection, lets Answer read the
 * request and send the handler's reply, then closes it before taking the next. The handler
 * therefore runs on the server thread, not the test's. The destructor raises stop_, wakes a
 * delayed reply and joins the thread.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

namespace {
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a send to a closed connection return an error; otherwise SIGPIPE
        // could end the whole test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (a timeout test); nothing to do
        sent += static_cast<size_t>(n);
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;  // any free port
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    // getsockname replaced the zero port in addr with the one the kernel picked, in network byte
    // order.
    port_ = ntohs(addr.sin_port);
    // Started last, because Serve uses listenFd_ at once and a throw above must not leave a
    // running thread behind.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // stop_ is atomic, yet it is set under the mutex so that the change cannot fall between
        // Answer's check of it and its wait, which would lose the wake-up and sit out the full
        // delay.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Joined before the close, so Serve never polls a descriptor that is already closed.
    thread_.join();
    ::close(listenFd_);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit is what lets the loop notice stop_ when no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        Answer(fd);
        ::close(fd);
    }
}

void LoopbackHttpServer::Answer(int fd) {
    std::string request;
    char buf[4096];
    // Read the head only; a GET has no body. Bounded so a stuck client cannot hold the thread.
    for (int waits = 0; request.find("\r\n\r\n") == std::string::npos && waits < 100;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) {
            if (stop_) return;
            // Only idle polls count, and arriving data does not reset them: 100 waits of 20 ms
            // give about two seconds of silence in total.
            ++waits;
            continue;
        }
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
        if (request.size() > 64 * 1024) return;
    }
    const size_t start = request.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the handler gets the two characters from
    // 4, "/a".
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    if (end == std::string::npos) return;
    // Counted before the delay, so a request whose client times out still counts.
    ++requests_;
    Reply reply = handler_(request.substr(start + 1, end - start - 1));

    if (reply.delayMs > 0) {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::milliseconds(reply.delayMs),
                       [this] { return stop_.load(); });
        if (stop_) return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (reply.sendLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    SendAll(fd, head + "\r\n" + reply.body);
}

}  // namespace testsupport
