#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

namespace eng {

namespace {
std::mutex g_hookMutex;
std::function<bool(AtomicFile::Step)> g_failureHook;
std::atomic<uint64_t> g_tempCounter{0};

const char* StepName(AtomicFile::Step step) {
    switch (step) {
        case AtomicFile::Step::CreateTemp:
            return "create the temporary file";
        case AtomicFile::Step::Write:
            return "write";
        case AtomicFile::Step::Sync:
            return "flush";
        case AtomicFile::Step::Rename:
            return "replace";
    }
    return "write";
}

bool InjectedFailure(AtomicFile::Step step) {
    std::function<bool(AtomicFile::Step)> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_failureHook;
    }
    return hook && hook(step);
}

[[noreturn]] void Fail(int err, AtomicFile::Step step, const std::filesystem::path& path) {
    throw std::system_error(err, std::generic_category(),
                            std::string("cannot ") + StepName(step) + " for " + path.string());
}

// Removes the temporary file unless the rename has consumed it.
class TempGuard {
  public:
    explicit TempGuard(std::filesystem::path p) : path_(std::move(p)) {}
    ~TempGuard() {
        if (fd_ >= 0) ::close(fd_);
        if (!released_) ::unlink(path_.c_str());
    }
    TempGuard(const TempGuard&) = delete;
    TempGuard& operator=(const TempGuard&) = delete;
    void SetFd(int fd) { fd_ = fd; }
    int fd() const { return fd_; }
    // Closing reports deferred write errors on some file systems, so its result matters.
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void Release() { released_ = true; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool released_ = false;
};

void SyncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Best effort: the rename has already happened, so the new contents are in place; failing
    // here would tell the caller the old file is still there, which is no longer true.
    (void)::fsync(fd);
    ::close(fd);
}
}  // namespace

void AtomicFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                             bool fsync) {
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..")
        throw std::system_error(EINVAL, std::generic_category(),
                                "no file name in " + path.string());
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";

    // The temporary file must be in the target's folder: rename is only atomic within one file
    // system. O_EXCL with a fresh name keeps two writers (or a stale leftover) apart.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = dir / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(g_tempCounter.fetch_add(1)));
        if (InjectedFailure(Step::CreateTemp)) Fail(EIO, Step::CreateTemp, path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) Fail(errno, Step::CreateTemp, path);
    }
    TempGuard guard(temp);
    guard.SetFd(fd);

    size_t written = 0;
    while (written < bytes.size()) {
        if (InjectedFailure(Step::Write)) {
            // Leave a partial temporary file behind the failure, as a full disk would.
            ssize_t partial = ::write(fd, bytes.data() + written, (bytes.size() - written) / 2);
            (void)partial;
            Fail(EIO, Step::Write, path);
        }
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, Step::Write, path);
        }
        written += static_cast<size_t>(n);
    }
    if (bytes.empty() && InjectedFailure(Step::Write)) Fail(EIO, Step::Write, path);

    if (InjectedFailure(Step::Sync)) Fail(EIO, Step::Sync, path);
    if (fsync && ::fsync(fd) != 0) Fail(errno, Step::Sync, path);
    if (guard.Close() != 0) Fail(errno, Step::Sync, path);

    if (InjectedFailure(Step::Rename)) Fail(EIO, Step::Rename, path);
    if (::rename(temp.c_str(), path.c_str()) != 0) Fail(errno, Step::Rename, path);
    guard.Release();

    if (fsync) SyncFolder(dir);
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path) {
    // O_NONBLOCK so a FIFO at the path cannot hang the game; it is refused below anyway.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot stat " + path.string());
    if (!S_ISREG(st.st_mode))
        throw std::system_error(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                                "not a regular file: " + path.string());

    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

void AtomicFile::SetFailureHook(std::function<bool(Step)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_failureHook = std::move(hook);
}

}  // namespace eng
