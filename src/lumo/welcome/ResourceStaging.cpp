#include "lumo/welcome/ResourceStaging.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "com/zipreader/ZipFileReader.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"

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

void syncPath(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

}

ResourceStaging::ResourceStaging(std::string storage, std::string name)
    : mStorage(std::move(storage))
    , mLive(mStorage + "/" + name)
    , mStaging(mStorage + "/" + name + ".staging")
{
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
    std::lock_guard lock(mFoldersLock);
    mFolders.clear();
}

std::string ResourceStaging::stagedPath(const std::string& relative) const
{
    if (!com::zipreader::ZipFileReader::isSafeName(relative))
        throw runtime::IOError("unsafe resource path: " + relative, 2038);
    return mStaging + "/" + relative;
}

void ResourceStaging::createFolder(const std::string& relative) const
{
    std::string path = stagedPath(relative);
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    std::lock_guard lock(mFoldersLock);
    if (mFolders.count(path))
        return;
    size_t pos = mStaging.size();
    while (pos < path.size()) {
        size_t next = path.find('/', pos + 1);
        if (next == std::string::npos)
            next = path.size();
        std::string part = path.substr(0, next);
        if (!mFolders.count(part)) {
            struct stat st;
            if (::lstat(part.c_str(), &st) == 0) {
                if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode))
                    fail("not a folder", part, ENOTDIR);
            } else if (::mkdir(part.c_str(), 0755) != 0) {
                fail("create", part);
            }
            mFolders.insert(part);
        }
        pos = next;
    }
}

void ResourceStaging::writeFile(const std::string& relative, std::span<const uint8_t> bytes) const
{
    std::string path = stagedPath(relative);
    if (path.back() == '/')
        fail("write", path, EISDIR);
    auto slash = relative.rfind('/');
    if (slash != std::string::npos)
        createFolder(relative.substr(0, slash));
    // A name the staged tree does not hold yet is written in place (a kill leaves it in the
    // staging folder, which is never made live unfinished); one it holds may share its inode
    // with the live tree, so it is written beside and renamed over.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    std::string temp;
    if (fd < 0) {
        if (errno != EEXIST)
            fail("write", path);
        temp = path + ".part";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            fail("write", temp);
    }
    const std::string& written = temp.empty() ? path : temp;
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            ::unlink(written.c_str());
            fail("write", written, err);
        }
        data += n;
        left -= size_t(n);
    }
    ::close(fd);
    if (temp.empty())
        return;
    // A rename replaces the staged hard link; the live file it shared stays as it was.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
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

void ResourceStaging::commit()
{
    syncPath(mStaging);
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
    int dir = ::open(mStorage.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    mActive = false;
    removeTree(mStaging);
}

}
