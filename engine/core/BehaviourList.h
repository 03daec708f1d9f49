#pragma once
// The behaviours one phase of the frame calls, in the order it calls them: by execution order,
// then scene order. A behaviour keeps its place when it leaves and comes back (disabled and
// enabled again), because the place is its sort key, not its arrival.
//
// The list may change while a pass walks it, from inside the callbacks: a removed entry is blanked
// (the list closes up once no pass is under way), and an added one takes its sorted place, so this
// pass reaches it only if it sorts after the entry being called.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;

class BehaviourList {
  public:
    BehaviourList() = default;
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    size_t size() const { return items_.size() - blanks_; }

    // Calls `call(Behaviour*)` for each entry in order, including those added behind the cursor
    // while it runs.
    template <class F>
    void ForEach(F&& call);

  private:
    struct Key {
        int order;
        uint64_t seq;
        auto operator<=>(const Key&) const = default;
    };
    static Key KeyOf(const Behaviour& b);
    size_t Find(Key k);  // the first entry not before `k`
    void CloseUp();

    // Kept apart so that a pass reads only the behaviour pointers.
    std::vector<Behaviour*> items_;
    std::vector<Key> keys_;
    size_t blanks_ = 0;
    size_t next_ = 0;               // the entry after the one last found
    std::vector<size_t*> cursors_;  // of the passes under way, innermost last

    struct Pass {
        BehaviourList& list;
        size_t cursor = 0;
        explicit Pass(BehaviourList& l) : list(l) { list.cursors_.push_back(&cursor); }
        ~Pass() {
            list.cursors_.pop_back();
            if (list.cursors_.empty() && list.blanks_) list.CloseUp();
        }
    };
};

template <class F>
void BehaviourList::ForEach(F&& call) {
    Pass pass(*this);
    for (size_t& i = pass.cursor; i < items_.size(); ++i)
        if (Behaviour* b = items_[i]) call(b);
}

}  // namespace eng
