/*
 * Appends the lines that Debug sends through its file sink to a log of bounded size, with Start
 * doing the switch to a fresh file both on opening and when the log is full.
 */
#include "engine/platform/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"

namespace eng {

LogFile::~LogFile() { Close(); }

std::string LogFile::Open(const std::string& folder, uintmax_t maxBytes) {
    Close();
    path_ = folder + "/" + kFileName;
    olderPath_ = folder + "/" + kOlderFileName;
    maxBytes_ = maxBytes;
    if (std::string error = Start(); !error.empty()) return error;
    Debug::SetFileSink([this](std::string_view line) { Write(line); });
    return {};
}

std::string LogFile::Start() {
    std::error_code ec;
    // The rename replaces an older log that is already there, so one older file remains.
    if (std::filesystem::exists(path_, ec)) std::filesystem::rename(path_, olderPath_, ec);
    file_ = std::fopen(path_.c_str(), "wb");
    written_ = 0;
    if (!file_) return "the log " + path_ + " cannot be written: " + std::strerror(errno);
    return {};
}

void LogFile::Close() {
    if (!file_) return;
    Debug::SetFileSink(nullptr);
    std::fclose(file_);
    file_ = nullptr;
}

void LogFile::Write(std::string_view line) {
    if (!file_) return;
    // The 1 is the line break: with a bound of 100 and 90 written, a 10-byte line needs 101 and
    // starts a new file. A line longer than the bound still goes whole into an empty file.
    if (written_ + line.size() + 1 > maxBytes_ && written_ > 0) {
        std::fclose(file_);
        file_ = nullptr;
        if (!Start().empty()) return;  // the console still has the lines
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    // Each line reaches the disk's cache at once: the lines before a crash are the useful ones.
    std::fflush(file_);
    written_ += line.size() + 1;
}

}  // namespace eng
