/*
 * Takes a non-blocking exclusive flock on the storage directory and ties it to a descriptor that
 * the returned object owns until its destructor closes it.
 */
#include "lumo/welcome/StorageLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumo::welcome {

std::unique_ptr<StorageLock> StorageLock::acquire(const std::string& storage, std::string& error)
{
    int fd = ::open(storage.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the storage folder " + storage + ": " + std::strerror(errno);
        return nullptr;
    }
    // The lock belongs to this open folder: it goes with the process, however it ends.
    int rc;
    // A signal can interrupt the call with EINTR, so only that failure is retried.
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close() may overwrite errno.
        int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK ? "the storage folder " + storage + " is in use by another running game"
                                   : "cannot lock the storage folder " + storage + ": " + std::strerror(err);
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<StorageLock>(new StorageLock(fd));
}

StorageLock::~StorageLock() { ::close(mFd); }

}
