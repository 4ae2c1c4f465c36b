/*
 * Represents a path as a normalised absolute string and runs file system operations on it. Native
 * paths and URLs both pass through setNativePath(), which checks and folds them, so the other
 * methods can rely on a leading slash and no trailing one except at the root. A File may also have
 * no path: operations that need one call requirePath() first, while the yes/no queries answer
 * false. The well-known directories are process-wide settings whose defaults are worked out on
 * demand.
 */
#include "runtime/filesystem/File.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/Singletons.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/net/PercentEncoding.h"

namespace fs = std::filesystem;

namespace runtime::filesystem {

namespace {

struct Directories {
    std::string application;
    std::string storage;
    std::string documents;
};

Directories& directories()
{
    // The outer static runs the lambda once, so the reset is registered a single time, on first
    // use. The reset empties the strings, and the defaults are then worked out afresh.
    static Directories& dirs = [] () -> Directories& {
        static Directories d;
        registerSingletonReset([] { d = Directories {}; });
        return d;
    }();
    return dirs;
}

[[noreturn]] void notFound(const std::string& path)
{
    throw IOError("Error #3003: File or directory does not exist: " + path, 3003);
}

[[noreturn]] void ioFailure(const std::string& what, const std::string& path, const std::string& reason)
{
    throw IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + reason, 2038);
}

// Folds "." and ".." of an absolute path; ".." at the root stays at the root.
std::string normalise(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t i = 0;
    // The bound is inclusive so that the last segment, which ends at size(), is handled before i
    // passes it. "/a/./b//../c" collects a and b, drops b at "..", adds c and gives "/a/c".
    while (i <= path.size()) {
        size_t end = path.find('/', i);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view part = path.substr(i, end - i);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = end + 1;
    }
    std::string out;
    for (auto part : parts) {
        out += '/';
        out += part;
    }
    // No segments left means the root, as for "/" or "/..".
    return out.empty() ? "/" : out;
}

std::string executableDirectory()
{
    std::error_code ec;
    // On Linux this link names the running executable. If it cannot be read, the current directory
    // is used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string defaultStorageDirectory()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, and so is a relative HOME below. The fallbacks then run
    // from HOME to the password entry and last to /tmp.
    if (xdg && xdg[0] == '/')
        return normalise(std::string(xdg) + "/lumo");
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] == '/' ? home : "";
    if (base.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            base = pw->pw_dir;
        else
            base = "/tmp";
    }
    return normalise(base + "/.local/share/lumo");
}

struct stat statOrNotFound(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        notFound(path);
    return st;
}

}

