/*
 * Records each vibration request and, on Android, passes it through the bridge: player class, then
 * its current activity, then the vibrator service, then the call itself. Each step needs the
 * object from the step before, and a missing one is thrown as an error that Vibrate catches and
 * logs. The request list, the bridge and the player class are shared by the whole process until
 * Reset.
 */
#include "engine/platform/Vibrator.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace eng {

namespace {

std::vector<Vibrator::Request> g_requests;
std::shared_ptr<PlatformBridge> g_bridge;
std::string g_playerClass;  // empty: the product's

// Looked up for each delivery, so an identity set after start-up still counts while no class name
// has been set here.
std::string PlayerClass() {
    return g_playerClass.empty() ? Application::identity().playerActivityClass : g_playerClass;
}

// Gives a platform object back when it goes out of scope, also when a later call threw.
class Held {
  public:
    Held(PlatformBridge& bridge, PlatformBridge::Handle h) : bridge_(bridge), h_(h) {}
    ~Held() {
        if (!h_) return;
        // A destructor is noexcept by default, so an exception leaving it would end the program,
        // even more surely while another one is unwinding.
        try {
            bridge_.Release(h_);
        } catch (const std::exception& e) {
            Debug::LogWarning(std::string("Vibrator: releasing a platform object failed: ") +
                              e.what());
        }
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    PlatformBridge::Handle get() const { return h_; }

  private:
    PlatformBridge& bridge_;
    PlatformBridge::Handle h_;
};

bool Deliver(PlatformBridge& bridge, const Vibrator::Request& r) {
    const std::string playerClass = PlayerClass();
    // The holders are destroyed in reverse order: vibrator, activity, class. A throw halfway
    // releases just those acquired so far.
    Held player(bridge, bridge.AcquireClass(playerClass));
    if (!player.get()) throw std::runtime_error("no class " + playerClass);
    Held activity(bridge, bridge.GetStaticObject(player.get(), "currentActivity"));
    if (!activity.get()) throw std::runtime_error("no current activity");
    Held vibrator(bridge,
                  bridge.CallObject(activity.get(), "getSystemService", {std::string("vibrator")}));
    if (!vibrator.get()) throw std::runtime_error("no vibrator service");
    bridge.Call(vibrator.get(), "vibrate", {r.pattern, int32_t{r.repeat}});
    return true;
}

}  // namespace

void Vibrator::Vibrate(std::vector<int64_t> pattern, int repeat) {
    // Recorded before any check, so requests() also lists pulses that were skipped or failed;
    // their delivered flag stays false and pulseCount leaves them out.
    g_requests.push_back({std::move(pattern), repeat, false});
    if (Application::platform() != RuntimePlatform::Android) return;
    if (!g_bridge) {
        Debug::LogWarning("Vibrator: no platform bridge, the pulse is skipped.");
        return;
    }
    try {
        g_requests.back().delivered = Deliver(*g_bridge, g_requests.back());
    } catch (const std::exception& e) {
        Debug::LogWarning(std::string("Vibrator: the pulse failed: ") + e.what());
    }
}

const std::vector<Vibrator::Request>& Vibrator::requests() { return g_requests; }

int Vibrator::pulseCount() {
    int n = 0;
    for (const auto& r : g_requests) n += r.delivered ? 1 : 0;
    return n;
}

void Vibrator::SetBridge(std::shared_ptr<PlatformBridge> bridge) { g_bridge = std::move(bridge); }

void Vibrator::SetPlayerClass(std::string className) { g_playerClass = std::move(className); }

void Vibrator::Reset() {
    g_requests.clear();
    g_bridge.reset();
    g_playerClass.clear();
}

}  // namespace eng
