#pragma once
// The character kinds of the game, read once from assets/skeletons.json; tests may add their own.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace eng {

class SkeletonLibrary {
  public:
    // The named kind; null when there is none (the file is read on the first call).
    static const SkeletonData* Find(std::string_view name);
    // Adds or replaces a kind; characters already made keep the data they were made with.
    static const SkeletonData& Add(SkeletonData data);

  private:
    static void LoadDefaults();
};

}  // namespace eng
