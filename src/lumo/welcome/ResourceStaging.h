#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "com/zipreader/EntryOutput.h"

namespace com::zipreader {
class ZipEntry;
}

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
    ~ResourceStaging();
    ResourceStaging(const ResourceStaging&) = delete;
    ResourceStaging& operator=(const ResourceStaging&) = delete;

    const std::string& livePath() const { return mLive; }
    const std::string& stagingPath() const { return mStaging; }

    // Removes a staging folder left from an earlier run, however deep its tree.
    void removeLeftover() const;
    // Bytes the storage folder's file system has free for this process.
    uint64_t freeSpace() const;
    // Throws an IOError naming both figures when `bytes` would not fit.
    void ensureRoom(uint64_t bytes) const;
    // Whether a write into the staged tree failed for want of space.
    bool ranOutOfSpace() const { return mOutOfSpace; }
    // Throws an IOError unless the staged tree holds `relative` as a file of `size` bytes.
    void checkFile(const std::string& relative, uint64_t size) const;
    // Every file entry of an unpacked archive, named as entryWriter names it, is in the
    // staged tree with its size: what was counted as written is what the tree holds.
    void checkUnpacked(std::span<const std::shared_ptr<com::zipreader::ZipEntry>> entries, const std::string& strip,
        const std::string& prefix) const;
    // Starts a fresh staging copy of the live folder (an empty one when there is none).
    void begin();
    bool active() const { return mActive; }
    // `relative` must be a safe relative name (checked; IOError otherwise). Parent folders
    // are created; a symbolic link on the way is refused. These may be called from several
    // threads at once (an archive's entries are written by the reader's workers).
    void writeFile(const std::string& relative, std::span<const uint8_t> bytes) const;
    // The same a piece at a time: the file is in the staged tree once the output's finish()
    // returned; an output dropped before leaves the tree as it was.
    std::unique_ptr<com::zipreader::EntryOutput> openFile(const std::string& relative) const;
    // A file of the parts folder that a writer of its own fills (a download over several
    // attempts); `name` holds a letter, so no temporary name of the tree's writers is it.
    // The folder exists between begin() and the commit.
    std::string partPath(std::string_view name) const;
    // Moves that part to `relative` in the staged tree, where it counts as written.
    void adoptPart(std::string_view name, const std::string& relative) const;
    void createFolder(const std::string& relative) const;
    void deleteFile(const std::string& relative) const;
    // A ZIP reader's entry writer into `staging`: an entry name loses `strip` (which it starts
    // with) and gains `prefix`; a folder entry that names the top itself makes nothing.
    static std::function<std::unique_ptr<com::zipreader::EntryOutput>(const std::string&, bool, uint64_t)> entryWriter(
        std::shared_ptr<ResourceStaging> staging, std::string strip, std::string prefix);
    // The staged path of a relative name (checked).
    std::string stagedPath(const std::string& relative) const;
    // The staged tree made durable (every file written since begin(), then every folder), then
    // the exchange; the old tree is removed afterwards. The files are synced as they are
    // written, a little behind, so the commit waits for the last few only.
    void commit();
    // The same without holding up the loop: the sync, and then the removal of the replaced
    // tree, run on a thread of their own; the exchange waits for the sync at a step of the
    // loop's thread, and `done` runs at a later step with the error text of whichever
    // failed, or an empty one. A step finds its work finished or tries again one step later;
    // under the manual clock it waits for it, so the result comes at a fixed time.
    static constexpr double STEP_DELAY = 10;
    void commitAsync(std::function<void(const std::string& error)> done);

    // Runs before each step that changes the disk ("begin", "write", "sync", "exchange"),
    // on whichever thread takes it; an error it throws is that step's. Tests use it to fail
    // a step on purpose.
    static void setStepHook(std::function<void(std::string_view step)> hook);

private:
    struct Folder;
    class Background;
    class StagedFile;
    class Syncer;
    void syncTree() const;
    void exchange();
    void syncStorage() const;
    void scheduleStep();
    void step();
    // Folders above this many are opened per use rather than kept open.
    static constexpr size_t MAX_OPEN_FOLDERS = 256;
    void openFolder(std::string_view relative, Folder& folder) const;
    void closeFolders() const;

    std::string mStorage;
    std::string mLive;
    std::string mStaging;
    // Replacements are written here first: a sibling of the staged tree, so no entry name
    // can be one of its temporary names.
    std::string mParts;
    int mPartsFd = -1;
    mutable std::atomic<uint64_t> mPartCount = 0;
    mutable std::atomic<bool> mOutOfSpace = false;
    bool mActive = false;
    // Syncs what is written since begin(); made by begin().
    std::unique_ptr<Syncer> mSyncer;
    // Open folders of the staged tree by relative path ("" is the staging folder itself).
    mutable std::unordered_map<std::string, int> mFolders;
    mutable std::mutex mFoldersLock;
    // The work of commitAsync in hand, the step that waits for it, and what follows it.
    std::unique_ptr<Background> mWork;
    uint32_t mStepTimer = 0;
    bool mExchanged = false;
    std::function<void(const std::string&)> mDone;
};

}