File::File(std::string_view pathOrUrl)
{
    if (pathOrUrl.size() >= 5 && std::equal(pathOrUrl.begin(), pathOrUrl.begin() + 5, "file:",
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
        setUrl(pathOrUrl);
    else
        setNativePath(pathOrUrl);
}

void File::setApplicationDirectoryPath(std::string path) { directories().application = std::move(path); }
void File::setApplicationStorageDirectoryPath(std::string path) { directories().storage = std::move(path); }
void File::setDocumentsDirectoryPath(std::string path) { directories().documents = std::move(path); }

std::string File::applicationDirectoryPath()
{
    auto& dirs = directories();
    // The default is stored in the shared settings, so it is looked up once until a reset or a
    // setter changes it.
    if (dirs.application.empty())
        dirs.application = executableDirectory();
    return normalise(dirs.application);
}

std::string File::applicationStorageDirectoryPath()
{
    auto& dirs = directories();
    if (dirs.storage.empty())
        dirs.storage = defaultStorageDirectory();
    return normalise(dirs.storage);
}

std::string File::documentsDirectoryPath()
{
    auto& dirs = directories();
    // The fallback is not stored, so a later change of the storage directory moves the documents
    // directory with it.
    return dirs.documents.empty() ? applicationStorageDirectoryPath() + "/Documents" : normalise(dirs.documents);
}

Ref<File> File::applicationDirectory() { return make<File>(applicationDirectoryPath()); }

Ref<File> File::applicationStorageDirectory()
{
    std::string path = applicationStorageDirectoryPath();
    try {
        // Mode 0700 applies to whichever directories are created here, missing parents included.
        // An existing directory keeps its mode.
        createDirectories(path, 0700);
    } catch (const IOError&) {
        // Reported by the first operation that needs it.
    }
    return make<File>(path);
}

Ref<File> File::documentsDirectory() { return make<File>(documentsDirectoryPath()); }

void File::setNativePath(std::string_view path)
{
    if (path.empty() || path.front() != '/')
        throw ArgumentError("Error #2004: One of the parameters is invalid: not an absolute path: " + std::string(path), 2004);
    // System calls receive the path through c_str() and would stop at an embedded NUL, acting on a
    // shorter path than the one given.
    if (path.find('\0') != std::string_view::npos)
        throw ArgumentError("Error #2004: One of the parameters is invalid: a path with a NUL byte", 2004);
    mPath = normalise(path);
}

std::string File::url() const
{
    requirePath();
    return "file://" + net::percentEncode(mPath, "/");
}

void File::setUrl(std::string_view url)
{
    auto invalid = [&] {
        return ArgumentError("Error #2004: One of the parameters is invalid: not a file URL: " + std::string(url), 2004);
    };
    std::string_view rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        // Only the local host may be named.
        size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            throw invalid();
        std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            throw invalid();
        rest.remove_prefix(slash);
    }
    // Decoding comes after the host is split off and before the path checks, so an encoded ".." is
    // folded and an encoded NUL is rejected like a literal one.
    auto decoded = net::percentDecode(rest);
    if (!decoded)
        throw invalid();
    setNativePath(*decoded);
}

void File::requirePath() const
{
    if (mPath.empty())
        throw IllegalOperationError("Error #2037: Functions called in incorrect sequence: the file has no path", 2037);
}

Ref<File> File::resolvePath(std::string_view path) const
{
    // An absolute argument does not depend on this file, so it works even when this file has no
    // path.
    if (!path.empty() && path.front() == '/')
        return make<File>(path);
    requirePath();
    // The constructor folds the joined path: "../x" against "/a/b" becomes "/a/b/../x" and then
    // "/a/x".
    return make<File>(mPath + "/" + std::string(path));
}

Ref<File> File::parent() const
{
    requirePath();
    if (mPath == "/")
        return nullptr;
    auto slash = mPath.find_last_of('/');
    // A first-level path such as "/a" has its one slash at 0, where substr() would give an empty
    // string instead of the root.
    return make<File>(slash == 0 ? std::string("/") : mPath.substr(0, slash));
}

// With no path, find_last_of() gives npos and npos + 1 wraps to 0, so the result is empty. It is
// empty for the root as well.
std::string File::name() const { return mPath.substr(mPath.find_last_of('/') + 1); }

std::string File::extension() const
{
    std::string n = name();
    // "archive.tar.gz" gives "gz", and a leading dot counts too, so ".profile" gives "profile".
    auto dot = n.find_last_of('.');
    return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

bool File::exists() const
{
    struct stat st {};
    // lstat() looks at the link itself, so a symbolic link whose target is gone still exists here
    // while isDirectory() says false.
    return !mPath.empty() && ::lstat(mPath.c_str(), &st) == 0;
}

bool File::isDirectory() const
{
    struct stat st {};
    return !mPath.empty() && ::stat(mPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool File::isSymbolicLink() const
{
    struct stat st {};
    return !mPath.empty() && ::lstat(mPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

double File::size() const
{
    requirePath();
    return static_cast<double>(statOrNotFound(mPath).st_size);
}

void File::createDirectory() const
{
    requirePath();
    createDirectories(mPath);
}

void File::deleteFile() const
{
    requirePath();
    struct stat st {};
    // lstat() does not follow links, so a link to a directory passes the check below and the link
    // is unlinked, not its target.
    if (::lstat(mPath.c_str(), &st) != 0)
        notFound(mPath);
    if (S_ISDIR(st.st_mode))
        ioFailure("Cannot delete", mPath, "it is a directory");
    if (::unlink(mPath.c_str()) != 0)
        ioFailure("Cannot delete", mPath, std::strerror(errno));
}

void File::deleteDirectory(bool deleteDirectoryContents) const
{
    requirePath();
    struct stat st {};
    if (::lstat(mPath.c_str(), &st) != 0)
        notFound(mPath);
    // A symbolic link to a directory is refused here, because lstat() reports it as a link.
    if (!S_ISDIR(st.st_mode))
        ioFailure("Cannot delete", mPath, "not a directory");
    std::error_code ec;
    // Without deleteDirectoryContents, rmdir() refuses a directory that still has entries. Both
    // branches leave their outcome in ec for the shared check below.
    if (deleteDirectoryContents)
        fs::remove_all(mPath, ec);
    else if (::rmdir(mPath.c_str()) != 0)
        ec = std::error_code(errno, std::generic_category());
    if (ec)
        ioFailure("Cannot delete", mPath, ec.message());
}

std::vector<Ref<File>> File::getDirectoryListing() const
{
    requirePath();
    if (!isDirectory())
        ioFailure("Cannot list", mPath, exists() ? "not a directory" : "no such directory");
    std::vector<std::string> names;
    std::error_code ec;
    // increment(ec) reports errors through ec where ++ would throw. The iterator may become the
    // end on an error, so ec is looked at again after the loop.
    for (fs::directory_iterator it(mPath, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec)
        ioFailure("Cannot list", mPath, ec.message());
    // The file system gives entries in no set order. Sorting compares bytes, so "B" comes before
    // "a".
    std::sort(names.begin(), names.end());
    std::vector<Ref<File>> files;
    files.reserve(names.size());
    for (auto& n : names)
        files.push_back(make<File>(mPath == "/" ? "/" + n : mPath + "/" + n));
    return files;
}

void File::copyTo(const File& newLocation, bool overwrite) const
{
    requirePath();
    newLocation.requirePath();
    const std::string& target = newLocation.mPath;
    struct stat st = statOrNotFound(mPath);
    // The added slash limits the match to whole segments: "/a/bc" is not inside "/a/b". Without
    // this check, an overwriting copy onto itself would delete the source before reading it.
    if (target == mPath || target.starts_with(mPath + "/"))
        ioFailure("Cannot copy", mPath, "the target is the source or inside it");
    if (newLocation.exists() && !overwrite)
        throw IOError("Error #3002: File or directory exists: " + target, 3002);

    if (!S_ISDIR(st.st_mode)) {
        // The content passes through memory whole. An existing target keeps its own mode and a new
        // one gets the umask default, so the source's mode is not carried over.
        writeFileAtomically(target, readWholeFile(mPath));
        return;
    }
    std::error_code ec;
    // For a directory, an existing target is removed before copying, so unlike a file it is not
    // swapped in whole. Later steps are skipped once ec is set, while createDirectories() throws
    // its own IOError.
    if (newLocation.exists())
        fs::remove_all(target, ec);
    if (!ec)
        createDirectories(fs::path(target).parent_path().string());
    if (!ec)
        fs::copy(mPath, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec)
        ioFailure("Cannot copy", mPath, ec.message());
}

void File::copyToAsync(const Ref<File>& newLocation, bool overwrite)
{
    // A pending copy keeps the file alive until its event is out.
    Ref<Object> keepAlive = selfRef();
    MainLoop::instance().post(runtime::bind(this, [this, keepAlive, newLocation, overwrite] {
        try {
            // Checked inside the task, so a null target is reported by event like a failed copy
            // and not thrown at the caller.
            if (!newLocation)
                throw ArgumentError("Error #2007: Parameter newLocation must be non-null.", 2007);
            copyTo(*newLocation, overwrite);
        } catch (const Error& e) {
            events::IOErrorEvent event(events::IOErrorEvent::IO_ERROR, e.message(), e.errorID());
            dispatchEvent(event);
            // Leaves here so that "complete" does not follow "ioError".
            return;
        }
        events::Event event(events::Event::COMPLETE);
        dispatchEvent(event);
    }));
}

}
