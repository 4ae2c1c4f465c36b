#pragma once

#include <memory>
#include <string>

namespace lumo::welcome {

// An advisory lock on the storage folder for as long as the object lives: two clients on one
// storage would each remove the other's staged update as a leftover of a killed run.
class StorageLock {
public:
    // The lock, or null with `error` saying why (another holder, or an unusable folder).
    static std::unique_ptr<StorageLock> acquire(const std::string& storage, std::string& error);
    ~StorageLock();
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;

private:
    explicit StorageLock(int fd) : mFd(fd) {}
    int mFd;
};

}
