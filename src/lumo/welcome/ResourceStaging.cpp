#include "lumo/welcome/ResourceStaging.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "com/zipreader/ZipFileReader.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/utils/Timing.h"

namespace lumo::welcome {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int err = errno)
{
    throw runtime::IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(err), 2038);
}

int removeOne(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_DP)
        return ::rmdir(path);
    return ::unlink(path);
}

void removeTree(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    if (::nftw(path.c_str(), removeOne, 32, FTW_DEPTH | FTW_PHYS) != 0)
        fail("remove", path);
}

// The folder's entries, or with `fileSystem` every file on its file system (one sync for a
// whole tree costs less than one per file).
void syncFolder(const std::string& path, bool fileSystem)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail("open", path);
    int rc = fileSystem ? ::syncfs(fd) : ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0)
        fail("sync", path, err);
}

// Folders are made anew, files are hard links, symbolic links are left out.
std::string gFrom, gTo;
int linkOne(const char* path, const struct stat* st, int type, struct FTW*)
{
    std::string target = gTo + (path + gFrom.size());
    if (type == FTW_D) {
        if (::mkdir(target.c_str(), (st->st_mode & 07777) | 0700) != 0 && errno != EEXIST)
            return -1;
    } else if (type == FTW_F) {
        if (::link(path, target.c_str()) != 0)
            return -1;
    }
    return 0;
}

}

// Runs one piece of file-system work on a thread of its own, or in place when no thread can
// be had; its error is kept for the loop's thread.
class ResourceStaging::Background {
public:
    explicit Background(std::function<void()> work) : mWork(std::move(work))
    {
        try {
            mThread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            run();
        }
    }
    ~Background()
    {
        if (mThread.joinable())
            mThread.join();
    }
    bool finished()
    {
        std::lock_guard lock(mLock);
        return mFinished;
    }
    // Waits for the work and gives its error text (empty when it succeeded).
    std::string result()
    {
        if (mThread.joinable())
            mThread.join();
        return mError;
    }

private:
    void run()
    {
        std::string error;
        try {
            mWork();
        } catch (const runtime::Error& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = e.what();
        }
        std::lock_guard lock(mLock);
        mError = std::move(error);
        mFinished = true;
    }

    std::function<void()> mWork;
    std::mutex mLock;
    bool mFinished = false;
    std::string mError;
    std::thread mThread;
};

ResourceStaging::ResourceStaging(std::string storage, std::string name)
    : mStorage(std::move(storage))
    , mLive(mStorage + "/" + name)
    , mStaging(mStorage + "/" + name + ".staging")
{
}

ResourceStaging::~ResourceStaging()
{
    if (mStepTimer)
        runtime::utils::clearTimeout(mStepTimer);
    mWork = nullptr;
    closeFolders();
}

void ResourceStaging::removeLeftover() const
{
    // An exchange that fell back to two renames and was cut between them.
    std::string old = mLive + ".old";
    if (::access(mLive.c_str(), F_OK) != 0 && ::access(old.c_str(), F_OK) == 0)
        ::rename(old.c_str(), mLive.c_str());
    if (::access(mStaging.c_str(), F_OK) == 0) {
        runtime::trace("removing an unfinished resource update: " + mStaging);
        removeTree(mStaging);
    }
}

