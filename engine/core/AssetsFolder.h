#pragma once
// Finds the folder of scenes, prefabs and tables the way a desktop program finds its data: next
// to the program itself, never through a path fixed when it was built, so an installed copy runs
// from anywhere. A build tree has the source tree's folder linked beside its programs.
#include <filesystem>
#include <string>

namespace eng {

class AssetsFolder {
  public:
    // True when `dir` looks like an assets folder (it holds the scenes).
    static bool Holds(const std::filesystem::path& dir);
    // <program folder>/assets, else <program folder>/../share/<program name>/assets (where an
    // install puts them); empty when neither holds assets.
    static std::string NextToProgram();
    // The running program's own file; empty when the system does not say.
    static std::filesystem::path ProgramPath();
};

}  // namespace eng
