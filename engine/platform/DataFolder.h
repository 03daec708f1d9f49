#pragma once
// The application's persistent data folder: where the save file, the preferences and every other
// file the game keeps between runs live. The front end (or --data-dir, or a test) chooses it.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class DataFolder {
  public:
    // The folder without a trailing slash, created (with its parents) when it is not there yet.
    // Throws std::filesystem::filesystem_error when it cannot be created.
    static std::string Path();
    // Path() + "/" + name.
    static std::string File(std::string_view name);
    // Chooses the folder; a relative path is taken from the current directory at this call.
    static void Set(std::string_view path);
    // Forgets a chosen folder, so the default applies again.
    static void Reset();
    // $XDG_DATA_HOME/NAME, or ~/.local/share/NAME, NAME being the product's
    // (Application::identity().name).
    static std::string DefaultPath();
    // Empty when the folder can be made and a file written into it; otherwise one sentence that
    // names the folder and says why not. Front ends ask before the game starts, so a folder that
    // cannot be used stops the run instead of failing every save.
    static std::string CheckWritable();
    // Changes whenever the folder is chosen again, so caches of files inside it know to reload.
    static uint64_t Generation();
};

}  // namespace eng
