/*
 * Runs HTTP GETs with curl on worker tasks and delivers the outcome through a shared request
 * state. Get queues two functions: the first fills a private result by way of Fetch, or with the
 * offline error, and the second moves that result into the state and calls the callback. Fetch
 * reports its failures in the response's error text, and OnBody enforces the size limit while the
 * body streams in.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/core/WorkerTasks.h"
#include "engine/platform/Application.h"

namespace eng {

namespace {
std::atomic<bool> g_offline{false};

struct BodySink {
    std::string body;
    size_t maxBytes;
    bool overflow = false;
};

// With maxBytes 100 and 90 bytes held, a chunk of 20 is refused whole, while a chunk of 10 still
// fits.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    // Counted after decompression, so a small compressed reply cannot grow without bound.
    if (sink->body.size() + n > sink->maxBytes) {
        sink->overflow = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, n);
    return n;
}

void InitCurlOnce() {
    static std::once_flag once;
    // Get calls this before it queues the worker; otherwise curl_easy_init would do the global
    // setup itself, possibly on several workers at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Blocking; runs on a worker.
HttpResponse Fetch(const std::string& url, const HttpOptions& options) {
    HttpResponse r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "cannot start an HTTP transfer";
        return r;
    }
    BodySink sink{{}, options.maxBytes};
    char errbuf[CURL_ERROR_SIZE] = {};
    const std::string agent = Application::identity().name + "/" + Application::version();

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops early when the server announces a larger size; a body of unknown length is caught by
    // OnBody instead.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Tested before the general failure, because the stop in OnBody comes back as a plain write
    // error that would hide the real cause.
    if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the response body is larger than " + std::to_string(options.maxBytes) + " bytes";
        r.status = status;
        return r;
    }
    if (code != CURLE_OK) {
        // The buffer starts zeroed, so a first byte of zero means curl left no detailed message.
        r.error = errbuf[0] ? errbuf : curl_easy_strerror(code);
        return r;
    }
    r.status = status;
    r.body = std::move(sink.body);
    // A 404 therefore keeps its status and body but has ok false and an error text.
    r.ok = status >= 200 && status < 300;
    if (!r.ok) r.error = "HTTP status " + std::to_string(status);
    return r;
}
}  // namespace

std::shared_ptr<const HttpRequestState> Http::Get(std::string url, HttpOptions options,
                                                  Callback onDone, const Object* owner) {
    InitCurlOnce();
    auto state = std::make_shared<HttpRequestState>();
    state->url = std::move(url);
    // The worker writes only `result`; the handle is touched on the main thread alone, so the
    // game never sees a half-written response.
    auto result = std::make_shared<HttpResponse>();
    result->error = "the request did not complete";  // stays if the worker itself failed
    // Read once at the call, so a later SetOffline does not affect a request already queued.
    const bool offline = g_offline;
    WorkerTasks::Run(
        [url = state->url, options, result, offline] {
            if (offline)
                result->error = kOfflineError;
            else
                *result = Fetch(url, options);
        },
        [state, result, onDone = std::move(onDone)] {
            state->response = std::move(*result);
            // Set after the move, which overwrites the whole response including `done`, and before
            // the callback, which thus sees a finished request.
            state->response.done = true;
            if (onDone) onDone(*state);
        },
        owner);
    return state;
}

void Http::SetOffline(bool offline) { g_offline = offline; }
bool Http::offline() { return g_offline; }

}  // namespace eng
