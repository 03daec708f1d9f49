#pragma once
// Scenes by name. A level file lives at assets/scenes/NAME.json; tests may register scene text
// under a name. A load is carried out at the end of the frame.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SceneManager {
  public:
    static void LoadScene(std::string_view name);
    static std::string ActiveSceneName();
    // The active scene's Scene::id; 0 when no engine runs.
    static uint64_t ActiveSceneId();

    static void RegisterSceneJson(std::string name, std::string json);
    static void ClearRegistered();
    // Where scene and prefab files are looked up (default: the assets folder next to the
    // program, see AssetsFolder).
    static void SetAssetsDir(std::string dir);
    // Back to the folder found next to the program, as a fresh process has it.
    static void ResetAssetsDir();
    static const std::string& AssetsDir();

    // The scene's text (registered, or read from its file); false when there is none.
    static bool FindSceneJson(std::string_view name, std::string& json, std::string& source);
    static bool Exists(std::string_view name);
    // Every scene that can be loaded by name (registered ones and the scene files), sorted.
    static std::vector<std::string> SceneNames();

  private:
    static std::map<std::string, std::string, std::less<>>& Json();
};

}  // namespace eng
