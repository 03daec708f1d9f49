#include <gtest/gtest.h>

#include "app/Product.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests run this product: its data folder name, analytics identifier and so on.
    game::InstallProduct();
    // Tests read the log through the sink; the console stays readable.
    eng::Debug::SetEchoToStderr(std::getenv("RESTAURANT_TEST_LOG") != nullptr);
    eng::SceneManager::SetAssetsDir(RESTAURANT_ASSETS_DIR);
    return RUN_ALL_TESTS();
}
