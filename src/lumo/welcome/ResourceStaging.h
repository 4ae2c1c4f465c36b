#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_set>

namespace lumo::welcome {

// Changes to the resource folder go to a staging folder beside it, made as a hard-link copy
// of the live folder, and replace the live folder in one atomic exchange. Files are
// replaced by rename, never written in place, so the live tree (which shares the staging
// copy's unchanged files) is never touched. A kill at any moment leaves the old or the new
// tree whole; a staging folder left by a kill is removed on the next start.
class ResourceStaging {
public:
    // `storage` holds the live folder `name` (without "/").
    ResourceStaging(std::string storage, std::string name = "vqResources");

    const std::string& livePath() const { return mLive; }
    const std::string& stagingPath() const { return mStaging; }

    // Removes a staging folder left from an earlier run.
    void removeLeftover() const;
    // Starts a fresh staging copy of the live folder (an empty one when there is none).
    void begin();
    bool active() const { return mActive; }
    // `relative` must be a safe relative name (checked; IOError otherwise). Parent folders
    // are created; a symbolic link on the way is refused. These two may be called from
    // several threads at once (an archive's entries are written by the reader's workers).
    void writeFile(const std::string& relative, std::span<const uint8_t> bytes) const;
    void createFolder(const std::string& relative) const;
    void deleteFile(const std::string& relative) const;
    // A ZIP reader's entry writer into `staging`: an entry name loses `strip` (which it starts
    // with) and gains `prefix`; a folder entry that names the top itself makes nothing.
    static std::function<void(const std::string&, bool, std::span<const uint8_t>)> entryWriter(
        std::shared_ptr<ResourceStaging> staging, std::string strip, std::string prefix);
    // The staged path of a relative name (checked).
    std::string stagedPath(const std::string& relative) const;
    // One sync of the staged tree, then the exchange; the old tree is removed afterwards.
    void commit();

private:
    std::string mStorage;
    std::string mLive;
    std::string mStaging;
    bool mActive = false;
    // Folders of the staged tree already made or checked.
    mutable std::unordered_set<std::string> mFolders;
    mutable std::mutex mFoldersLock;
};

}
