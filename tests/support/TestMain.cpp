#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through the sink; the console stays readable.
    eng::Debug::SetEchoToStderr(std::getenv("RESTAURANT_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
