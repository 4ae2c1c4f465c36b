#include "lumo/welcome/ResourceStaging.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <dirent.h>
#include <functional>
#include <sys/statvfs.h>
#include <vector>
#include <mutex>
#include <system_error>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "com/zipreader/ZipFileReader.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/StorageWrites.h"
#include "runtime/utils/Timing.h"

namespace lumo::welcome {

namespace {

std::function<void(std::string_view)> gStepHook;

void beforeStep(std::string_view name)
{
    if (gStepHook)
        gStepHook(name);
}

[[noreturn]] void fail(const std::string& what, const std::string& path, int err = errno)
{
    throw runtime::IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(err), 2038);
}

// Descends and climbs a folder tree holding one descriptor, however deep the tree or long
// its paths: a level is left through "..", which must be the folder it was entered from.
class TreeCursor {
public:
    TreeCursor(int fd, std::string path) : mFd(fd), mPath(std::move(path)) { mLevels.push_back(identity(mFd)); }
    ~TreeCursor()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    TreeCursor(const TreeCursor&) = delete;
    TreeCursor& operator=(const TreeCursor&) = delete;

    int fd() const { return mFd; }
    void down(const std::string& name)
    {
        int child = ::openat(mFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            fail("open a folder below", mPath);
        ::close(mFd);
        mFd = child;
        mLevels.push_back(identity(mFd));
    }
    void up()
    {
        int parent = ::openat(mFd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (parent < 0)
            fail("climb back in", mPath);
        ::close(mFd);
        mFd = parent;
        mLevels.pop_back();
        if (identity(mFd) != mLevels.back())
            fail("walk (a folder moved meanwhile)", mPath, ESTALE);
    }

private:
    std::pair<dev_t, ino_t> identity(int fd) const
    {
        struct stat st;
        if (::fstat(fd, &st) != 0)
            fail("inspect", mPath);
        return { st.st_dev, st.st_ino };
    }

    int mFd;
    std::string mPath;
    std::vector<std::pair<dev_t, ino_t>> mLevels;
};

// The entries of the open folder (without "." and ".."), each with whether it is a folder;
// a symbolic link never counts as one.
std::vector<std::pair<std::string, bool>> listFolder(int fd, const std::string& path)
{
    int copy = ::dup(fd);
    DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
    if (!dir) {
        int err = errno;
        if (copy >= 0)
            ::close(copy);
        fail("list", path, err);
    }
    std::vector<std::pair<std::string, bool>> entries;
    errno = 0;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            folder = ::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        entries.emplace_back(std::move(name), folder);
        errno = 0;
    }
    int err = errno;
    ::closedir(dir);
    if (err)
        fail("list", path, err);
    return entries;
}

// Depth first over the folder open in `cursor`: `visit` handles a folder's other entries
// and may keep some of its subfolders out of the walk; `enter` and `leave` follow the
// cursor's moves (`leave` runs with the cursor back on the parent).
struct TreeWalk {
    std::function<void(int fd, std::vector<std::string>& subfolders, std::vector<std::string>& others)> visit;
    std::function<void(const std::string& name)> enter;
    std::function<void(int parent, const std::string& name)> leave;

    void run(TreeCursor& cursor, const std::string& path) const
    {
        struct Level {
            std::string name;
            std::vector<std::string> subfolders;
            size_t next = 0;
        };
        std::vector<Level> levels;
        auto open = [&](std::string name) {
            Level level { std::move(name), {}, 0 };
            std::vector<std::string> others;
            for (auto& [entry, folder] : listFolder(cursor.fd(), path))
                (folder ? level.subfolders : others).push_back(std::move(entry));
            visit(cursor.fd(), level.subfolders, others);
            levels.push_back(std::move(level));
        };
        open({});
        while (!levels.empty()) {
            Level& level = levels.back();
            if (level.next < level.subfolders.size()) {
                std::string name = level.subfolders[level.next++];
                cursor.down(name);
                if (enter)
                    enter(name);
                open(std::move(name));
                continue;
            }
            std::string name = std::move(level.name);
            levels.pop_back();
            if (levels.empty())
                break;
            cursor.up();
            if (leave)
                leave(cursor.fd(), name);
        }
    }
};

void removeTree(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        fail("remove", path);
    {
        TreeCursor cursor(fd, path);
        TreeWalk walk;
        walk.visit = [&](int at, std::vector<std::string>&, std::vector<std::string>& others) {
            for (const auto& name : others)
                if (::unlinkat(at, name.c_str(), 0) != 0 && errno != ENOENT)
                    fail("remove", path + "/.../" + name);
        };
        walk.leave = [&](int parent, const std::string& name) {
            if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                fail("remove", path + "/.../" + name);
        };
        walk.run(cursor, path);
    }
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT)
        fail("remove", path);
}

void syncFolder(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail("open", path);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0)
        fail("sync", path, err);
}

