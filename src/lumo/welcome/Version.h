#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lumo/welcome/ResourceStaging.h"
#include "runtime/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace com::zipreader {
class ZipFileReader;
class ZipEntry;
}

namespace lumo::welcome {

// Keeps the resource folder up to date with the server's file list: checks, downloads the
// files whose digest differs, unpacks downloaded archives beside themselves and records the
// server's list as "version.json". Everything goes to a staging copy of the resource folder
// that replaces the live one only once every file passed its checks; "version.json" and the
// first-run mark are written after that.
class Version : public runtime::events::EventDispatcher {
public:
    static constexpr int32_t CHECK_ATTEMPTS = 10;
    // An attempt (the check, each download) ends once this long passes without a byte; a
    // slow transfer that keeps moving goes on.
    static constexpr double STALL_TIMEOUT = 30000;

    Version();
    ~Version() override;
    std::string className() const override { return "lumo.welcome::Version"; }

    void dispose();
    void initLocalVersion();
    void checkVersion();
    bool needDwonLoad() const { return !_downLoadList.empty(); }
    int32_t totalBytesDownload() const { return _totalBytesDownLoad; }
    int32_t bytesDownloaded() const { return _bytesFinishDownLoad + _bytesDownLoading; }
    bool forcibly() const { return _forcibly; }
    void compareVersion();
    void downloadUpdates() { downLoadLastUpdate(); }
    void downLoadLastUpdate();
    int32_t totalNumUnzip() const { return _totalNumUnzip; }
    int32_t numLeftUnzip() const { return _numLeftUnZip; }
    void unzipUpdates();
    void unzipLastReader();
    void updateVersionJson();

    const std::vector<std::string>& downLoadList() const { return _downLoadList; }
    const std::string& versionFlag() const { return _versionFlag; }
    // Once the update stopped on a full storage: the bytes it needs free (0 before).
    uint64_t storageNeeded() const { return mStorageNeeded; }

private:
    void finishUpdate();
    bool listArchives();
    static std::string folderOf(const std::string& path);
    struct FileEntry {
        std::string path;
        runtime::Value entry;
    };
    struct PendingArchive {
        std::shared_ptr<com::zipreader::ZipFileReader> reader;
        std::string path;
        std::vector<std::shared_ptr<com::zipreader::ZipEntry>> entries;
    };

    void removeEventsCheckVersion();
    void onProgressCheckVersion();
    void onErrorCheckVersion();
    void onCompleteCheckVersion();
    bool readServerList(const runtime::Value& reply);
    void removeDownLoadEvents();
    void onCompleteDownloadOneFile();
    void onProgressDownloadOneFile();
    void onErrorDownloadOneFile();
    void downloadFailed(const std::string& why);
    void keepPartial(const runtime::net::URLLoader& loader);
    bool continues(const runtime::net::URLLoader& loader) const;
    bool restarted(const runtime::net::URLLoader& loader) const;
    void oncompressData();
    void onUnzipError(runtime::events::Event& event);
    // Closes the archives being read and those waiting, forgetting them.
    void closeArchives();
    void unzipFailed(const std::string& why);
    void storageFull(const std::string& why, uint64_t unpackBytes);
    void startAttemptTimer(void (Version::*onExpiry)());
    void stopAttemptTimer();
    void dispatch(const char* type, runtime::Value data = {});

    std::unordered_map<std::string, runtime::Value> _localVersion;
    std::vector<FileEntry> _serverVersion;
    std::shared_ptr<runtime::net::URLLoader> _urlLoaderCheckVersion;
    std::string serverVersionString;
    std::vector<std::string> _downLoadList;
    int32_t _totalBytesDownLoad = 0;
    int32_t _bytesFinishDownLoad = 0;
    int32_t _bytesDownLoading = 0;
    std::shared_ptr<runtime::net::URLLoader> _urlLoaderDownLoad;
    std::string _curUpdatePath;
    bool mHasCurrent = false;
    std::vector<std::string> _aryPathDownloaded;
    int32_t _totalNumUnzip = 0;
    int32_t _numLeftUnZip = 0;
    std::vector<PendingArchive> mPendingArchives;
    PendingArchive mCurrent;
    int32_t _curTotalNum = 0;
    int32_t _curNumLeft = 0;
    int32_t _checkversionLeftTime = CHECK_ATTEMPTS;
    std::string _versionFlag;
    bool mHasVersionFlag = false;
    bool _forcibly = false;
    uint32_t mAttemptTimer = 0;
    // Bytes of `_curUpdatePath` kept from failed attempts wait in the staging's parts folder
    // (KEPT; ATTEMPT takes the reply in hand), and where the attempt in hand asked the server
    // to go on from (0 for the whole file).
    static constexpr const char* KEPT = "download";
    static constexpr const char* ATTEMPT = "download.attempt";
    std::string keptPath() const;
    std::string attemptPath() const;
    void dropKept();
    const runtime::Value* listed(const std::string& path) const;
    std::string mPartialPath;
    size_t mResumeFrom = 0;
    bool mDisposed = false;
    std::shared_ptr<ResourceStaging> mStaging;
    // The bytes the files to download hold, by the list, and what their archives unpack to.
    uint64_t mUpdateBytes = 0;
    uint64_t mUnpackBytes = 0;
    uint64_t mStorageNeeded = 0;
    // Why keeping a failed attempt's bytes found no room ("" when it did).
    std::string mOutOfSpace;
};

}
