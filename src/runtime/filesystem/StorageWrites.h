#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace runtime::filesystem {

// Writes all `size` bytes to `fd`, going on after a short write or an interrupt. Returns 0,
// or the errno of the write that failed (ENOSPC when the storage is full).
int writeAll(int fd, const void* data, size_t size);

// Whether a write's errno means the storage has no room left (full, or over the quota).
bool isOutOfSpace(int error);

// For tests: once `bytes` more bytes have gone through writeAll, every further write fails
// with ENOSPC, as on a storage that has filled up; nullopt lifts the limit.
void limitStorageWritesForTesting(std::optional<uint64_t> bytes);

}
