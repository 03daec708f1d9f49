#pragma once
// Whole-file reads and crash-safe whole-file replacement. A reader of the target sees either the
// old contents or the new ones, never a mix, even when the process dies or the disk fails midway.
// Failures are thrown as std::system_error; bytes are raw (NUL bytes included).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class AtomicFile {
  public:
    // The steps of a replacement, named so tests can make one of them fail.
    enum class Step { CreateTemp, Write, Sync, Rename };

    // Writes `bytes` to a temporary file beside `path`, flushes it, renames it over `path`; with
    // `fsync` (and durable writes on) it fsyncs the file before the rename and the folder after
    // it, so the new contents survive a power cut. On failure the temporary file is removed, the
    // old file is left whole, and std::system_error is thrown.
    static void WriteAtomic(const std::filesystem::path& path, std::string_view bytes,
                            bool fsync = true);

    // Replaces `to` with a copy of the file at `from`, in the same crash-safe way; the copy is
    // streamed, so a file of any size can be kept. Throws std::system_error.
    static void CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                           bool fsync = true);

    // Removes from `folder` the temporary files of replacements whose writing process is gone
    // (killed mid-save, say): names of the form ".NAME.tmp-PID-N". A file of a process that is
    // still running (this one included) may be a write in progress and is never touched.
    // Returns how many were removed; a folder that cannot be listed removes none.
    static int RemoveAbandonedTemps(const std::filesystem::path& folder);
    // The writer's process id in a temporary file's name, or 0 when the name is not one.
    static long TempWriter(std::string_view fileName);

    // The file's bytes, or nullopt when there is no file at `path`. Throws std::system_error when
    // something is there that cannot be read (a folder, a device, no permission, an I/O error),
    // and EFBIG, reading nothing, when the file holds more than `maxBytes`.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              size_t maxBytes = SIZE_MAX);

    // Whether replacements that ask for fsync get it. On by default; headless runs (tests and
    // simulations) switch it off unless asked, as their files need to outlive no power cut.
    static void SetDurable(bool on);
    static bool Durable();
    // The fsyncs made so far (files and folders), for the tests and benchmarks that count them.
    static uint64_t SyncCount();

    // Test hook: called before each step of WriteAtomic; returning true makes that step fail with
    // EIO, as a full or broken disk would. Pass an empty function to remove it.
    static void SetFailureHook(std::function<bool(Step)> hook);
};

}  // namespace eng
