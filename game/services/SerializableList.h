#pragma once
// The file form of a list of records: one object whose field `items` holds the list.
#include <vector>

namespace game {

template <class T>
struct SerializableList {
    std::vector<T> items;
};

}  // namespace game
