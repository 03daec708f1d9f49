#pragma once
// One HTTP(S) GET at a time per call, done on a worker so a slow network never stalls a frame.
// The result is handed over on the main thread: until that delivery, the request reads as not
// done, however far the transfer has got. Certificates are always verified.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class Object;

struct HttpOptions {
    long timeoutMs = 10000;         // the whole transfer, connecting included
    size_t maxBytes = 1024 * 1024;  // a longer body fails the request
};

struct HttpResponse {
    bool done = false;  // the result has been delivered
    bool ok = false;    // the transfer finished and the server answered 2xx
    long status = 0;    // the HTTP status, 0 when no answer came
    std::string body;   // kept for error statuses too; empty when the transfer failed
    std::string error;  // why not ok
};

struct HttpRequestState {
    std::string url;
    HttpResponse response;
    bool isDone() const { return response.done; }
};

class Http {
  public:
    using Callback = std::function<void(const HttpRequestState&)>;
    // Starts a GET of `url` (http:// or https:// only). The handle's response is filled in on the
    // main thread, and then `onDone` (if any) is called. With an `owner`, nothing is delivered
    // once the owner is destroyed. Dropping the handle does not stop the transfer.
    static std::shared_ptr<const HttpRequestState> Get(std::string url, HttpOptions options = {},
                                                       Callback onDone = {},
                                                       const Object* owner = nullptr);

    // While offline no request leaves the machine; each one is answered, as usual on the main
    // thread in a later frame, with kOfflineError.
    static constexpr const char* kOfflineError = "this run is offline";
    static void SetOffline(bool offline);
    static bool offline();
};

}  // namespace eng
