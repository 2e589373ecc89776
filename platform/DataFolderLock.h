#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// One process at a time on a data folder: two runs on one folder would each load the whole
// store and overwrite the other's changes. The lock is an advisory lock on
// "<folder>/sorvenna.lock", which names the holder's process id; it ends with the holder,
// also when the holder is killed.
class DataFolderLock {
public:
    // The lock, or null with `error` naming the process that holds it.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace platform
