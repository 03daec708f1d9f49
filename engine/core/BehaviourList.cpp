#include "engine/core/BehaviourList.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace eng {

BehaviourList::Key BehaviourList::KeyOf(const Behaviour& b) { return {b.executionOrder_, b.seq_}; }

size_t BehaviourList::Find(Key k) {
    // New behaviours sort last, and a scene goes (and pools refill) in scene order: the end and
    // the entry after the last one found save the search most of the time.
    if (keys_.empty() || keys_.back() < k) return keys_.size();
    if (next_ < keys_.size() && keys_[next_] == k) return next_++;
    size_t at =
        static_cast<size_t>(std::lower_bound(keys_.begin(), keys_.end(), k) - keys_.begin());
    next_ = at + 1;
    return at;
}

void BehaviourList::Add(Behaviour& b) {
    Key k = KeyOf(b);
    size_t at = Find(k);
    if (at < keys_.size() && keys_[at] == k) {
        // Its blanked place is still there: it comes back to it.
        if (!items_[at]) --blanks_;
        items_[at] = &b;
        return;
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &b);
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(at), k);
    // A pass at or behind the new entry moves with what it was calling.
    for (size_t* c : cursors_)
        if (at <= *c) ++*c;
}

void BehaviourList::Remove(Behaviour& b) {
    Key k = KeyOf(b);
    size_t at = Find(k);
    if (at == keys_.size() || keys_[at] != k || items_[at] != &b) return;
    items_[at] = nullptr;
    ++blanks_;
    // Outside a pass, close up once blanks are half the list: many removals stay linear.
    if (cursors_.empty() && blanks_ * 2 > items_.size()) CloseUp();
}

void BehaviourList::CloseUp() {
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]) {
            items_[kept] = items_[i];
            keys_[kept] = keys_[i];
            ++kept;
        }
    items_.resize(kept);
    keys_.resize(kept);
    blanks_ = 0;
}

}  // namespace eng
