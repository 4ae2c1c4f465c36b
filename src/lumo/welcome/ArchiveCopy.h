#pragma once

#include <functional>
#include <memory>
#include <string>

namespace lumo::welcome {

// Copies the packaged archive into the storage folder on a thread of its own, so frames go
// on meanwhile. The bytes go to a temporary file beside the target, renamed over it; they
// are not flushed to the disk, since the copy is scratch that feeds one unpack and a start
// that finds that unpack uncommitted copies again.
//
// `done` runs on the loop's thread at a later iteration with the error text, or an empty
// one: at the first iteration that finds the copy finished, and under the manual clock at
// the next iteration, waiting for it, so the result comes at a fixed time. Dropping the
// object waits for the copy and reports nothing.
class ArchiveCopy {
public:
    static constexpr double POLL_DELAY = 10;

    ArchiveCopy(std::string from, std::string to, std::function<void(const std::string& error)> done);
    ~ArchiveCopy();
    ArchiveCopy(const ArchiveCopy&) = delete;
    ArchiveCopy& operator=(const ArchiveCopy&) = delete;

    // The copy itself, on the caller's thread; throws an IOError.
    static void copy(const std::string& from, const std::string& to);

private:
    struct State;
    static void check(const std::weak_ptr<State>& weak);

    std::shared_ptr<State> mState;
};

}
