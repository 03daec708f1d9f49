#pragma once
// Process-wide settings and platform facts the game reads and writes: the product's names,
// frame rate, version, platform, network reachability, opening links. Front ends set the facts;
// tests set them too.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/ProductIdentity.h"

namespace eng {

enum class RuntimePlatform { Android, Desktop, Headless };

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

class Application {
  public:
    // The product's names; set once by the app, and kept by Reset (they are no state of a run).
    static ProductIdentity identity();
    static void SetIdentity(ProductIdentity identity);

    // Frames per second the front end aims for; -1 leaves it to the platform.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The build's version text.
    static std::string version();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);

    // The developer's tools in the game's interface (the money panel): off in a player's run, on
    // with the command line's --debug and in the tests that use them, whatever the build type.
    static bool debugTools();
    static void SetDebugTools(bool on);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // Hands `url` to the opener the front end installed (the desktop's browser); an empty url
    // opens nothing. The last url asked for is kept so tests can check a button's link.
    static void OpenURL(std::string_view url);
    static void SetOpenURLHook(std::function<void(const std::string&)> hook);
    static std::string lastOpenedURL();
    static int openURLCount();

    // Our memory is freed deterministically, so this only counts the requests.
    static void CollectGarbage();
    static int collectGarbageCount();

    // Back to the defaults: platform Headless, reachable via local network, frame rate -1, no
    // debug tools, no opener, counters zero. The identity stays.
    static void Reset();
};

}  // namespace eng
