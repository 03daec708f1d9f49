// The log as a person reads it: the console keeps to warnings and errors unless asked for more,
// the data folder's log file has every line with the game clock's time, the last run's file is
// kept as the one older file, and the two stay within their bound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/core/Debug.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LogFile.h"

using namespace eng;

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Log : public EngineFixture {
  protected:
    void TearDown() override {
        Debug::SetConsoleLevel(LogLevel::Warning);
        EngineFixture::TearDown();
    }
    // What the console shows while `write` logs (the tests keep it quiet otherwise).
    std::string Console(const std::function<void()>& write) {
        const bool echo = std::getenv("RESTAURANT_TEST_LOG") != nullptr;
        Debug::SetEchoToStderr(true);
        ::testing::internal::CaptureStderr();
        write();
        std::string shown = ::testing::internal::GetCapturedStderr();
        Debug::SetEchoToStderr(echo);
        return shown;
    }
};

TEST_F(Log, TheConsoleShowsWarningsAndErrorsUnlessEverythingIsAskedFor) {
    auto three = [] {
        Debug::Log("Задержка еще не завершена...");
        Debug::LogWarning("a warning");
        Debug::LogError("an error");
    };
    EXPECT_EQ(Console(three), "[0.000] [warning] a warning\n[0.000] [error] an error\n");
    Debug::SetConsoleLevel(LogLevel::Info);
    EXPECT_EQ(Console(three),
              "[0.000] [info] Задержка еще не завершена...\n[0.000] [warning] a warning\n"
              "[0.000] [error] an error\n");
    // The sink that tests read has every line either way.
    EXPECT_TRUE(Debug::Contains(LogLevel::Info, "Задержка еще не завершена..."));
}

TEST_F(Log, TheFileHasEveryLineAtTheGameClocksTimeAndKeepsTheLastRunAsTheOlderFile) {
    const std::string folder = dataDir().string();
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder), "");
        Debug::Log("first run");
    }
    {
        LogFile file;
        ASSERT_EQ(file.Open(folder), "");
        Step(30);  // half a second of frames
        Debug::Log("an information line");
        runner().JumpClock(60);
        Debug::LogError("after a minute away");
        file.Close();
        Debug::Log("after the file closed");
    }
    EXPECT_EQ(Read(folder + "/game.log"),
              "[0.500] [info] an information line\n[60.500] [error] after a minute away\n");
    EXPECT_EQ(Read(folder + "/game.old.log"), "[0.000] [info] first run\n");
}

TEST_F(Log, AFileThatReachesItsBoundBecomesTheOlderOneAndANewOneStarts) {
    const std::string folder = dataDir().string();
    LogFile file;
    ASSERT_EQ(file.Open(folder, 100), "");
    for (int i = 0; i < 10; ++i) Debug::Log("line number " + std::to_string(i));  // 29 bytes each
    file.Close();
    const std::string current = Read(folder + "/game.log"), older = Read(folder + "/game.old.log");
    EXPECT_LE(current.size(), 100u);
    EXPECT_LE(older.size(), 100u);
    // The newest lines are in the current file, the ones just before them in the older one.
    EXPECT_EQ(current, "[0.000] [info] line number 9\n");
    EXPECT_EQ(older,
              "[0.000] [info] line number 6\n[0.000] [info] line number 7\n"
              "[0.000] [info] line number 8\n");
}

TEST(DataFolderCheck, AFolderUnderARegularFileIsRefusedByName) {
    testsupport::TempFolder temp;
    std::ofstream(temp / "plain") << "not a folder";
    const std::string bad = temp / "plain/data";
    DataFolder::Set(bad);
    EXPECT_EQ(DataFolder::CheckWritable(),
              "the data folder " + bad + " cannot be written: Not a directory");
    DataFolder::Set(temp / "fresh/data");
    EXPECT_EQ(DataFolder::CheckWritable(), "");
    EXPECT_TRUE(std::filesystem::is_directory(temp / "fresh/data"));
    EXPECT_TRUE(std::filesystem::is_empty(temp / "fresh/data"))
        << "the check leaves nothing behind";
    DataFolder::Reset();
}

}  // namespace
