#pragma once
// The run's log in the data folder: every line at every level, as the console would print it.
// Opening it keeps the last run's log as the one older file; a file that grows past its bound
// becomes the older file too and a new one starts, so the two together stay bounded.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

class LogFile {
  public:
    static constexpr const char* kFileName = "game.log";
    static constexpr const char* kOlderFileName = "game.old.log";
    static constexpr uintmax_t kDefaultMaxBytes = 4u << 20;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Starts `folder`/game.log afresh (the one there becomes game.old.log) and receives every
    // line of Debug from now on. Empty on success, otherwise why it could not.
    std::string Open(const std::string& folder, uintmax_t maxBytes = kDefaultMaxBytes);
    // Stops receiving lines and closes the file.
    void Close();
    void Write(std::string_view line);

  private:
    std::string Start();

    std::string path_, olderPath_;
    uintmax_t maxBytes_ = kDefaultMaxBytes;
    uintmax_t written_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace eng
