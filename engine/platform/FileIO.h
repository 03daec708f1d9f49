#pragma once
// Whole-file text access for game code: UTF-8 bytes in and out exactly as given (no byte-order
// mark added or stripped), every write an atomic replacement. Errors throw std::system_error.
#include <string>
#include <string_view>

namespace eng {

class FileIO {
  public:
    // True when a regular file is at `path`.
    static bool Exists(const std::string& path);
    // The file's bytes; throws std::system_error (ENOENT) when it is missing.
    static std::string ReadAllText(const std::string& path);
    static void WriteAllText(const std::string& path, std::string_view text);
    // Removes the file; a missing file is not an error.
    static void Delete(const std::string& path);
};

}  // namespace eng
