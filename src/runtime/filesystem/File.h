#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace runtime::filesystem {

// A path in the local file system. The three well-known directories are settings: the
// application directory (packaged resources; the executable's folder unless set from the
// command line), the per-user storage directory and the documents directory inside it.
class File : public events::EventDispatcher {
public:
    static constexpr const char* separator = "/";

    // A file with no path yet.
    File() = default;
    // An absolute native path or a "file:" URL. A relative path raises ArgumentError.
    explicit File(std::string_view pathOrUrl);

    std::string className() const override { return "runtime.filesystem::File"; }

    static void setApplicationDirectoryPath(std::string path);
    static void setApplicationStorageDirectoryPath(std::string path);
    // Unset, the documents directory follows the storage directory ("<storage>/Documents").
    static void setDocumentsDirectoryPath(std::string path);
    static std::string applicationDirectoryPath();
    static std::string applicationStorageDirectoryPath();
    static std::string documentsDirectoryPath();

    static Ref<File> applicationDirectory();
    // Created (owner-only) on first use when missing.
    static Ref<File> applicationStorageDirectory();
    static Ref<File> documentsDirectory();

    const std::string& nativePath() const { return mPath; }
    void setNativePath(std::string_view path);
    // "file://" and the percent-encoded path.
    std::string url() const;
    void setUrl(std::string_view url);

    // `path` relative to this one ("." and ".." are folded), or `path` itself when absolute.
    Ref<File> resolvePath(std::string_view path) const;
    // Null at the root.
    Ref<File> parent() const;
    std::string name() const;
    // The text after the last dot of the name, without the dot; empty when there is none.
    std::string extension() const;

    bool exists() const;
    // Follows symbolic links, as does size().
    bool isDirectory() const;
    bool isSymbolicLink() const;
    double size() const;

    // Creates the directory and any missing parents; nothing when it already exists.
    void createDirectory() const;
    void deleteFile() const;
    // A symbolic link inside the directory is removed, never followed.
    void deleteDirectory(bool deleteDirectoryContents = false) const;
    std::vector<Ref<File>> getDirectoryListing() const;

    // Copies a file or a directory tree. A file replaced with `overwrite` is swapped in
    // whole, so a reader never sees half a copy.
    void copyTo(const File& newLocation, bool overwrite = false) const;
    // The copy runs on a later loop iteration and ends with "complete" or "ioError".
    void copyToAsync(const Ref<File>& newLocation, bool overwrite = false);

private:
    void requirePath() const;

    std::string mPath;
};

}
