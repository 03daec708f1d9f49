#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/platform/Application.h"

namespace eng {

namespace {
std::mutex g_mutex;
std::string g_path;  // empty: not chosen, the default applies
uint64_t g_generation = 1;

std::string Normalized(const std::filesystem::path& p) {
    std::string s = std::filesystem::absolute(p).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services started without a login environment still have a passwd entry.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return pw->pw_dir;
    return std::filesystem::current_path().string();
}
}  // namespace

std::string DataFolder::DefaultPath() {
    const std::string name = Application::identity().name;
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return Normalized(std::filesystem::path(xdg) / name);
    return Normalized(std::filesystem::path(HomeFolder()) / ".local" / "share" / name);
}

std::string DataFolder::Path() {
    std::string path;
    {
        std::lock_guard lock(g_mutex);
        path = g_path;
    }
    if (path.empty()) path = DefaultPath();
    // Checked on every use rather than once: a folder removed while the game runs (a test's
    // cleanup, a user clearing data) is recreated instead of failing every later write.
    if (!std::filesystem::is_directory(path)) std::filesystem::create_directories(path);
    return path;
}

std::string DataFolder::File(std::string_view name) { return Path() + "/" + std::string(name); }

std::string DataFolder::CheckWritable() {
    std::string path;
    {
        std::lock_guard lock(g_mutex);
        path = g_path;
    }
    if (path.empty()) path = DefaultPath();
    const std::string refused = "the data folder " + path + " cannot be written: ";
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        std::filesystem::create_directories(path, ec);
        if (ec) return refused + ec.message();
    }
    // A real file, made and removed: permissions alone do not say it (root writes anywhere, a
    // read-only mount refuses everyone).
    const std::string probe = path + "/.write-check";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return refused + std::strerror(errno);
    const bool written = std::fputs("ok", f) >= 0;
    const bool closed = std::fclose(f) == 0;
    std::remove(probe.c_str());
    if (!written || !closed) return refused + "the disk refused the bytes";
    return {};
}

void DataFolder::Set(std::string_view path) {
    std::string normalized = path.empty() ? std::string() : Normalized(std::filesystem::path(path));
    std::lock_guard lock(g_mutex);
    g_path = std::move(normalized);
    ++g_generation;
}

void DataFolder::Reset() { Set({}); }

uint64_t DataFolder::Generation() {
    std::lock_guard lock(g_mutex);
    return g_generation;
}

}  // namespace eng
