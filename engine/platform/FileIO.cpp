/*
 * Puts whole-file text calls on top of AtomicFile, turning its empty result for a missing file
 * into an exception.
 */
#include "engine/platform/FileIO.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/platform/AtomicFile.h"

namespace eng {

bool FileIO::Exists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts; a stat failure of any kind
    // reads as false.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FileIO::ReadAllText(const std::string& path) {
    std::optional<std::string> bytes = AtomicFile::ReadAll(path);
    if (!bytes) throw std::system_error(ENOENT, std::generic_category(), "no file " + path);
    return std::move(*bytes);
}

void FileIO::WriteAllText(const std::string& path, std::string_view text) {
    AtomicFile::WriteAtomic(path, text);
}

void FileIO::Delete(const std::string& path) {
    // ENOTDIR means a parent in the path is not a folder, so no such file can exist.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR) return;
    throw std::system_error(errno, std::generic_category(), "cannot delete " + path);
}

}  // namespace eng
