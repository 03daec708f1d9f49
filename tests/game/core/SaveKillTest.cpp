// A game killed in the middle of a save must leave a save that loads whole. The test starts this
// same test program again as a child that saves in a loop, kills it at a random moment, and
// reads what is left; many times over.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "engine/core/JsonFiles.h"
#include "engine/platform/AtomicFile.h"
#include "game/core/SampleSaves.h"
#include "game/core/SaveSystem.h"
#include "game/core/SaveTestFolder.h"

extern char** environ;

namespace coretest {
namespace {

constexpr const char* kChildDirVar = "RESTAURANT_SAVE_KILL_DIR";
constexpr const char* kChildFdVar = "RESTAURANT_SAVE_KILL_FD";
constexpr const char* kChildSyncVar = "RESTAURANT_SAVE_KILL_SYNC";

// Record number i: the coins' length follows the number, so a file that mixed two saves, or was
// cut short, cannot pass for a whole one.
game::GameData Numbered(int i) {
    game::GameData g = MidLevelSave();
    g.diamonds = i;
    g.coins = std::string(static_cast<size_t>(1 + i % 997), '7');
    return g;
}

bool IsWhole(const game::GameData& g) {
    return g.diamonds >= 0 &&
           g.coins == std::string(static_cast<size_t>(1 + g.diamonds % 997), '7');
}

// The child: runs before the test framework starts, when the variables are set, and never
// returns. It is killed from outside.
[[maybe_unused]] const int kChildMode = [] {
    const char* dir = std::getenv(kChildDirVar);
    const char* fd = std::getenv(kChildFdVar);
    if (!dir || !fd) return 0;
    game::SaveSystem::SetPaths(dir);
    eng::AtomicFile::SetDurable(std::getenv(kChildSyncVar) != nullptr);
    const int ready = std::atoi(fd);
    int first = game::SaveSystem::LoadGameData().diamonds + 1;
    for (int i = first;; ++i) {
        game::SaveSystem::SaveGameData(Numbered(i));
        if (i == first) {
            char c = 'r';
            (void)::write(ready, &c, 1);
        }
    }
}();

TEST_F(SaveTest, KillingTheGameMidSaveAlwaysLeavesAWholeSave) {
    ASSERT_TRUE(game::SaveSystem::SaveGameData(Numbered(0)));
    std::mt19937 rng(20260501);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    const int rounds = 40;
    int lastSeen = 0, plainBehind = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kChildDirVar) + "=" + dir_.string());
        env.push_back(std::string(kChildFdVar) + "=" + std::to_string(fds[1]));
        if (round % 2) env.push_back(std::string(kChildSyncVar) + "=1");
        std::vector<char*> envp;
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char* argv[] = {self, nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()), 0);
        ::close(fds[1]);

        pollfd p{fds[0], POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, 20000), 1) << "the saving child did not start";
        char c;
        ASSERT_EQ(::read(fds[0], &c, 1), 1);
        ::close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        auto r = game::SaveSystem::TryLoadFile(SavePath());
        ASSERT_EQ(r.status, game::SaveSystem::LoadStatus::Loaded)
            << "round " << round << ": " << r.error;
        ASSERT_TRUE(IsWhole(r.data)) << "round " << round;
        EXPECT_GT(r.data.diamonds, lastSeen);  // each child saved at least once
        lastSeen = r.data.diamonds;

        // The plain copy is written second: it is the same save or the one before, also whole.
        auto plain = eng::JsonFiles::Parse(Bytes(PlainPath()));
        ASSERT_TRUE(plain) << plain.error;
        game::GameData plainData = game::GameData::FromJson(*plain.value);
        ASSERT_TRUE(IsWhole(plainData));
        EXPECT_GE(plainData.diamonds, r.data.diamonds - 1);
        EXPECT_LE(plainData.diamonds, r.data.diamonds);
        if (plainData.diamonds < r.data.diamonds) ++plainBehind;
    }
    EXPECT_FALSE(Exists(BadPath()));
    // How many kills fell between the two files, and how many mid-write (a temporary file left).
    auto temps = [&] {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
        return n;
    };
    const int leftovers = temps();
    // The next start clears them all: every writer that left one is gone.
    EXPECT_EQ(eng::AtomicFile::RemoveAbandonedTemps(dir_), leftovers);
    EXPECT_EQ(temps(), 0);
    RecordProperty("kills_between_files", plainBehind);
    RecordProperty("kills_mid_write", leftovers);
    std::printf("[ kill test ] %d kills: %d between the two files, %d mid-write\n", rounds,
                plainBehind, leftovers);
}

}  // namespace
}  // namespace coretest
