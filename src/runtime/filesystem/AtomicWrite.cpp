/*
 * Replaces files by writing a temporary sibling and renaming it over the target, reads files
 * whole, and makes missing directory chains, with plain POSIX calls. A write makes the parent
 * folders, fills and syncs the temporary file, runs the hook if one is set, renames, and then
 * syncs the folder. That order matters, since the rename must not expose bytes that have not
 * reached the disk. Failing system calls end in an IOError carrying the errno text, and the
 * temporary file is unlinked first.
 */
#include "runtime/filesystem/AtomicWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Errors.h"
#include "runtime/Singletons.h"

namespace runtime::filesystem {

namespace {

std::function<void(const std::string&)>& beforeRenameHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

[[maybe_unused]] const bool resetRegistered = (registerSingletonReset([] { beforeRenameHook() = nullptr; }), true);

[[noreturn]] void fail(const std::string& what, const std::string& path, int err)
{
    throw IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(err), 2038);
}

mode_t currentUmask()
{
    // umask() cannot be read without replacing it, so the second call puts the old value back.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string parentOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write() may take fewer bytes than asked, so the view shrinks by what was taken and the
        // rest goes round again.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}

void setBeforeRenameHook(std::function<void(const std::string&)> hook) { beforeRenameHook() = std::move(hook); }

void createDirectories(const std::string& path, unsigned mode)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) == 0) {
        if (!path.empty() && !S_ISDIR(st.st_mode))
            fail("Not a directory:", path, ENOTDIR);
        return;
    }
    // Works upwards until a path exists, then makes directories on the way back. For "/a/b/c" with
    // just "/a" present, "/a/b" is made before "/a/b/c".
    std::string parent = parentOf(path);
    if (parent != path)
        createDirectories(parent, mode);
    // EEXIST is accepted because another process may create the directory between the stat() and
    // this call.
    if (::mkdir(path.c_str(), mode) != 0 && errno != EEXIST)
        fail("Cannot create directory", path, errno);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, bool ownerOnly)
{
    std::string dir = parentOf(path);
    createDirectories(dir);
    std::string name = path.substr(path.find_last_of('/') + 1);
    // rename() replaces atomically within one file system, which is why the temporary file sits in
    // the target's own directory.
    std::string temp = dir + "/." + name + ".tmp-XXXXXX";
    // mkostemp creates the file with mode 0600, so secrets are never readable by others.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        fail("Cannot create a temporary file for", path, errno);

    mode_t mode = 0600;
    if (!ownerOnly) {
        struct stat st {};
        // A new file under umask 022 gets 0666 & ~022 = 0644.
        mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    }
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved before close(), which may overwrite errno. A close() failure counts just when the
    // earlier steps succeeded, so the first error is the one reported.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        fail("Cannot write", path, err);
    }
    if (auto& hook = beforeRenameHook())
        hook(temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        fail("Cannot replace", path, err);
    }
    // Makes the rename itself durable.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place here, so failing to open or sync the directory is not
    // reported as a failed write.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

std::string readWholeFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            throw IOError("Error #3003: File or directory does not exist: " + path, 3003);
        fail("Cannot open", path, errno);
    }
    std::string out;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            fail("Cannot read", path, err);
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}
