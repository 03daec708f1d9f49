/*
 * Holds process-wide state that is read and set through static methods. Single values are atomics,
 * while the identity and the URL state each sit behind a mutex of their own. Getters return
 * copies, so no caller keeps a reference into guarded data. Each value is consistent by itself,
 * but nothing ties several reads together.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <mutex>

#ifndef RESTAURANT_VERSION
// Used when the build defines no version.
#define RESTAURANT_VERSION "0.0.0"
#endif

namespace eng {

namespace {
// Scalars are atomic because workers (an HTTP request, a crash report) may read them.
std::atomic<int> g_targetFrameRate{-1};
std::atomic<RuntimePlatform> g_platform{RuntimePlatform::Headless};
std::atomic<NetworkReachability> g_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
std::atomic<int> g_gcCount{0};
std::atomic<bool> g_debugTools{false};

// Read by workers too (the HTTP user agent); made at first use, whenever that is.
std::mutex g_identityMutex;
// Callers hold g_identityMutex: the static's construction is thread-safe by itself, later reads
// and writes of it are not.
ProductIdentity& Identity() {
    static ProductIdentity identity;
    return identity;
}

std::mutex g_urlMutex;
std::function<void(const std::string&)> g_openURL;
std::string g_lastURL;
int g_urlCount = 0;
}  // namespace

ProductIdentity Application::identity() {
    std::lock_guard lock(g_identityMutex);
    return Identity();
}

void Application::SetIdentity(ProductIdentity identity) {
    std::lock_guard lock(g_identityMutex);
    Identity() = std::move(identity);
}

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }

std::string Application::version() { return RESTAURANT_VERSION; }

RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform p) { g_platform = p; }

bool Application::debugTools() { return g_debugTools; }
void Application::SetDebugTools(bool on) { g_debugTools = on; }

NetworkReachability Application::internetReachability() { return g_reachability; }
void Application::SetInternetReachability(NetworkReachability r) { g_reachability = r; }

// Records and counts the URL even when no hook is set; an empty one is ignored entirely.
void Application::OpenURL(std::string_view url) {
    if (url.empty()) return;
    std::function<void(const std::string&)> hook;
    std::string copy(url);
    {
        std::lock_guard lock(g_urlMutex);
        g_lastURL = copy;
        ++g_urlCount;
        // Copied under the lock so a SetOpenURLHook on another thread can't replace it during the
        // call.
        hook = g_openURL;
    }
    // Outside the lock: the opener may take a while or ask for the last url itself.
    if (hook) hook(copy);
}

void Application::SetOpenURLHook(std::function<void(const std::string&)> hook) {
    std::lock_guard lock(g_urlMutex);
    g_openURL = std::move(hook);
}

std::string Application::lastOpenedURL() {
    std::lock_guard lock(g_urlMutex);
    return g_lastURL;
}

int Application::openURLCount() {
    std::lock_guard lock(g_urlMutex);
    return g_urlCount;
}

// Frees nothing; the call is just counted.
void Application::CollectGarbage() { ++g_gcCount; }
int Application::collectGarbageCount() { return g_gcCount; }

// Leaves the identity as it is. The atomics are stored one by one, so a concurrent reader may see
// some reset and others not.
void Application::Reset() {
    g_targetFrameRate = -1;
    g_platform = RuntimePlatform::Headless;
    g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    g_gcCount = 0;
    g_debugTools = false;
    std::lock_guard lock(g_urlMutex);
    g_openURL = nullptr;
    g_lastURL.clear();
    g_urlCount = 0;
}

}  // namespace eng
