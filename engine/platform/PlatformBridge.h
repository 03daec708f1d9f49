#pragma once
// A way into the host platform's own objects (on a phone, the objects of its application
// runtime): find a class, read a static field, call methods. Every handle it hands out must be
// given back with Release. Desktop and headless runs have no bridge; tests install a fake one.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class PlatformBridge {
  public:
    using Handle = uint64_t;  // 0 is no object
    using Argument = std::variant<std::string, int32_t, int64_t, std::vector<int64_t>>;

    virtual ~PlatformBridge() = default;

    // Each throws std::runtime_error when the platform refuses; a handle of 0 means "null".
    virtual Handle AcquireClass(std::string_view className) = 0;
    virtual Handle GetStaticObject(Handle cls, std::string_view field) = 0;
    virtual Handle CallObject(Handle target, std::string_view method,
                              const std::vector<Argument>& args) = 0;
    virtual void Call(Handle target, std::string_view method,
                      const std::vector<Argument>& args) = 0;
    virtual void Release(Handle handle) = 0;
};

}  // namespace eng
