#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client: one connection at a time,
// replies chosen by path, optionally late or without a Content-Length.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackHttpServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;         // wait this long before answering (cut short by the destructor)
        bool sendLength = true;  // false: the body ends when the connection closes
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    int requestCount() const { return requests_; }

  private:
    void Serve();
    void Answer(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace testsupport
