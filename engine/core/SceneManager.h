#pragma once
// Scenes by name. A level file lives at assets/scenes/NAME.json; tests may register scene text
// under a name. A load is carried out at the end of the frame.
#include <map>
#include <string>
#include <string_view>

namespace eng {

class SceneManager {
  public:
    static void LoadScene(std::string_view name);
    static std::string ActiveSceneName();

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

  private:
    static std::map<std::string, std::string, std::less<>>& Json();
};

}  // namespace eng
