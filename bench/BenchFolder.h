#pragma once
// A folder of its own for one benchmark run, on the disk under test (RESTAURANT_BENCH_DIR, else
// the system's temporary folder), removed with everything in it when the run ends.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class BenchFolder {
  public:
    // `name` starts the folder's name; a unique ending is added.
    explicit BenchFolder(const std::string& name) {
        const char* base = std::getenv("RESTAURANT_BENCH_DIR");
        std::string pattern =
            (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
             (name + "-XXXXXX"))
                .string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace bench
