/*
 * Gives the game file access within one data folder. Each path handed to a Files method goes
 * through DataFolder::Resolve on the current folder, which yields a checked path or logs a
 * refusal. Text is written to a temporary file, synced and renamed over the target, so a reader
 * finds the old content or the new, not a mixture. The Files methods report failure as false or an
 * empty optional. Folders stack through gCurrent as they are created and destroyed.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

DataFolder* gCurrent = nullptr;
// 64 MiB, or 67,108,864 bytes; a file of exactly this size is still read.
constexpr std::uintmax_t kMaxReadBytes = 64u << 20;

// True when `inner` is `outer` or lies below it, comparing whole path parts.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Going part by part keeps "/data/app2" out of "/data/app", which a plain text prefix test
    // would let in.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;  // the empty last part of a trailing slash
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

// What the game keeps in the data folder for itself (the store and its log, the logs, the
// folder lock, the services' files): out of reach of the files API.
bool IsReserved(const fs::path& p, const fs::path& root) {
    fs::path rel = p.lexically_relative(root);
    if (rel.empty() || rel == ".") return false;
    // Only the first part below the root counts: "prefs.db-wal" is reserved by its prefix, while
    // "files/prefs.db" is free.
    const std::string first = rel.begin()->string();
    return first.starts_with("prefs.db") || first.starts_with("sorvenna.log") || first == "sorvenna.lock" ||
           first == "services";
}

fs::path Normal(const fs::path& p) {
    fs::path n = p.lexically_normal();
    if (!n.empty() && n.filename().empty()) n = n.parent_path();  // drop a trailing slash
    return n;
}

// Loops because write may take only part of the text, and retries when a signal interrupts it. A
// result of 0 counts as failure, so the loop can't spin forever.
bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

// Syncing the folder makes a rename in it last through a power cut. It is best effort: a failure
// here is not reported.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Made absolute at once, so a later change of working directory doesn't move the folder.
DataFolder::DataFolder(fs::path root) : root_(Normal(fs::absolute(root))), previous_(gCurrent) { gCurrent = this; }

DataFolder::~DataFolder() {
    if (gCurrent == this) gCurrent = previous_;
}

fs::path DataFolder::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "sorvenna";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "sorvenna";
    return fs::temp_directory_path() / "sorvenna";
}

DataFolder& DataFolder::Current() {
    if (gCurrent) return *gCurrent;
    static DataFolder fallback(DefaultRoot());
    return fallback;
}

std::string DataFolder::persistentDataPath() const { return (root_ / "files").string(); }

std::optional<fs::path> DataFolder::Resolve(std::string_view text) const {
    // A null character would end the path early in system calls, so the path checked and the path
    // opened would differ.
    if (text.empty() || text.find('\0') != std::string_view::npos) {
        engine::Log::Error("Files: an empty or malformed path was refused");
        return std::nullopt;
    }
    fs::path p(text);
    // "a.txt" becomes "<root>/files/a.txt". "../services/x" normalizes to "<root>/services/x",
    // which is inside the root but reserved.
    if (p.is_relative()) p = root_ / "files" / p;
    p = Normal(p);
    bool inside = IsWithin(p, root_), reserved = inside && IsReserved(p, root_);
    if (inside && !reserved) {
        // A link inside the folder must not lead out of it, nor to what the game keeps there.
        std::error_code ec;
        // weakly_canonical follows links in the part that exists and keeps the rest, so a file yet
        // to be created can be checked. The root is resolved too, since it may itself lie behind a
        // link.
        fs::path real = Normal(fs::weakly_canonical(p, ec)), realRoot = Normal(fs::weakly_canonical(root_, ec));
        inside = !ec && IsWithin(real, realRoot);
        reserved = inside && IsReserved(real, realRoot);
    }
    if (!inside) {
        engine::Log::Error("Files: '{}' leads outside the data folder and was refused", text);
        return std::nullopt;
    }
    if (reserved) {
        engine::Log::Error("Files: '{}' is kept by the game itself and was refused", text);
        return std::nullopt;
    }
    return p;
}

bool Files::Exists(std::string_view path) {
    auto p = DataFolder::Current().Resolve(path);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool Files::DirectoryExists(std::string_view path) {
    auto p = DataFolder::Current().Resolve(path);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

bool Files::CreateDirectory(std::string_view path) {
    auto p = DataFolder::Current().Resolve(path);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // Tests for the folder itself because create_directories also returns false when it already
    // exists, which counts as success here.
    if (ec || !fs::is_directory(*p, ec)) {
        engine::Log::Error("Files: cannot create the folder '{}': {}", p->string(), ec.message());
        return false;
    }
    return true;
}

bool WriteFileAtomically(const fs::path& file, std::string_view text) {
    static std::atomic<unsigned> counter{0};
    // Kept beside the target so the rename stays on one file system. The process id separates
    // processes and the counter separates threads, as in "a.txt.tmp.4321.1".
    fs::path temp = file.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::Log::Error("Files: cannot write '{}': {}", file.string(), std::strerror(errno));
        return false;
    }
    // Synced before the rename; otherwise a crash could leave the new name on content that never
    // reached the disk.
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    // Kept now, as close and unlink may overwrite errno; a later failure replaces it only if all
    // went well before.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        engine::Log::Error("Files: writing '{}' failed: {}; the file is kept as it was", file.string(),
                           std::strerror(err));
        return false;
    }
    SyncDirectory(file.parent_path());
    return true;
}

bool Files::WriteAllText(std::string_view path, std::string_view text) {
    auto p = DataFolder::Current().Resolve(path);
    if (!p) return false;
    // The folder itself is no file: its temporary file would land beside it, outside.
    std::error_code ec;
    if (*p == DataFolder::Current().root() || fs::is_directory(*p, ec)) {
        engine::Log::Error("Files: '{}' is a folder and was not written", p->string());
        return false;
    }
    return WriteFileAtomically(*p, text);
}

std::optional<std::string> Files::ReadAllText(std::string_view path) {
    auto p = DataFolder::Current().Resolve(path);
    if (!p) return std::nullopt;
    std::error_code ec;
    auto size = fs::file_size(*p, ec);
    // A missing file sets `ec` and ends here too, so an empty optional means failure, while an
    // empty file gives an empty string.
    if (ec || size > kMaxReadBytes) {
        engine::Log::Error("Files: cannot read '{}'{}", p->string(), ec ? ": " + ec.message() : ": too large");
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

}  // namespace platform
