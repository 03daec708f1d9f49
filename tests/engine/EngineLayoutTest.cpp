// The engine's folders form layers: each may include only the folders below it, so a change
// deep in the core never drags the interface, the platform or a front end along with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself. The game's folders are not the engine's business.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"core", {}},
    {"input", {"core"}},
    {"platform", {"core", "text"}},
    {"text", {"core"}},
    {"nav", {"core"}},
    {"audio", {"core"}},
    {"ui", {"core", "input", "platform", "text"}},
    {"physics", {"core", "input", "platform", "text", "ui"}},
    {"anim", {"core", "audio", "input", "platform", "text", "ui"}},
    {"setup", {"anim", "audio", "core", "input", "nav", "physics", "platform", "text", "ui"}},
    {"backend/script", {"core", "input", "physics", "platform", "text", "ui"}},
    {"backend/headless",
     {"anim", "audio", "backend/script", "core", "input", "nav", "physics", "platform", "setup",
      "text", "ui"}},
    {"backend/sdl",
     {"anim", "audio", "backend/script", "core", "input", "nav", "physics", "platform", "setup",
      "text", "ui"}},
};

// The engine folder an include line reaches into, or "" for any other line.
std::string IncludedFolder(const std::string& line) {
    const std::string prefix = "#include \"engine/";
    if (line.rfind(prefix, 0) != 0) return {};
    const size_t end = line.rfind('/');
    return end > prefix.size() ? line.substr(prefix.size(), end - prefix.size()) : std::string();
}

std::string FolderOf(const fs::path& file, const fs::path& engineRoot) {
    fs::path rel = fs::relative(file.parent_path(), engineRoot);
    return rel.generic_string();
}

TEST(EngineLayout, EveryFolderIncludesOnlyTheLayersBelowIt) {
    const fs::path engineRoot = fs::path(RESTAURANT_TESTS_DIR).parent_path() / "engine";
    ASSERT_TRUE(fs::is_directory(engineRoot)) << engineRoot;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engineRoot)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        const std::string folder = FolderOf(entry.path(), engineRoot);
        auto rule = kAllowed.find(folder);
        ASSERT_NE(rule, kAllowed.end()) << "engine folder '" << folder
                                        << "' has no place in the layers (" << entry.path() << ")";
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string target = IncludedFolder(line);
            if (target.empty() || target == folder) continue;
            EXPECT_TRUE(rule->second.count(target))
                << entry.path().generic_string() << ":" << number << " reaches up from " << folder
                << " into " << target;
        }
    }
    EXPECT_GT(files, 100);  // the walk really read the engine
}

}  // namespace
