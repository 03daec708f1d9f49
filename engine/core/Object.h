#pragma once
// Identity and liveness of everything that lives in a scene. A destroyed object reads as empty
// through every Ref that points to it, so game code can test "is it still there" safely.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

class Object;

// Thrown when game code uses a reference whose object is gone; the frame driver catches it at the
// callback boundary, so only the operation that used it stops.
struct MissingReference : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LifeToken {
    Object* object = nullptr;
    bool alive = true;
};

class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  protected:
    void MarkDead() {
        alive_ = false;
        token_->alive = false;
    }

  private:
    friend class Engine;
    friend class GameObject;
    uint64_t id_;
    bool alive_ = true;  // mirrors the token, read on every dispatch without a pointer chase
    std::shared_ptr<LifeToken> token_;
};

// A weak, checked handle. Empty when never set or when its object was destroyed; dereferencing an
// empty one throws MissingReference instead of touching freed memory.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) token_ = static_cast<const Object*>(p)->Token();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    explicit operator bool() const { return token_ && token_->alive; }
    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this)
            throw MissingReference("The object of type " + std::string(typeid(T).name()) +
                                   " has been destroyed or was never set");
        return *ptr_;
    }
    void reset() { *this = Ref(); }
    // Identity comparison; two empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
