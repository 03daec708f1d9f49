// scenefmt: keeps scene and prefab files in their one canonical form.
//   scenefmt FILE|FOLDER...          rewrites the files that are not in that form
//   scenefmt --check FILE|FOLDER...  changes nothing; names the files that are not (exit 1)
// A folder stands for its *.json files. A file that cannot be put in the form is reported with
// its JSON path and makes the exit code 2.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/platform/AtomicFile.h"
#include "engine/setup/EngineDefaults.h"
#include "tools/scenefmt/SceneFormatter.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "Usage: scenefmt [--check] FILE|FOLDER...\n"
                 "  Rewrites scene and prefab files in canonical form; --check only reports\n"
                 "  the files that are not (exit 1).\n";
    return 2;
}

std::vector<fs::path> Files(const std::vector<std::string>& args) {
    std::vector<fs::path> files;
    for (const std::string& a : args) {
        if (!fs::is_directory(a)) {
            files.emplace_back(a);
            continue;
        }
        std::vector<fs::path> inFolder;
        for (auto& e : fs::directory_iterator(a))
            if (e.is_regular_file() && e.path().extension() == ".json")
                inFolder.push_back(e.path());
        std::sort(inFolder.begin(), inFolder.end());
        files.insert(files.end(), inFolder.begin(), inFolder.end());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check")
            check = true;
        else if (a == "--help" || a.starts_with("--"))
            return Usage();
        else
            args.push_back(a);
    }
    if (args.empty()) return Usage();
    eng::RegisterEngineComponents();
    game::RegisterGameComponents();

    int status = 0;
    for (const fs::path& file : Files(args)) {
        try {
            std::optional<std::string> text = eng::AtomicFile::ReadAll(file);
            if (!text) throw std::runtime_error(file.string() + ": no such file");
            std::string canonical = scenefmt::SceneFormatter::Format(*text, file.string());
            if (canonical == *text) continue;
            if (check) {
                std::cerr << file.string() << ": not in canonical form (run scenefmt on it)\n";
                status = std::max(status, 1);
                continue;
            }
            eng::AtomicFile::WriteAtomic(file, canonical, false);
            std::cout << "formatted " << file.string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
            status = 2;
        }
    }
    return status;
}
