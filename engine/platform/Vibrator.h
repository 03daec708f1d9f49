#pragma once
// The device's vibrator. Every request is recorded; only on Android, through the platform
// bridge, does the phone really vibrate. A failing platform call is logged and the caller goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlatformBridge.h"

namespace eng {

class Vibrator {
  public:
    struct Request {
        std::vector<int64_t> pattern;  // milliseconds: wait, on, off, ...
        int repeat = -1;               // index to repeat from; -1 plays once
        bool delivered = false;        // the platform's vibrator took it
    };

    // Asks for `pattern`; on Android the host activity's "vibrator" system service plays it.
    static void Vibrate(std::vector<int64_t> pattern, int repeat);

    static const std::vector<Request>& requests();
    // Requests the device's vibrator accepted.
    static int pulseCount();

    static void SetBridge(std::shared_ptr<PlatformBridge> bridge);
    // The platform class whose static "currentActivity" is the host activity; by default the
    // product's (Application::identity()).
    static void SetPlayerClass(std::string className);

    // No bridge, the product's player class, nothing recorded.
    static void Reset();
};

}  // namespace eng
