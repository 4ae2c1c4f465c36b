#include "runtime/filesystem/StorageWrites.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace runtime::filesystem {

namespace {

constexpr uint64_t NO_LIMIT = ~uint64_t(0);
// Bytes writeAll may still write; the downloads and the unpacking's workers share it.
std::atomic<uint64_t> gLeft { NO_LIMIT };

// How many of `size` bytes the limit lets through now (all of them when there is none).
size_t allowed(size_t size)
{
    uint64_t left = gLeft.load();
    while (left != NO_LIMIT) {
        uint64_t take = std::min<uint64_t>(left, size);
        if (gLeft.compare_exchange_weak(left, left - take))
            return size_t(take);
    }
    return size;
}

// What a short or failed write did not use.
void giveBack(size_t unused)
{
    uint64_t left = gLeft.load();
    while (unused && left != NO_LIMIT && !gLeft.compare_exchange_weak(left, left + unused)) {
    }
}

}

int writeAll(int fd, const void* data, size_t size)
{
    auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        size_t room = allowed(size);
        if (room == 0)
            return ENOSPC;
        ssize_t n = ::write(fd, bytes, room);
        int err = n < 0 ? errno : 0;
        giveBack(room - size_t(std::max<ssize_t>(n, 0)));
        if (err == EINTR)
            continue;
        if (err)
            return err;
        if (n == 0)
            return EIO;
        bytes += n;
        size -= size_t(n);
    }
    return 0;
}

bool isOutOfSpace(int error) { return error == ENOSPC || error == EDQUOT; }

void limitStorageWritesForTesting(std::optional<uint64_t> bytes) { gLeft = bytes ? *bytes : NO_LIMIT; }

}
