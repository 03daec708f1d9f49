#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <system_error>

namespace eng {

namespace {
std::mutex g_hookMutex;
std::function<bool(AtomicFile::Step)> g_failureHook;
std::atomic<uint64_t> g_tempCounter{0};
std::atomic<bool> g_durable{true};
std::atomic<uint64_t> g_syncs{0};

int Sync(int fd) {
    g_syncs.fetch_add(1, std::memory_order_relaxed);
    return ::fsync(fd);
}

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
    (void)Sync(fd);
    ::close(fd);
}

// Writes the new contents into a temporary file beside `path` with `fill(fd)`, then moves it over
// `path`; the one place that knows how a replacement is made safe.
template <class Fill>
void Replace(const std::filesystem::path& path, bool fsync, Fill&& fill) {
    fsync = fsync && g_durable.load(std::memory_order_relaxed);
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..")
        throw std::system_error(EINVAL, std::generic_category(),
                                "no file name in " + path.string());
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";

    // The temporary file must be in the target's folder: rename is only atomic within one file
    // system. O_EXCL with a fresh name keeps two writers (or a stale leftover) apart. The name
    // carries the writer's process id, so a later start can tell a leftover from a live write.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = dir / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(g_tempCounter.fetch_add(1)));
        if (InjectedFailure(AtomicFile::Step::CreateTemp))
            Fail(EIO, AtomicFile::Step::CreateTemp, path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100))
            Fail(errno, AtomicFile::Step::CreateTemp, path);
    }
    TempGuard guard(temp);
    guard.SetFd(fd);

    fill(fd);

    if (InjectedFailure(AtomicFile::Step::Sync)) Fail(EIO, AtomicFile::Step::Sync, path);
    if (fsync && Sync(fd) != 0) Fail(errno, AtomicFile::Step::Sync, path);
    if (guard.Close() != 0) Fail(errno, AtomicFile::Step::Sync, path);

    if (InjectedFailure(AtomicFile::Step::Rename)) Fail(EIO, AtomicFile::Step::Rename, path);
    if (::rename(temp.c_str(), path.c_str()) != 0) Fail(errno, AtomicFile::Step::Rename, path);
    guard.Release();

    if (fsync) SyncFolder(dir);
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    size_t written = 0;
    while (written < bytes.size()) {
        if (InjectedFailure(AtomicFile::Step::Write)) {
            // Leave a partial temporary file behind the failure, as a full disk would.
            ssize_t partial = ::write(fd, bytes.data() + written, (bytes.size() - written) / 2);
            (void)partial;
            Fail(EIO, AtomicFile::Step::Write, path);
        }
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, AtomicFile::Step::Write, path);
        }
        written += static_cast<size_t>(n);
    }
    if (bytes.empty() && InjectedFailure(AtomicFile::Step::Write))
        Fail(EIO, AtomicFile::Step::Write, path);
}

bool ProcessIsGone(long pid) {
    // EPERM means the process exists under another user: alive as far as its files go.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
}  // namespace

void AtomicFile::SetDurable(bool on) { g_durable.store(on, std::memory_order_relaxed); }

bool AtomicFile::Durable() { return g_durable.load(std::memory_order_relaxed); }

uint64_t AtomicFile::SyncCount() { return g_syncs.load(std::memory_order_relaxed); }

void AtomicFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                             bool fsync) {
    Replace(path, fsync, [&](int fd) { WriteAll(fd, bytes, path); });
}

void AtomicFile::CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                            bool fsync) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + from.string());
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))
        throw std::system_error(EINVAL, std::generic_category(),
                                "not a regular file: " + from.string());
    Replace(to, fsync, [&](int fd) {
        char buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw std::system_error(errno, std::generic_category(),
                                        "cannot read " + from.string());
            }
            if (n == 0) break;
            WriteAll(fd, std::string_view(buffer, static_cast<size_t>(n)), to);
        }
    });
}

long AtomicFile::TempWriter(std::string_view name) {
    // ".NAME.tmp-PID-N": a dot, a name, then the writer's id and a counter, both decimal.
    if (name.size() < 2 || name.front() != '.') return 0;
    const size_t tmp = name.rfind(".tmp-");
    if (tmp == std::string_view::npos || tmp < 2) return 0;
    const std::string_view rest = name.substr(tmp + 5);
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    long pid = 0;
    const auto r = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (r.ec != std::errc{} || r.ptr != rest.data() + dash || pid <= 0 || pid > INT32_MAX) return 0;
    for (char c : rest.substr(dash + 1))
        if (c < '0' || c > '9') return 0;
    return pid;
}

int AtomicFile::RemoveAbandonedTemps(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const long pid = TempWriter(it->path().filename().string());
        if (pid == 0 || !ProcessIsGone(pid)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& path, size_t maxBytes) {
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
    const auto tooBig = [&] {
        return std::system_error(
            EFBIG, std::generic_category(),
            path.string() + " holds more than " + std::to_string(maxBytes) + " bytes");
    };
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) throw tooBig();

    // Room for one byte more than the size says, so a file read whole ends in one short read: on
    // a regular file a read returns fewer bytes than asked only at the end. The save is read on
    // every coin change, so the read it saves counts.
    std::string out(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == out.size()) out.resize(out.size() * 2);
        const size_t want = out.size() - got;
        ssize_t n = ::read(fd, out.data() + got, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
        }
        got += static_cast<size_t>(n);
        if (got > maxBytes) throw tooBig();  // it grew while being read
        if (n == 0 || static_cast<size_t>(n) < want) break;
    }
    out.resize(got);
    return out;
}

void AtomicFile::SetFailureHook(std::function<bool(Step)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_failureHook = std::move(hook);
}

}  // namespace eng
