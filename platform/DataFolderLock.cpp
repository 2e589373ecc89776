/*
 * Keeps a data folder to one process through a non-blocking flock on a file inside it. Take opens
 * the file, tries the lock, then writes its process id there for a refused run to report. The
 * returned object owns the descriptor, and closing it gives up the lock while the file stays on
 * disk.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Reads at most 31 bytes from the start, so "4321\n" gives "process 4321"; an empty file or a
// failed read gives "an unknown process".
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? size_t(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "an unknown process" : "process " + pid;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path file = folder / "sorvenna.lock";
    // Opened without O_TRUNC, since a run about to be refused must not wipe the holder's id.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder '" + folder.string() + "' can't be locked: " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        error = err == EWOULDBLOCK ? "the data folder '" + folder.string() + "' is in use by " + HolderOf(fd) +
                                         "; one run at a time can use a data folder"
                                   : "the data folder '" + folder.string() + "' can't be locked: " + std::strerror(err);
        ::close(fd);
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without its note the lock still holds; another run then names no process.
    const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
    (void)noted;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace platform