// A hard-link copy of the folder `from` as `to`: folders are made anew, other files are
// links, symbolic links are left out.
void linkTree(const std::string& from, const std::string& to)
{
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0)
        fail("stage", from);
    if (::mkdir(to.c_str(), (st.st_mode & 07777) | 0700) != 0)
        fail("create", to);
    int source = ::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0)
        fail("stage", from);
    TreeCursor reading(source, from);
    int target = ::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (target < 0)
        fail("stage", to);
    TreeCursor writing(target, to);
    TreeWalk walk;
    walk.visit = [&](int at, std::vector<std::string>& subfolders, std::vector<std::string>& others) {
        for (const auto& name : others) {
            struct stat entry;
            if (::fstatat(at, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
                fail("stage", from + "/.../" + name);
            if (S_ISLNK(entry.st_mode))
                continue;
            if (::linkat(at, name.c_str(), writing.fd(), name.c_str(), 0) != 0)
                fail("stage", from + "/.../" + name);
        }
        for (const auto& name : subfolders) {
            struct stat entry;
            if (::fstatat(at, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
                fail("stage", from + "/.../" + name);
            if (::mkdirat(writing.fd(), name.c_str(), (entry.st_mode & 07777) | 0700) != 0 && errno != EEXIST)
                fail("create", to + "/.../" + name);
        }
    };
    walk.enter = [&](const std::string& name) { writing.down(name); };
    walk.leave = [&](int, const std::string&) { writing.up(); };
    walk.run(reading, from);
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

// Syncs written files one by one on threads of their own, a little behind the writers: each
// file alone, so nothing waits for what else the file system holds, and most of them while
// the rest is still being written. The few threads overlap their waits for the disk. When
// many are waiting (small files written fast), one sync of the file system covers them all,
// costing less than as many syncs of a file each. A file is kept open until its turn while
// few are waiting, else it is opened again by its name.
class ResourceStaging::Syncer {
public:
    explicit Syncer(std::string staging) : mStaging(std::move(staging))
    {
        try {
            for (unsigned i = 0; i < THREADS; ++i)
                mThreads.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            // Fewer threads, or none: finish() syncs what is left.
        }
    }
    ~Syncer()
    {
        {
            std::lock_guard lock(mLock);
            mStopping = true;
        }
        mWake.notify_all();
        for (auto& thread : mThreads)
            thread.join();
        for (auto& item : mQueue)
            if (item.fd >= 0)
                ::close(item.fd);
    }
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    // Takes `fd` (closed by the syncer); -1 names the file or folder by `relative` alone.
    void add(int fd, std::string relative)
    {
        bool wake;
        {
            std::lock_guard lock(mLock);
            if (fd >= 0 && mHeld >= MAX_HELD) {
                ::close(fd);
                fd = -1;
            }
            mHeld += fd >= 0;
            mQueue.push_back({ fd, std::move(relative) });
            // Waking a thread for every file costs the writers more than the sync saves.
            wake = mQueue.size() == BATCH;
        }
        if (wake)
            mWake.notify_one();
    }

    // Syncs what is left and stops; throws the first failure.
    void finish()
    {
        {
            std::lock_guard lock(mLock);
            mDraining = true;
        }
        mWake.notify_all();
        for (auto& thread : mThreads)
            thread.join();
        mThreads.clear();
        if (mError.empty())
            mError = syncBatch(mQueue);
        if (!mError.empty())
            throw runtime::IOError(mError, 2038);
    }

private:
    static constexpr unsigned THREADS = 4;
    static constexpr size_t MAX_HELD = 128;
    static constexpr size_t BATCH = 16;
    static constexpr size_t BACKLOG = 64;
    struct Item {
        int fd;
        std::string relative;
    };

    void run()
    {
        std::unique_lock lock(mLock);
        for (;;) {
            mWake.wait_for(lock, std::chrono::milliseconds(10), [&] { return mStopping || mDraining || mQueue.size() >= BATCH; });
            while (!mQueue.empty() && !mStopping) {
                std::deque<Item> batch;
                if (mQueue.size() >= BACKLOG) {
                    batch.swap(mQueue);
                    mHeld = 0;
                } else {
                    batch.push_back(std::move(mQueue.front()));
                    mQueue.pop_front();
                    mHeld -= batch.back().fd >= 0;
                }
                lock.unlock();
                std::string error = syncBatch(batch);
                lock.lock();
                if (!error.empty() && mError.empty())
                    mError = error;
            }
            if (mStopping || mDraining)
                return;
        }
    }

    // Empties `batch`, closing its descriptors; the first error text, or an empty one. File by
    // file even for a backlog: a sync of the whole file system waits for every other writer's
    // data too (59 s once beside a loaded disk, against 4.8 s for 3,000 files one by one).
    std::string syncBatch(std::deque<Item>& batch) const
    {
        std::string error;
        for (auto& item : batch)
            if (std::string failed = syncOne(item); error.empty())
                error = std::move(failed);
        batch.clear();
        return error;
    }

    // Closes the item's descriptor; the error text, or an empty one.
    std::string syncOne(Item& item) const
    {
        std::string path = mStaging + "/" + item.relative;
        int fd = item.fd >= 0 ? item.fd : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        item.fd = -1;
        if (fd < 0)
            // Deleted again after it was written.
            return errno == ENOENT ? std::string() : "Error #2038: File I/O Error. open " + path + ": " + std::strerror(errno);
        int rc = ::fsync(fd);
        int err = errno;
        if (::close(fd) != 0 && rc == 0) {
            rc = -1;
            err = errno;
        }
        return rc == 0 ? std::string() : "Error #2038: File I/O Error. sync " + path + ": " + std::strerror(err);
    }

    const std::string mStaging;
    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<Item> mQueue;
    size_t mHeld = 0;
    bool mStopping = false;
    bool mDraining = false;
    std::string mError;
    std::vector<std::thread> mThreads;
};

ResourceStaging::ResourceStaging(std::string storage, std::string name)
    : mStorage(std::move(storage))
    , mLive(mStorage + "/" + name)
    , mStaging(mStorage + "/" + name + ".staging")
    , mParts(mStorage + "/" + name + ".parts")
{
}

ResourceStaging::~ResourceStaging()
{
    if (mStepTimer)
        runtime::utils::clearTimeout(mStepTimer);
    mWork = nullptr;
    mSyncer = nullptr;
    closeFolders();
    if (mPartsFd >= 0)
        ::close(mPartsFd);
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
    removeTree(mParts);
}

uint64_t ResourceStaging::freeSpace() const
{
    struct statvfs info;
    if (::statvfs(mStorage.c_str(), &info) != 0)
        fail("inspect", mStorage);
    return uint64_t(info.f_bavail) * info.f_frsize;
}

void ResourceStaging::ensureRoom(uint64_t bytes) const
{
    uint64_t free = freeSpace();
    if (bytes > free)
        throw runtime::IOError("Error #2038: File I/O Error. not enough free space in " + mStorage + ": "
                + std::to_string(bytes) + " bytes to unpack, " + std::to_string(free) + " free",
            2038);
}

void ResourceStaging::checkFile(const std::string& relative, uint64_t size) const
{
    std::string path = stagedPath(relative);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        fail("find the unpacked", path);
    if (!S_ISREG(st.st_mode) || uint64_t(st.st_size) != size)
        throw runtime::IOError("Error #2038: File I/O Error. " + path + " holds " + std::to_string(st.st_size)
                + " bytes, not the " + std::to_string(size) + " unpacked",
            2038);
}

void ResourceStaging::setStepHook(std::function<void(std::string_view step)> hook) { gStepHook = std::move(hook); }

void ResourceStaging::begin()
{
    beforeStep("begin");
    removeLeftover();
    closeFolders();
    if (mPartsFd >= 0)
        ::close(mPartsFd);
    mPartsFd = -1;
    struct stat st;
    if (::lstat(mLive.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        linkTree(mLive, mStaging);
    else if (::mkdir(mStaging.c_str(), 0755) != 0)
        fail("create", mStaging);
    if (::mkdir(mParts.c_str(), 0700) != 0)
        fail("create", mParts);
    mPartsFd = ::open(mParts.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (mPartsFd < 0)
        fail("open", mParts);
    mSyncer = std::make_unique<Syncer>(mStaging);
    mActive = true;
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

std::string ResourceStaging::partPath(std::string_view name) const { return mParts + "/" + std::string(name); }

void ResourceStaging::adoptPart(std::string_view name, const std::string& relative) const
{
    beforeStep("write");
    std::string path = stagedPath(relative);
    if (mPartsFd < 0)
        fail("write", path, ENOENT);
    std::string part(name);
    int fd = ::openat(mPartsFd, part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        fail("open", partPath(name));
    auto slash = relative.rfind('/');
    Folder folder;
    try {
        openFolder(slash == std::string::npos ? std::string_view() : std::string_view(relative).substr(0, slash), folder);
    } catch (...) {
        ::close(fd);
        throw;
    }
    std::string leaf = slash == std::string::npos ? relative : relative.substr(slash + 1);
    // A rename replaces a staged hard link (or a link of any kind) without writing through it.
    if (leaf.empty() || ::renameat(mPartsFd, part.c_str(), folder.fd, leaf.c_str()) != 0) {
        int err = leaf.empty() ? EISDIR : errno;
        ::close(fd);
        fail("replace", path, err);
    }
    if (mSyncer) {
        mSyncer->add(fd, relative);
    } else if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::close(fd);
        fail("write", path, err);
    }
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

// A name the staged tree does not hold yet is written in place (a kill leaves it in the
// staging folder, which is never made live unfinished); one it holds may share its inode with
// the live tree, so it is written in the parts folder, where no entry name can lead, and
// renamed over at the finish.
class ResourceStaging::StagedFile final : public com::zipreader::EntryOutput {
public:
    StagedFile(const ResourceStaging& staging, const std::string& relative)
        : mStaging(staging)
        , mRelative(relative)
        , mPath(staging.stagedPath(relative))
    {
        if (mPath.back() == '/')
            fail("write", mPath, EISDIR);
        auto slash = relative.rfind('/');
        staging.openFolder(slash == std::string::npos ? std::string_view() : std::string_view(relative).substr(0, slash), mFolder);
        mName = slash == std::string::npos ? relative : relative.substr(slash + 1);
        mFd = ::openat(mFolder.fd, mName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (mFd < 0) {
            if (errno != EEXIST)
                fail("write", mPath);
            if (staging.mPartsFd < 0)
                fail("write", mPath, ENOENT);
            mTemp = std::to_string(staging.mPartCount.fetch_add(1));
            mFd = ::openat(staging.mPartsFd, mTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (mFd < 0)
                fail("write", staging.mParts + "/" + mTemp);
        }
    }
    ~StagedFile() override
    {
        if (mFd >= 0)
            ::close(mFd);
        if (!mFinished)
            ::unlinkat(writtenAt(), written().c_str(), 0);
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void write(std::span<const uint8_t> piece) override
    {
        if (int err = runtime::filesystem::writeAll(mFd, piece.data(), piece.size())) {
            if (runtime::filesystem::isOutOfSpace(err))
                mStaging.mOutOfSpace = true;
            fail("write", mPath, err);
        }
    }

    void finish() override
    {
        // Writeback starts now, while the rest unpacks, and the syncer comes by later.
        ::sync_file_range(mFd, 0, 0, SYNC_FILE_RANGE_WRITE);
        if (!mTemp.empty() && ::renameat(mStaging.mPartsFd, mTemp.c_str(), mFolder.fd, mName.c_str()) != 0)
            // A rename replaces the staged hard link; the live file it shared stays as it was.
            fail("replace", mPath);
        mFinished = true;
        int fd = std::exchange(mFd, -1);
        if (mStaging.mSyncer) {
            mStaging.mSyncer->add(fd, mRelative);
        } else if (::fsync(fd) != 0 || ::close(fd) != 0) {
            // Written outside begin() and commit(): durable before it counts as written.
            int err = errno;
            ::close(fd);
            fail("write", mPath, err);
        }
    }

private:
    int writtenAt() const { return mTemp.empty() ? mFolder.fd : mStaging.mPartsFd; }
    const std::string& written() const { return mTemp.empty() ? mName : mTemp; }

    const ResourceStaging& mStaging;
    std::string mRelative;
    std::string mPath;
    std::string mName;
    std::string mTemp;
    Folder mFolder;
    int mFd = -1;
    bool mFinished = false;
};

std::unique_ptr<com::zipreader::EntryOutput> ResourceStaging::openFile(const std::string& relative) const
{
    beforeStep("write");
    return std::make_unique<StagedFile>(*this, relative);
}

void ResourceStaging::writeFile(const std::string& relative, std::span<const uint8_t> bytes) const
{
    auto file = openFile(relative);
    file->write(bytes);
    file->finish();
}

void ResourceStaging::checkUnpacked(std::span<const std::shared_ptr<com::zipreader::ZipEntry>> entries, const std::string& strip,
    const std::string& prefix) const
{
    // A name given twice holds what its last entry wrote.
    std::unordered_map<std::string, uint64_t> files;
    for (const auto& entry : entries) {
        std::string name = entry->getFilename();
        std::string relative = prefix + name.substr(std::min(strip.size(), name.size()));
        if (entry->isDirectory())
            files.erase(relative);
        else
            files[relative] = entry->getUncompressSize();
    }
    for (const auto& [relative, size] : files)
        checkFile(relative, size);
}

std::function<std::unique_ptr<com::zipreader::EntryOutput>(const std::string&, bool, uint64_t)> ResourceStaging::entryWriter(
    std::shared_ptr<ResourceStaging> staging, std::string strip, std::string prefix)
{
    return [staging = std::move(staging), strip = std::move(strip), prefix = std::move(prefix)](
               const std::string& name, bool isDirectory, uint64_t) -> std::unique_ptr<com::zipreader::EntryOutput> {
        std::string relative = prefix + name.substr(std::min(strip.size(), name.size()));
        if (!isDirectory)
            return staging->openFile(relative);
        if (!relative.empty())
            staging->createFolder(relative);
        return nullptr;
    };
}

void ResourceStaging::deleteFile(const std::string& relative) const
{
    std::string path = stagedPath(relative);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail("delete", path);
}

// Every folder of the staged tree joins the files still waiting, and all of them are synced.
void ResourceStaging::syncTree() const
{
    beforeStep("sync");
    Syncer inPlace(mStaging);
    Syncer& syncer = mSyncer ? *mSyncer : inPlace;
    int root = ::open(mStaging.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (root < 0)
        fail("open", mStaging);
    {
        TreeCursor cursor(root, mStaging);
        std::vector<std::string> path;
        auto relative = [&] {
            std::string joined;
            for (const auto& name : path)
                joined += (joined.empty() ? "" : "/") + name;
            return joined;
        };
        TreeWalk walk;
        walk.visit = [&](int at, std::vector<std::string>&, std::vector<std::string>&) {
            syncer.add(::fcntl(at, F_DUPFD_CLOEXEC, 0), relative());
        };
        walk.enter = [&](const std::string& name) { path.push_back(name); };
        walk.leave = [&](int, const std::string&) { path.pop_back(); };
        walk.run(cursor, mStaging);
    }
    syncer.finish();
}

void ResourceStaging::exchange()
{
    beforeStep("exchange");
    if (mPartsFd >= 0)
        ::close(mPartsFd);
    mPartsFd = -1;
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
void ResourceStaging::syncStorage() const { syncFolder(mStorage); }

void ResourceStaging::commit()
{
    closeFolders();
    syncTree();
    exchange();
    syncStorage();
    removeTree(mStaging);
    removeTree(mParts);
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
                removeTree(mParts);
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
