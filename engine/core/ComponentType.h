#pragma once
// What a component's class can be used as. Lookups by type (GetComponent, FindObjectsOfType, the
// engine's own "is it a behaviour") ask the class instead of casting each component: a class
// answers once per type asked, by one cast, and keeps the answer in a table indexed by a small
// number of that type. Derived classes still match: a tutorial chef is found as a chef.
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class ComponentType {
  public:
    // The type of the class of `c`, which must be alive (fully made and not being destroyed).
    static const ComponentType& Of(const Component& c);

    // The number of a type that lookups ask for, given on first use.
    template <class T>
    static uint32_t NumberOf() {
        static const uint32_t n = next_++;
        return n;
    }
    // Whether `c`, a component of this class, is a T.
    template <class T>
    bool Is(const Component& c) const {
        const uint32_t n = NumberOf<T>();
        if (n < answers_.size() && answers_[n] != kUnknown) return answers_[n] == kYes;
        return Learn(n, dynamic_cast<const T*>(&c) != nullptr);
    }

  private:
    enum : int8_t { kUnknown = -1, kNo = 0, kYes = 1 };
    bool Learn(uint32_t n, bool yes) const;

    mutable std::vector<int8_t> answers_;
    static inline uint32_t next_ = 0;
};

}  // namespace eng