void ResourceStaging::begin()
{
    removeLeftover();
    struct stat st;
    if (::lstat(mLive.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        gFrom = mLive;
        gTo = mStaging;
        if (::nftw(mLive.c_str(), linkOne, 32, FTW_PHYS) != 0)
            fail("stage", mLive);
    } else if (::mkdir(mStaging.c_str(), 0755) != 0) {
        fail("create", mStaging);
    }
    mActive = true;
    closeFolders();
}

std::string ResourceStaging::stagedPath(const std::string& relative) const
{
    if (!com::zipreader::ZipFileReader::isSafeName(relative))
        throw runtime::IOError("unsafe resource path: " + relative, 2038);
    return mStaging + "/" + relative;
}

// A folder's descriptor, closed on the way out unless the cache keeps it.
struct ResourceStaging::Folder {
    int fd = -1;
    bool owned = false;
    Folder() = default;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder()
    {
        if (owned)
            ::close(fd);
    }
};

// Each part is made when missing and opened without following a link, so nothing written
// below it can leave the staged tree; files are then created relative to their folder's
// descriptor, which spares the lookup of the whole path per file.
void ResourceStaging::openFolder(std::string_view relative, Folder& folder) const
{
    std::lock_guard lock(mFoldersLock);
    if (auto known = mFolders.find(std::string(relative)); known != mFolders.end()) {
        folder.fd = known->second;
        return;
    }
    auto root = mFolders.find(std::string());
    int parent = root == mFolders.end() ? -1 : root->second;
    bool parentOwned = false;
    if (parent < 0) {
        parent = ::open(mStaging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (parent < 0)
            fail("open", mStaging);
        mFolders.emplace(std::string(), parent);
    }
    size_t pos = 0;
    while (pos < relative.size()) {
        size_t next = relative.find('/', pos);
        if (next == std::string_view::npos)
            next = relative.size();
        std::string part(relative.substr(0, next));
        int fd;
        if (auto known = mFolders.find(part); known != mFolders.end()) {
            fd = known->second;
            if (parentOwned)
                ::close(parent);
            parentOwned = false;
        } else {
            std::string name(relative.substr(pos, next - pos));
            if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) {
                int err = errno;
                if (parentOwned)
                    ::close(parent);
                fail("create", mStaging + "/" + part, err);
            }
            fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            int err = errno;
            if (parentOwned)
                ::close(parent);
            if (fd < 0)
                fail("not a folder", mStaging + "/" + part, err == ELOOP ? ENOTDIR : err);
            parentOwned = mFolders.size() >= MAX_OPEN_FOLDERS;
            if (!parentOwned)
                mFolders.emplace(part, fd);
        }
        parent = fd;
        pos = next + 1;
    }
    folder.fd = parent;
    folder.owned = parentOwned;
}

void ResourceStaging::closeFolders() const
{
    std::lock_guard lock(mFoldersLock);
    for (auto& [path, fd] : mFolders)
        ::close(fd);
    mFolders.clear();
}

void ResourceStaging::createFolder(const std::string& relative) const
{
    stagedPath(relative);
    std::string_view folder = relative;
    while (!folder.empty() && folder.back() == '/')
        folder.remove_suffix(1);
    Folder made;
    openFolder(folder, made);
}

void ResourceStaging::writeFile(const std::string& relative, std::span<const uint8_t> bytes) const
{
    std::string path = stagedPath(relative);
    if (path.back() == '/')
        fail("write", path, EISDIR);
    auto slash = relative.rfind('/');
    Folder folder;
    openFolder(slash == std::string::npos ? std::string_view() : std::string_view(relative).substr(0, slash), folder);
    std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // A name the staged tree does not hold yet is written in place (a kill leaves it in the
    // staging folder, which is never made live unfinished); one it holds may share its inode
    // with the live tree, so it is written beside and renamed over.
    int fd = ::openat(folder.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::string temp;
    if (fd < 0) {
        if (errno != EEXIST)
            fail("write", path);
        temp = name + ".part";
        fd = ::openat(folder.fd, temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            fail("write", path + ".part");
    }
    const std::string& written = temp.empty() ? name : temp;
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            ::unlinkat(folder.fd, written.c_str(), 0);
            fail("write", path, err);
        }
        data += n;
        left -= size_t(n);
    }
    ::close(fd);
    if (temp.empty())
        return;
    // A rename replaces the staged hard link; the live file it shared stays as it was.
    if (::renameat(folder.fd, temp.c_str(), folder.fd, name.c_str()) != 0) {
        int err = errno;
        ::unlinkat(folder.fd, temp.c_str(), 0);
        fail("replace", path, err);
    }
}

std::function<void(const std::string&, bool, std::span<const uint8_t>)> ResourceStaging::entryWriter(
    std::shared_ptr<ResourceStaging> staging, std::string strip, std::string prefix)
{
    return [staging = std::move(staging), strip = std::move(strip), prefix = std::move(prefix)](
               const std::string& name, bool isDirectory, std::span<const uint8_t> data) {
        std::string relative = prefix + name.substr(std::min(strip.size(), name.size()));
        if (!isDirectory)
            staging->writeFile(relative, data);
        else if (!relative.empty())
            staging->createFolder(relative);
    };
}

void ResourceStaging::deleteFile(const std::string& relative) const
{
    std::string path = stagedPath(relative);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail("delete", path);
}

void ResourceStaging::syncTree() const { syncFolder(mStaging, true); }

void ResourceStaging::exchange()
{
    if (::renameat2(AT_FDCWD, mStaging.c_str(), AT_FDCWD, mLive.c_str(), RENAME_EXCHANGE) != 0) {
        if (errno == ENOENT) {
            if (::rename(mStaging.c_str(), mLive.c_str()) != 0)
                fail("install", mLive);
        } else if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the exchange: a short window with no live folder, which
            // the next start repairs by unpacking again (the marks are written last).
            std::string old = mLive + ".old";
            removeTree(old);
            if (::rename(mLive.c_str(), old.c_str()) != 0 || ::rename(mStaging.c_str(), mLive.c_str()) != 0)
                fail("install", mLive);
            removeTree(old);
        } else {
            fail("exchange", mLive);
        }
    }
    mActive = false;
}

// The exchange is durable before anything that relies on it (the marks) is written.
void ResourceStaging::syncStorage() const { syncFolder(mStorage, false); }

void ResourceStaging::commit()
{
    closeFolders();
    syncTree();
    exchange();
    syncStorage();
    removeTree(mStaging);
}

void ResourceStaging::commitAsync(std::function<void(const std::string& error)> done)
{
    closeFolders();
    mDone = std::move(done);
    mExchanged = false;
    mWork = std::make_unique<Background>([this] { syncTree(); });
    scheduleStep();
}

void ResourceStaging::scheduleStep()
{
    mStepTimer = runtime::utils::setTimeout(
        [this] {
            mStepTimer = 0;
            step();
        },
        STEP_DELAY);
}

void ResourceStaging::step()
{
    if (!mWork->finished() && !runtime::MainLoop::instance().manualClock()) {
        scheduleStep();
        return;
    }
    std::string error = mWork->result();
    mWork = nullptr;
    if (error.empty() && !mExchanged) {
        try {
            exchange();
            mExchanged = true;
            mWork = std::make_unique<Background>([this] {
                syncStorage();
                removeTree(mStaging);
            });
            scheduleStep();
            return;
        } catch (const runtime::Error& e) {
            error = e.message();
        }
    }
    // Last: the callback may release this object.
    auto done = std::move(mDone);
    mDone = nullptr;
    done(error);
}

}
