/*
 * Keeps one table of character kinds for the whole program. Find loads the shipped file on its
 * first call, while Add does not load anything: a kind added before that call keeps the file's
 * entry out, and one added later replaces it. Each kind is held by pointer, so the addresses
 * handed out survive changes to the table.
 */
#include "engine/anim/SkeletonLibrary.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonFiles.h"

namespace eng {

namespace {
// Built on first use, so it is ready whoever asks first. std::less<> lets Find search by
// string_view without making a string.
std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>>& Kinds() {
    static std::map<std::string, std::unique_ptr<SkeletonData>, std::less<>> kinds;
    return kinds;
}
bool g_loaded = false;
}  // namespace

void SkeletonLibrary::LoadDefaults() {
    if (g_loaded) return;
    // Set before reading, so a missing or malformed file is not tried again on every Find.
    g_loaded = true;
    std::filesystem::path p = std::filesystem::path(Assets::AssetsDir()) / "skeletons.json";
    std::ifstream in(p, std::ios::binary);
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    auto j = JsonFiles::ParseShipped(ss.str());
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError("Skeleton list " + p.string() + " is not a JSON object");
        return;
    }
    for (const auto& [name, v] : j.items()) {
        std::string error;
        auto data = SkeletonData::FromJson(name, v, error);
        if (!data) {
            Debug::LogError(p.string() + ": " + error);
            // A bad kind is logged and skipped; the others still load.
            continue;
        }
        // Kinds added by code first win over the file.
        if (!Kinds().count(name)) Kinds()[name] = std::make_unique<SkeletonData>(std::move(*data));
    }
}

const SkeletonData* SkeletonLibrary::Find(std::string_view name) {
    LoadDefaults();
    auto it = Kinds().find(name);
    return it == Kinds().end() ? nullptr : it->second.get();
}

const SkeletonData& SkeletonLibrary::Add(SkeletonData data) {
    // A replaced kind stays alive: characters made from it keep pointing at it.
    static std::vector<std::unique_ptr<SkeletonData>> retired;
    // Looked up while data.name is still intact, before `data` is moved from. The entry is null
    // when the name is new.
    auto& slot = Kinds()[data.name];
    if (slot) retired.push_back(std::move(slot));
    slot = std::make_unique<SkeletonData>(std::move(data));
    return *slot;
}

}  // namespace eng
