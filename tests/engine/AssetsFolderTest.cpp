/*
 * Checks that the assets folder found beside the test program is the source tree's own, and that
 * only a folder holding scenes is accepted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetsFolder.h"

namespace {

TEST(AssetsFolder, AProgramOfTheBuildTreeFindsTheSourceTreesAssetsBesideIt) {
    const std::string found = eng::AssetsFolder::NextToProgram();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(std::filesystem::path(found).parent_path(),
              eng::AssetsFolder::ProgramPath().parent_path());
    // Compares the folders on disk, not their spelling, so a link beside the program passes.
    EXPECT_TRUE(std::filesystem::equivalent(found, RESTAURANT_ASSETS_DIR));
}

TEST(AssetsFolder, OnlyAFolderWithScenesCountsAsAssets) {
    EXPECT_TRUE(eng::AssetsFolder::Holds(RESTAURANT_ASSETS_DIR));
    EXPECT_FALSE(eng::AssetsFolder::Holds(""));
    EXPECT_FALSE(eng::AssetsFolder::Holds(std::filesystem::path(RESTAURANT_ASSETS_DIR) / "scenes"));
    EXPECT_FALSE(eng::AssetsFolder::Holds("/no/such/folder"));
}

}  // namespace
