/*
 * Reads, replaces and deletes files as a whole. A write goes to a temporary file beside the
 * target, is flushed and closed, and only then renamed over the target, so a reader finds either
 * the old contents or the new, not a mixture. The folder is flushed after a rename or removal, and
 * the persist hook runs last, once the change has succeeded. Temporary names carry the writer's
 * process id, which lets RemoveLeftovers tell the files of dead processes from those still in use.
 */
#include "engine/storage/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <fmt/std.h>

#include "engine/core/StaticState.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

WholeFile::WriteFault gWriteFault;
const StaticState::Registration kReset{[] { gWriteFault = nullptr; }};
// Set by the platform for the whole process, so not part of the reset between tests.
WholeFile::Persist gPersist;

// Wraps only results of changes that succeeded; failures and the deletion of a missing file return
// without calling the hook.
WriteResult Persisted(WriteResult result) {
    if (gPersist) gPersist();
    return result;
}

std::string LastError() {
    return std::strerror(errno);
}

// Sole owner of a descriptor, with -1 for none. It cannot be copied, as two owners would close the
// same number twice, and by then the number may belong to another file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    void Reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closing reports errors that a delayed write may only show at this point.
    bool Close() {
        // The number is given up before closing, so the destructor does not close it again even if
        // this close reports an error.
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A temporary file is named `.<target>.<process id>-<attempt>.tmp`.
std::string TempName(const fs::path& target, int attempt) {
    return fmt::format(".{}.{}-{}.tmp", target.filename().string(), ::getpid(), attempt);
}

// The process that wrote a temporary file of that name, or none for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    // For ".a.json.4242-0.tmp" the suffix is cut off, the last '-' splits off the attempt "0", and
    // the last '.' before it starts the id "4242". Searching from the end lets the target's own
    // name contain dots and dashes.
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 2 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kEnd.size());
    const std::size_t dash = name.rfind('-');
    const std::size_t dot = name.rfind('.', dash);
    // A dot at position 0 means that no target name stands before the id, as in ".4242-0.tmp";
    // such a name is not one of ours.
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const auto digits = [](std::string_view text) {
        // At most nine digits, so the value stays within 999999999 and fits a 32-bit pid_t.
        return !text.empty() && text.size() < 10 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
    if (!digits(pid) || !digits(name.substr(dash + 1))) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool Running(pid_t pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means it exists but
    // belongs to another user, so its file must be left alone.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The temporary file beside a target; removed again unless it has replaced the target.
class TempFile {
public:
    explicit TempFile(const fs::path& target) : fd_(-1) {
        // The process id keeps two running games apart; the attempt number steps over
        // a leftover of a crashed process that had the same id.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = target.parent_path() / TempName(target, attempt);
            // O_EXCL makes creation fail if the name is taken, so another writer's file is not
            // opened and overwritten.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_.Reset(fd);
                break;
            }
            // Only a taken name is worth another attempt; a missing permission or a full disk
            // would fail the same way each time.
            if (errno != EEXIST) break;
        }
        if (!fd_.IsOpen()) {
            error_ = fmt::format("cannot create a temporary file in {}: {}", target.parent_path(),
                                 LastError());
            // The last path tried was not created by this object, so the destructor must not
            // remove it.
            path_.clear();
        }
    }
    ~TempFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Error() const { return error_; }
    const fs::path& Path() const { return path_; }
    FileDescriptor& Descriptor() { return fd_; }
    // Called once the rename has succeeded: the temporary name no longer belongs to this object,
    // and the destructor then leaves it alone.
    void Keep() { path_.clear(); }

private:
    FileDescriptor fd_;
    fs::path path_;
    std::string error_;
};

std::string WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        // A write may take only part of the bytes: if 60 of 100 are accepted, the next round
        // offers the remaining 40. An interrupted call is simply repeated.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

// Makes a rename or removal inside the folder survive a power cut.
std::string SyncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.IsOpen()) return fmt::format("cannot open folder {}: {}", folder, LastError());
    // EINVAL: this file system has nothing to flush for folders.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        return fmt::format("cannot flush folder {}: {}", folder, LastError());
    }
    return {};
}

