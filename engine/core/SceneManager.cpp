/*
 * Looks scenes up by name, first in a table of texts registered in memory and then as a JSON file
 * in the scenes folder of the assets directory. The table and the chosen directory are shared by
 * the whole process. No scene is built here: LoadScene hands the name to the running engine, which
 * also answers for the active scene.
 */
#include "engine/core/SceneManager.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

namespace {
std::string g_assetsDir;
// A flag of its own, so that a directory set to an empty string still counts as chosen.
bool g_assetsDirChosen = false;
}  // namespace

std::map<std::string, std::string, std::less<>>& SceneManager::Json() {
    static std::map<std::string, std::string, std::less<>> m;
    return m;
}

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().RequestSceneLoad(std::string(name));
}

std::string SceneManager::ActiveSceneName() {
    Engine* e = Engine::TryCurrent();
    return e ? e->activeScene().name : std::string();
}

uint64_t SceneManager::ActiveSceneId() {
    Engine* e = Engine::TryCurrent();
    return e ? e->activeScene().id : 0;
}

void SceneManager::RegisterSceneJson(std::string name, std::string json) {
    Json()[std::move(name)] = std::move(json);
}

void SceneManager::ClearRegistered() { Json().clear(); }

void SceneManager::SetAssetsDir(std::string dir) {
    g_assetsDir = std::move(dir);
    g_assetsDirChosen = true;
}
void SceneManager::ResetAssetsDir() {
    g_assetsDir.clear();
    g_assetsDirChosen = false;
}
const std::string& SceneManager::AssetsDir() {
    // Found on first use and then kept until SetAssetsDir or ResetAssetsDir changes it.
    if (!g_assetsDirChosen) SetAssetsDir(AssetsFolder::NextToProgram());
    return g_assetsDir;
}

bool SceneManager::FindSceneJson(std::string_view name, std::string& json, std::string& source) {
    // A registered text hides a file of the same name. When nothing is found, json and source keep
    // what they held.
    if (auto it = Json().find(name); it != Json().end()) {
        json = it->second;
        source = "scene '" + std::string(name) + "'";
        return true;
    }
    // Scene names are plain identifiers; anything that could leave the scenes folder is refused.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return false;
    std::filesystem::path p =
        std::filesystem::path(AssetsDir()) / "scenes" / (std::string(name) + ".json");
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    json = ss.str();
    source = p.string();
    return true;
}

// Reads a file's whole text to answer, without checking that it parses.
bool SceneManager::Exists(std::string_view name) {
    std::string j, s;
    return FindSceneJson(name, j, s);
}

std::vector<std::string> SceneManager::SceneNames() {
    std::set<std::string> names;
    for (auto& [name, json] : Json()) names.insert(name);
    // With ec, a missing folder yields no entries instead of throwing, so registered names still
    // come back.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(g_assetsDir) / "scenes", ec)) {
        const std::filesystem::path& p = entry.path();
        if (p.extension() == ".json" && entry.is_regular_file(ec)) names.insert(p.stem().string());
    }
    return {names.begin(), names.end()};
}

}  // namespace eng
