/*
 * Copies one file over another by way of a temporary file, either on the caller's thread through
 * the static copy() or on a worker thread owned by the object. The constructor starts the worker
 * and posts a first check() to the main loop, which polls until the worker is finished and then
 * hands over the error text. Worker and loop share one State, where the lock guards only the
 * finished flag and the error. The callback and the timer id belong to the loop's side.
 */
#include "lumo/welcome/ArchiveCopy.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/AtomicWrite.h"

namespace lumo::welcome {

namespace {

[[noreturn]] void copyFailed(const std::string& what, const std::string& path, int err)
{
    throw runtime::IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(err), 2038);
}

class OwnedDescriptor {
public:
    explicit OwnedDescriptor(int fd) : mFd(fd) {}
    ~OwnedDescriptor()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    int get() const { return mFd; }
    // Closes now, so that a failed close is seen.
    int close() { return ::close(std::exchange(mFd, -1)); }

private:
    // A descriptor of 0 or more is owned; close() leaves -1 here before closing, so the destructor
    // cannot close the same number twice.
    int mFd;
};

// The kernel copies when it can; otherwise through a buffer.
void copyBytes(int in, int out, const std::string& from, const std::string& to)
{
    bool kernel = true;
    std::vector<char> buffer;
    for (;;) {
        if (kernel) {
            // Null offsets make the kernel move both descriptors' own positions. If a later call
            // has to fall back, read() and write() go on exactly where the last kernel copy
            // stopped.
            ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (n > 0)
                continue;
            if (n == 0)
                return;
            if (errno == EINTR)
                continue;
            // These codes mean the kernel cannot copy between this pair of files, so the loop
            // changes to the buffer for good; another error ends the copy.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
                copyFailed("copy", from, errno);
            kernel = false;
            buffer.resize(size_t(1) << 20);
        }
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            copyFailed("read", from, errno);
        if (n == 0)
            return;
        // A write may take fewer bytes than asked: with n = 100 and w = 60, the next round writes
        // the remaining 40 from offset 60.
        for (ssize_t at = 0; at < n;) {
            ssize_t w = ::write(out, buffer.data() + at, size_t(n - at));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                copyFailed("write", to, errno);
            at += w;
        }
    }
}

mode_t copiedFileMode()
{
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0666
    // & ~022 = 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}

struct ArchiveCopy::State {
    std::function<void(const std::string&)> done;
    std::mutex lock;
    bool finished = false;
    std::string error;
    std::thread thread;
    uint32_t timer = 0;

    void run(const std::string& from, const std::string& to)
    {
        std::string failure;
        // An exception leaving a thread's function would end the process, so it is turned into
        // text here.
        try {
            copy(from, to);
        } catch (const runtime::Error& e) {
            failure = e.message();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        std::lock_guard guard(lock);
        error = std::move(failure);
        finished = true;
    }
    bool isFinished()
    {
        std::lock_guard guard(lock);
        return finished;
    }
};

void ArchiveCopy::copy(const std::string& from, const std::string& to)
{
    OwnedDescriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        copyFailed("open", from, errno);
    auto slash = to.find_last_of('/');
    // For "data/a.zip" the folder is "data" and the temporary name starts with "data/.a.zip.tmp-".
    // Sharing the folder keeps both names on one file system, which rename() needs. Without a
    // slash, npos + 1 wraps to 0 and the whole of `to` is the leaf.
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    runtime::filesystem::createDirectories(folder);
    std::string temp = folder + "/." + to.substr(slash + 1) + ".tmp-XXXXXX";
    OwnedDescriptor out(::mkostemp(temp.data(), O_CLOEXEC));
    if (out.get() < 0)
        copyFailed("create a temporary file for", to, errno);
    try {
        // mkostemp() creates the file as 0600, so the usual mode for a new file is set by hand.
        if (::fchmod(out.get(), copiedFileMode()) != 0)
            copyFailed("write", to, errno);
        copyBytes(in.get(), out.get(), from, to);
        // Closed before the rename, so that a write error reported only at close leaves the old
        // target in place.
        if (out.close() != 0)
            copyFailed("write", to, errno);
        if (::rename(temp.c_str(), to.c_str()) != 0)
            copyFailed("replace", to, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

ArchiveCopy::ArchiveCopy(std::string from, std::string to, std::function<void(const std::string&)> done)
    : mState(std::make_shared<State>())
{
    mState->done = std::move(done);
    State* state = mState.get();
    try {
        // The raw pointer stays valid because the destructor joins the thread before mState is
        // released.
        state->thread = std::thread([state, from, to] { state->run(from, to); });
    } catch (const std::system_error&) {
        state->run(from, to);
    }
    // A weak pointer lets a check that is still queued after the object is gone find nothing and
    // return.
    std::weak_ptr<State> weak = mState;
    runtime::MainLoop::instance().post([weak] { check(weak); });
}

ArchiveCopy::~ArchiveCopy()
{
    if (mState->timer)
        runtime::MainLoop::instance().cancel(mState->timer);
    if (mState->thread.joinable())
        mState->thread.join();
}

void ArchiveCopy::check(const std::weak_ptr<State>& weak)
{
    auto state = weak.lock();
    if (!state)
        return;
    // This timer has fired, so its id is cleared before the destructor could try to cancel it.
    state->timer = 0;
    auto& loop = runtime::MainLoop::instance();
    if (!loop.manualClock() && !state->isFinished()) {
        state->timer = loop.schedule(POLL_DELAY, [weak] { check(weak); });
        return;
    }
    // After the join the worker can no longer touch the state, so the error is read below without
    // the lock.
    if (state->thread.joinable())
        state->thread.join();
    // Last: the callback may drop the copy.
    auto done = std::move(state->done);
    state->done = nullptr;
    if (done)
        done(state->error);
}

}