// A bare name such as "a.json" has an empty parent path, which cannot be opened as a folder; "."
// stands in for it.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The steps of a replacing write; returns what went wrong, or nothing.
std::string Replace(const fs::path& target, std::span<const std::uint8_t> bytes) {
    const fs::path folder = FolderOf(target);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fmt::format("cannot create folder {}: {}", folder, ec.message());

    // In the target's own folder, because a rename replaces a file atomically only within one file
    // system. Each return before Keep() lets the destructor remove the temporary file, with the
    // old target untouched.
    TempFile temp(folder / target.filename());
    if (!temp.Error().empty()) return temp.Error();
    if (std::string error = WriteAll(temp.Descriptor().Get(), bytes); !error.empty()) {
        return error;
    }
    // Flushed before the rename; otherwise a power cut could leave the target's name on contents
    // that never reached the disk.
    if (::fsync(temp.Descriptor().Get()) != 0) return "cannot flush: " + LastError();
    if (!temp.Descriptor().Close()) return LastError();
    if (gWriteFault) {
        // The hook sees a complete file that has not yet replaced the target; a non-empty answer
        // abandons the write at that point.
        if (std::string error = gWriteFault(temp.Path()); !error.empty()) return error;
    }
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) return LastError();
    temp.Keep();
    // An error here is reported as a failed write although the target already has the new
    // contents: they are in place but may not survive a power cut.
    return SyncFolder(folder);
}

}  // namespace

ReadResult WholeFile::Read(const fs::path& path) {
    auto unreadable = [&](std::string why) {
        return ReadResult{ReadStatus::Unreadable, {}, fmt::format("cannot read {}: {}", path, why)};
    };
    // Non-blocking, so that a pipe found in the file's place cannot hang the game.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen()) {
        // ENOTDIR means that a part of the path is a file, not a folder, so the file asked for
        // cannot exist either. Other errors, such as a denied permission, count as unreadable.
        if (errno == ENOENT || errno == ENOTDIR) {
            return ReadResult{ReadStatus::Missing, {}, fmt::format("{} does not exist", path)};
        }
        return unreadable(LastError());
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) return unreadable(LastError());
    if (S_ISDIR(info.st_mode)) return unreadable("it is a folder");
    if (!S_ISREG(info.st_mode)) return unreadable("it is not a regular file");

    ReadResult result{ReadStatus::Ok, {}, {}};
    // The size only saves reallocations. The loop reads until the end of the file, so one that
    // grows or shrinks meanwhile still gives the bytes actually read.
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return unreadable(LastError());
        }
        if (got == 0) break;
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    }
    return result;
}

WriteResult WholeFile::Write(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (std::string error = Replace(path, bytes); !error.empty()) {
        return WriteResult::Failed(fmt::format("cannot write {}: {}", path, error));
    }
    return Persisted(WriteResult::Done());
}

WriteResult WholeFile::Write(const fs::path& path, std::string_view text) {
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

WriteResult WholeFile::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        // The wanted state already holds, so deleting a missing file succeeds, with nothing to
        // flush or persist.
        if (errno == ENOENT) return WriteResult::Done();
        return WriteResult::Failed(fmt::format("cannot delete {}: {}", path, LastError()));
    }
    // The name is already gone at this point; a failure means only that the removal may not
    // survive a power cut.
    if (std::string error = SyncFolder(FolderOf(path)); !error.empty()) {
        return WriteResult::Failed(fmt::format("cannot delete {}: {}", path, error));
    }
    return Persisted(WriteResult::Done());
}

int WholeFile::RemoveLeftovers(const fs::path& folder) {
    std::error_code ec;
    int removed = 0;
    // A folder that does not exist sets `ec` and gives 0. An error on the way ends the sweep with
    // the count so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> writer = WriterOf(it->path().filename().string());
        // Files of running processes stay, this one's included, since a write may be under way. A
        // leftover whose process id is in use again therefore stays as well.
        if (!writer || Running(*writer) || !it->is_regular_file(ec)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

void WholeFile::SetWriteFault(WriteFault fault) {
    gWriteFault = std::move(fault);
}

void WholeFile::SetPersist(Persist persist) {
    gPersist = std::move(persist);
}

}  // namespace Engine
