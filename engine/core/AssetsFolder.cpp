/*
 * Looks for the data folder relative to the running executable and takes the first candidate that
 * has a scenes directory. A failed lookup comes back as an empty path or string, which callers
 * must test for.
 */
#include "engine/core/AssetsFolder.h"

#include <system_error>

namespace eng {

bool AssetsFolder::Holds(const std::filesystem::path& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(dir / "scenes", ec);
}

std::filesystem::path AssetsFolder::ProgramPath() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

std::string AssetsFolder::NextToProgram() {
    const std::filesystem::path program = ProgramPath();
    if (program.empty()) return {};
    const std::filesystem::path dir = program.parent_path();
    // For /opt/game/bin/cafe this tries /opt/game/bin/assets, then /opt/game/share/cafe/assets.
    for (const std::filesystem::path& candidate :
         {dir / "assets", dir.parent_path() / "share" / program.filename() / "assets"}) {
        if (Holds(candidate)) return candidate.lexically_normal().string();
    }
    return {};
}

}  // namespace eng
