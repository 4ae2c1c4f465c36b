#include "lumo/welcome/Version.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <vector>

#include "com/toolbox/crypto/MD5.h"
#include "com/zipreader/ZipErrorEvent.h"
#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/ZipFileReader.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/LocalParams_Welcome.h"
#include "lumo/welcome/VersionEvent.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/Log.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/StorageWrites.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/Timing.h"
#include "toplevel/AppConfig.h"
#include "toplevel/RequestConfig.h"

namespace lumo::welcome {

using runtime::Listener;
using runtime::Value;
using runtime::net::URLLoader;
using com::zipreader::ZipErrorEvent;
using com::zipreader::ZipEvent;
using com::zipreader::ZipFileReader;

namespace {

constexpr const char* VERSION_FILE = "version.json";

std::string randomText()
{
    static std::mt19937_64 engine { std::random_device {}() };
    return runtime::ecma::numberToString(std::uniform_real_distribution<double>(0, 1)(engine));
}

std::string storagePath()
{
    return Constants_Welcome::storageDir()->nativePath();
}

bool isMd5(const std::string& text)
{
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string lower(std::string text)
{
    for (auto& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

uint64_t sizeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? uint64_t(st.st_size) : 0;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

FilePtr openOrFail(const std::string& path, const char* mode)
{
    FilePtr file(std::fopen(path.c_str(), mode));
    if (!file)
        throw runtime::IOError("Error #2038: File I/O Error. open " + path, 2038);
    return file;
}

constexpr size_t PIECE = size_t(64) << 10;

// A write that found the storage full: fetching again cannot mend it.
struct StorageFull : runtime::IOError {
    using IOError::IOError;
};

// The attempt's bytes go after the kept ones, a piece at a time.
void appendFile(const std::string& from, const std::string& to)
{
    FilePtr in = openOrFail(from, "rb");
    int out = ::open(to.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0)
        throw runtime::IOError("Error #2038: File I/O Error. open " + to, 2038);
    std::vector<char> piece(PIECE);
    int err = 0;
    while (size_t n = std::fread(piece.data(), 1, piece.size(), in.get()))
        if ((err = runtime::filesystem::writeAll(out, piece.data(), n)) != 0)
            break;
    ::close(out);
    std::string failure = "Error #2038: File I/O Error. append " + from + " to " + to;
    if (runtime::filesystem::isOutOfSpace(err))
        throw StorageFull(failure + ": " + std::strerror(err), 2038);
    if (err || std::ferror(in.get()))
        throw runtime::IOError(failure, 2038);
}

std::string md5OfFile(const std::string& path)
{
    FilePtr in = openOrFail(path, "rb");
    com::toolbox::crypto::MD5Stream digest;
    std::vector<uint8_t> piece(PIECE);
    while (size_t n = std::fread(piece.data(), 1, piece.size(), in.get()))
        digest.update(piece.data(), n);
    if (std::ferror(in.get()))
        throw runtime::IOError("Error #2038: File I/O Error. read " + path, 2038);
    return digest.finish();
}

// A file of the list: an object whose path names a file inside the resource folder.
bool isFileEntry(const Value& entry)
{
    if (!entry.isObject() || !entry["path"].isString())
        return false;
    const std::string& path = entry["path"].asString();
    return ZipFileReader::isSafeName(path) && path.back() != '/';
}

}

Version::Version()
{
    initLocalVersion();
}

Version::~Version()
{
    stopAttemptTimer();
}

void Version::dispose()
{
    mDisposed = true;
    stopAttemptTimer();
    removeAllEventListeners();
    removeEventsCheckVersion();
    removeDownLoadEvents();
    if (mCurrent.reader)
        mCurrent.reader->close();
    for (auto& archive : mPendingArchives)
        archive.reader->close();
    mPendingArchives.clear();
    mCurrent = {};
    _localVersion.clear();
    _serverVersion.clear();
    _downLoadList.clear();
    _aryPathDownloaded.clear();
}

void Version::dispatch(const char* type, Value data)
{
    if (mDisposed)
        return;
    VersionEvent event(type, std::move(data));
    dispatchEvent(event);
}

// An unreadable file is an empty list: every file is then fetched again.
void Version::initLocalVersion()
{
    auto file = Constants_Welcome::storageDir()->resolvePath(VERSION_FILE);
    if (!file->exists())
        return;
    try {
        Value local = runtime::JSON::parse(runtime::filesystem::readWholeFile(file->nativePath()));
        const Value& list = local["version"];
        if (!list.isArray())
            return;
        for (const Value& entry : list.asArray())
            if (entry.isObject() && entry.has("path"))
                _localVersion[entry["path"].toString()] = entry;
    } catch (const runtime::Error& error) {
        runtime::trace("version.json is unreadable, treated as empty: " + error.message());
        _localVersion.clear();
    }
}

// Started with the attempt and again whenever bytes arrive.
void Version::startAttemptTimer(void (Version::*onExpiry)())
{
    stopAttemptTimer();
    mAttemptTimer = runtime::utils::setTimeout(
        runtime::bind(this, [this, onExpiry] {
            mAttemptTimer = 0;
            (this->*onExpiry)();
        }),
        STALL_TIMEOUT);
}

void Version::stopAttemptTimer()
{
    if (mAttemptTimer)
        runtime::utils::clearTimeout(mAttemptTimer);
    mAttemptTimer = 0;
}

void Version::checkVersion()
{
    _urlLoaderCheckVersion = runtime::make<URLLoader>();
    // The list is a reply of a call, not a file download.
    _urlLoaderCheckVersion->setBodyLimit(URLLoader::MESSAGE_BODY_LIMIT);
    _urlLoaderCheckVersion->addEventListener("ioError", Listener(this, &Version::onErrorCheckVersion));
    _urlLoaderCheckVersion->addEventListener("securityError", Listener(this, &Version::onErrorCheckVersion));
    _urlLoaderCheckVersion->addEventListener("complete", Listener(this, &Version::onCompleteCheckVersion));
    _urlLoaderCheckVersion->addEventListener("progress", Listener(this, &Version::onProgressCheckVersion));
    std::string address = LocalParams_Welcome::getInstance().readInt(LocalParams_Welcome::PARAM_DEBUGER) == 1
        ? RequestConfig::responseData["testVersion"].toString()
        : RequestConfig::versionUrl;
    auto request = runtime::make<runtime::net::URLRequest>(address + "?r=" + randomText());
    startAttemptTimer(&Version::onErrorCheckVersion);
    _urlLoaderCheckVersion->load(request);
}

void Version::removeEventsCheckVersion()
{
    if (!_urlLoaderCheckVersion)
        return;
    _urlLoaderCheckVersion->removeAllEventListeners();
    _urlLoaderCheckVersion->close();
}

void Version::onProgressCheckVersion() { startAttemptTimer(&Version::onErrorCheckVersion); }

void Version::onErrorCheckVersion()
{
    stopAttemptTimer();
    removeEventsCheckVersion();
    _urlLoaderCheckVersion = nullptr;
    if (--_checkversionLeftTime > 0)
        checkVersion();
    else
        dispatch(VersionEvent::EVENT_CHECK_VERSION_ERROR);
}

void Version::onCompleteCheckVersion()
{
    stopAttemptTimer();
    auto loader = _urlLoaderCheckVersion;
    removeEventsCheckVersion();
    std::string body = loader->data().toString();
    Value reply;
    try {
        reply = runtime::JSON::parse(body);
    } catch (const runtime::Error&) {
    }
    // A reply that is not an object of file objects is a failed attempt.
    if (!reply.isObject() || (reply.has("version") && !reply["version"].isArray())) {
        runtime::trace("version check: the reply is not a version list");
        onErrorCheckVersion();
        return;
    }
    serverVersionString = body;
    std::string appVersion = AppConfig::getVersionText();
    if (reply.has("openDownload") && reply["openDownload"].looseEquals(Value(true)) && reply.has("versionNumber")
        && reply.has("downloadUrl") && reply["versionNumber"].toString() != appVersion) {
        Value data = Value::newObject();
        data.set("downloadUrl", reply["downloadUrl"].toString());
        dispatch(VersionEvent::EVENT_FOUND_NEW_PACKAGE, data);
        return;
    }
    if (!readServerList(reply)) {
        onErrorCheckVersion();
        return;
    }
    std::string flagKey = "flag_" + appVersion;
    mHasVersionFlag = reply.has(flagKey) || reply.has("flag");
    if (mHasVersionFlag)
        _versionFlag = reply.has(flagKey) ? reply[flagKey].toString() : reply["flag"].toString();
    compareVersion();
    dispatch(VersionEvent::EVENT_CHECK_VERSION_COMPLETE);
}

// One entry that is not a file object, or names a path outside the resource folder,
// refuses the whole list.
bool Version::readServerList(const Value& reply)
{
    _serverVersion.clear();
    const Value& list = reply["version"];
    if (!list.isArray())
        return true;
    std::unordered_map<std::string, size_t> index;
    for (const Value& entry : list.asArray()) {
        if (!isFileEntry(entry)) {
            runtime::trace("version check: refused entry " + runtime::JSON::stringify(entry));
            _serverVersion.clear();
            return false;
        }
        const std::string& path = entry["path"].asString();
        auto [it, added] = index.emplace(path, _serverVersion.size());
        if (added)
            _serverVersion.push_back({ path, entry });
        else
            _serverVersion[it->second].entry = entry;
    }
    return true;
}

void Version::compareVersion()
{
    _totalBytesDownLoad = 0;
    mUpdateBytes = 0;
    for (const auto& [path, entry] : _serverVersion) {
        auto local = _localVersion.find(path);
        if (local != _localVersion.end() && local->second["md5"].looseEquals(entry["md5"])
            && local->second.has("md5") == entry.has("md5"))
            continue;
        if (entry.has("qz") && entry["qz"].toBoolean())
            _forcibly = true;
        _downLoadList.push_back(path);
        _totalBytesDownLoad = runtime::ecma::toInt32(double(_totalBytesDownLoad) + entry["size"].toNumber());
        if (entry["size"].isNumber() && entry["size"].toNumber() > 0)
            mUpdateBytes += uint64_t(std::min(entry["size"].toNumber(), 1.0e15));
    }
}

void Version::downLoadLastUpdate()
{
    if (mDisposed)
        return;
    bool currentDone = !mHasCurrent
        || std::find(_aryPathDownloaded.begin(), _aryPathDownloaded.end(), _curUpdatePath) != _aryPathDownloaded.end();
    if (currentDone && _downLoadList.empty()) {
        mHasCurrent = false;
        _curUpdatePath.clear();
        _urlLoaderDownLoad = nullptr;
        dispatch(VersionEvent::EVENT_DOWNLOAD_COMPLETE);
        return;
    }
    if (currentDone) {
        _curUpdatePath = _downLoadList.back();
        _downLoadList.pop_back();
        mHasCurrent = true;
    }
    if (!mStaging) {
        mStaging = std::make_shared<ResourceStaging>(storagePath());
        try {
            mStaging->begin();
        } catch (const runtime::Error& error) {
            mStaging = nullptr;
            unzipFailed("staging: " + error.message());
            return;
        }
    }
    _urlLoaderDownLoad = runtime::make<URLLoader>();
    _urlLoaderDownLoad->setDataFormat("binary");
    // The reply goes to its file as it arrives, and may be no longer than the list says.
    _urlLoaderDownLoad->setBodyFile(attemptPath());
    if (const Value* entry = listed(_curUpdatePath); entry && (*entry)["size"].isNumber() && (*entry)["size"].toNumber() > 0)
        _urlLoaderDownLoad->setBodyLimit(size_t(std::min((*entry)["size"].toNumber(), 9.0e18)));
    _urlLoaderDownLoad->addEventListener("complete", Listener(this, &Version::onCompleteDownloadOneFile));
    _urlLoaderDownLoad->addEventListener("progress", Listener(this, &Version::onProgressDownloadOneFile));
    _urlLoaderDownLoad->addEventListener("ioError", Listener(this, &Version::onErrorDownloadOneFile));
    _urlLoaderDownLoad->addEventListener("securityError", Listener(this, &Version::onErrorDownloadOneFile));
    std::string base = Constants_Welcome::Config_WebServer();
    std::string address = mHasVersionFlag ? base + _versionFlag + "/" + _curUpdatePath : base + _curUpdatePath;
    auto request = runtime::make<runtime::net::URLRequest>(address);
    // What a failed attempt brought is kept: the next one asks for the rest, which a server
    // that does not take ranges answers with the whole file.
    if (mPartialPath != _curUpdatePath)
        dropKept();
    mResumeFrom = sizeOf(keptPath());
    if (mResumeFrom)
        request->setRequestHeaders({ { "Range", "bytes=" + std::to_string(mResumeFrom) + "-" } });
    startAttemptTimer(&Version::onErrorDownloadOneFile);
    _urlLoaderDownLoad->load(request);
}

// The reply goes on from where the kept bytes end.
bool Version::continues(const URLLoader& loader) const
{
    return mResumeFrom > 0 && loader.responseHeader("Content-Range").rfind("bytes " + std::to_string(mResumeFrom) + "-", 0) == 0;
}

// The reply is the file from its start (a server that ignored the range).
bool Version::restarted(const URLLoader& loader) const
{
    return loader.status() == 200 && loader.responseHeader("Content-Range").empty();
}

std::string Version::keptPath() const { return mStaging->partPath(KEPT); }

std::string Version::attemptPath() const { return mStaging->partPath(ATTEMPT); }

void Version::dropKept()
{
    if (!mStaging)
        return;
    std::remove(keptPath().c_str());
    std::remove(attemptPath().c_str());
}

const Value* Version::listed(const std::string& path) const
{
    const Value* found = nullptr;
    for (const auto& file : _serverVersion)
        if (file.path == path)
            found = &file.entry;
    return found;
}

void Version::keepPartial(const URLLoader& loader)
{
    uint64_t got = sizeOf(attemptPath());
    // A server that refused the range (or failed) is asked for the whole file next time; the
    // body of its refusal is no part of the file.
    if (!got || loader.status() >= 300) {
        if (loader.status() >= 300)
            dropKept();
        std::remove(attemptPath().c_str());
        return;
    }
    try {
        if (continues(loader)) {
            appendFile(attemptPath(), keptPath());
            std::remove(attemptPath().c_str());
        } else if (!mResumeFrom || restarted(loader)) {
            if (std::rename(attemptPath().c_str(), keptPath().c_str()) != 0)
                dropKept();
        } else {
            dropKept();
        }
    } catch (const StorageFull& error) {
        mOutOfSpace = error.message();
        dropKept();
    } catch (const runtime::Error& error) {
        runtime::trace("download of " + _curUpdatePath + ": the bytes so far are not kept: " + error.message());
        dropKept();
    }
    mPartialPath = _curUpdatePath;
    // Never more than the list says the file holds.
    const Value* entry = listed(_curUpdatePath);
    if (entry && (*entry)["size"].isNumber() && double(sizeOf(keptPath())) >= (*entry)["size"].toNumber())
        dropKept();
}

void Version::removeDownLoadEvents()
{
    if (!_urlLoaderDownLoad)
        return;
    _urlLoaderDownLoad->removeAllEventListeners();
    _urlLoaderDownLoad->close();
}

void Version::onProgressDownloadOneFile()
{
    startAttemptTimer(&Version::onErrorDownloadOneFile);
    // A resumed attempt counts the kept bytes too; whether its reply goes on from them is
    // known at its end.
    _bytesDownLoading = runtime::ecma::toInt32(double(mResumeFrom) + _urlLoaderDownLoad->bytesLoaded());
    dispatch(VersionEvent::EVENT_DOWNLOAD_PROGRESS);
}

void Version::onErrorDownloadOneFile()
{
    int err = _urlLoaderDownLoad ? _urlLoaderDownLoad->bodyFileError() : 0;
    if (runtime::filesystem::isOutOfSpace(err)) {
        stopAttemptTimer();
        removeDownLoadEvents();
        storageFull("download of " + _curUpdatePath + ": its file cannot grow: " + std::strerror(err), 0);
        return;
    }
    downloadFailed("transfer failed");
}

void Version::downloadFailed(const std::string& why)
{
    stopAttemptTimer();
    removeDownLoadEvents();
    if (_urlLoaderDownLoad)
        keepPartial(*_urlLoaderDownLoad);
    if (!mOutOfSpace.empty()) {
        storageFull("download of " + _curUpdatePath + ": " + mOutOfSpace, 0);
        return;
    }
    runtime::trace("download of " + _curUpdatePath + " failed: " + why);
    dispatch(VersionEvent::EVENT_DOWNLOAD_ERROR);
}

// Nothing of the update stays to hold the space (a later start fetches it whole), and the
// player is told how much the update needs: what it downloads and, once known, what its
// archives unpack to.
void Version::storageFull(const std::string& why, uint64_t unpackBytes)
{
    stopAttemptTimer();
    removeDownLoadEvents();
    closeArchives();
    mStaging = nullptr;
    uint64_t free = 0;
    try {
        ResourceStaging staging(storagePath());
        staging.removeLeftover();
        free = staging.freeSpace();
    } catch (const runtime::Error& error) {
        runtime::trace(error.message());
    }
    mStorageNeeded = mUpdateBytes + unpackBytes;
    runtime::trace("update stopped, the storage is full: " + why + "; the update needs " + std::to_string(mStorageNeeded)
        + " bytes, " + std::to_string(free) + " are free");
    Value data = Value::newObject();
    data.set("full", double(mStorageNeeded));
    dispatch(VersionEvent::EVENT_DOWNLOAD_ERROR, data);
}

// The bytes must be as many as the list says and, where it gives an MD5 digest, match it;
// otherwise the file counts as not downloaded and is fetched again.
void Version::onCompleteDownloadOneFile()
{
    stopAttemptTimer();
    auto loader = _urlLoaderDownLoad;
    removeDownLoadEvents();
    // The whole file is made in KEPT: the attempt's bytes go after the kept ones or, for a
    // fresh or restarted reply, are the file.
    try {
        if (mResumeFrom && continues(*loader)) {
            appendFile(attemptPath(), keptPath());
            std::remove(attemptPath().c_str());
        } else if (mResumeFrom && !restarted(*loader)) {
            dropKept();
            downloadFailed("the reply does not go on from byte " + std::to_string(mResumeFrom));
            return;
        } else if (std::rename(attemptPath().c_str(), keptPath().c_str()) != 0) {
            throw runtime::IOError("Error #2038: File I/O Error. keep " + attemptPath(), 2038);
        }
    } catch (const StorageFull& error) {
        dropKept();
        storageFull("download of " + _curUpdatePath + ": " + error.message(), 0);
        return;
    } catch (const runtime::Error& error) {
        dropKept();
        unzipFailed(error.message());
        return;
    }
    // Whatever this attempt makes of the file, the next starts it afresh.
    mResumeFrom = 0;
    mPartialPath.clear();
    const uint64_t length = sizeOf(keptPath());
    Value entry;
    if (const Value* found = listed(_curUpdatePath))
        entry = *found;
    if (entry.has("size") && entry["size"].isNumber() && double(length) != entry["size"].toNumber()) {
        dropKept();
        downloadFailed("size " + std::to_string(length) + " is not " + entry["size"].toString());
        return;
    }
    std::string md5 = entry["md5"].isString() ? entry["md5"].asString() : std::string();
    // The bytes arrived whole: a failure to read or store them is the storage's, which
    // fetching again cannot mend.
    try {
        if (isMd5(md5) && md5OfFile(keptPath()) != lower(md5)) {
            dropKept();
            downloadFailed("MD5 differs");
            return;
        }
        mStaging->adoptPart(KEPT, _curUpdatePath);
    } catch (const runtime::Error& error) {
        dropKept();
        unzipFailed(error.message());
        return;
    }
    _bytesDownLoading = 0;
    _bytesFinishDownLoad = runtime::ecma::toInt32(double(_bytesFinishDownLoad) + double(length));
    _aryPathDownloaded.push_back(_curUpdatePath);
    downLoadLastUpdate();
}

void Version::unzipUpdates()
{
    try {
        if (!listArchives())
            return;
    } catch (const runtime::Error& error) {
        unzipFailed(error.message());
        return;
    }
    _numLeftUnZip = _totalNumUnzip;
    unzipLastReader();
}

// Every archive lists, every entry's place below the resource folder is a safe name, and
// all of them fit the storage before the first byte is unpacked.
bool Version::listArchives()
{
    uint64_t unpacked = 0;
    for (const std::string& path : _aryPathDownloaded) {
        if (path.find(".zip") == std::string::npos)
            continue;
        auto reader = runtime::make<ZipFileReader>();
        reader->open(runtime::make<runtime::filesystem::File>(mStaging->stagedPath(path)));
        auto entries = reader->getEntries();
        // An archive that lists nothing could never finish: it is damaged like one that
        // cannot be listed.
        if (!entries || entries->empty()) {
            reader->close();
            unzipFailed("archive " + path + " lists no entries");
            return false;
        }
        std::string folder = folderOf(path);
        for (const auto& entry : *entries)
            if (!ZipFileReader::isSafeName(folder + entry->getFilename())) {
                reader->close();
                unzipFailed("archive " + path + " names an unsafe place " + folder + entry->getFilename());
                return false;
            }
        unpacked += ZipFileReader::declaredSize(*entries);
        _totalNumUnzip += int32_t(entries->size());
        mPendingArchives.push_back({ reader, path, { entries->begin(), entries->end() } });
    }
    mUnpackBytes = unpacked;
    if (unpacked && unpacked > mStaging->freeSpace()) {
        storageFull("unpacking needs " + std::to_string(unpacked) + " bytes, " + std::to_string(mStaging->freeSpace())
                + " are free",
            unpacked);
        return false;
    }
    return true;
}

void Version::closeArchives()
{
    for (auto& archive : mPendingArchives)
        archive.reader->close();
    mPendingArchives.clear();
    if (mCurrent.reader)
        mCurrent.reader->close();
    mCurrent = {};
}

std::string Version::folderOf(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Version::unzipFailed(const std::string& why)
{
    runtime::trace("update unpacking failed: " + why);
    closeArchives();
    Value data = Value::newObject();
    data.set("error", true);
    dispatch(VersionEvent::EVENT_DOWNLOAD_ERROR, data);
}

void Version::unzipLastReader()
{
    if (mDisposed)
        return;
    if (mPendingArchives.empty()) {
        // The sync and the removal of the replaced tree run while the loop goes on.
        if (mStaging && mStaging->active()) {
            mStaging->commitAsync(runtime::bind(this, [this](const std::string& error) {
                if (mDisposed)
                    return;
                if (!error.empty())
                    unzipFailed(error);
                else
                    finishUpdate();
            }));
            return;
        }
        finishUpdate();
        return;
    }
    mCurrent = std::move(mPendingArchives.back());
    mPendingArchives.pop_back();
    auto& reader = *mCurrent.reader;
    // Entries land beside the archive; the reader's workers write each before its step, and
    // a failed write ends the run on "ioError".
    reader.setEntryWriter(ResourceStaging::entryWriter(mStaging, "", folderOf(mCurrent.path)));
    reader.addEventListener(ZipEvent::ZIP_DATA_UNCOMPRESS, Listener(this, &Version::oncompressData));
    for (const char* type : { ZipErrorEvent::ZIP_DATA_ERROR, ZipErrorEvent::ZIP_NO_SUCH_METHOD, ZipErrorEvent::ZIP_PASSWORD_ERROR, "ioError" })
        reader.addEventListener(type, Listener(this, &Version::onUnzipError));
    _curTotalNum = _curNumLeft = int32_t(mCurrent.entries.size());
    for (auto& entry : mCurrent.entries)
        reader.unzipAsync(entry);
}

void Version::onUnzipError(runtime::events::Event& event)
{
    if (mStaging && mStaging->ranOutOfSpace()) {
        storageFull("archive " + mCurrent.path + ": an entry found no room", mUnpackBytes);
        return;
    }
    unzipFailed("archive " + mCurrent.path + ": " + event.type());
}

void Version::oncompressData()
{
    --_numLeftUnZip;
    --_curNumLeft;
    dispatch(VersionEvent::EVENT_UNZIP_PROGRESS);
    if (_curNumLeft == 0 && !mDisposed) {
        mCurrent.reader->removeAllEventListeners();
        mCurrent.reader->close();
        // The archive goes before the check, so an entry that named the archive itself is
        // found missing rather than lost after a success.
        try {
            mStaging->deleteFile(mCurrent.path);
            mStaging->checkUnpacked(mCurrent.entries, "", folderOf(mCurrent.path));
        } catch (const runtime::Error& error) {
            unzipFailed("archive " + mCurrent.path + ": " + error.message());
            return;
        }
        mCurrent = {};
        unzipLastReader();
    }
}

void Version::finishUpdate()
{
    try {
        updateVersionJson();
    } catch (const runtime::Error& error) {
        unzipFailed(error.message());
        return;
    }
    dispatch(VersionEvent::EVENT_UNZIP_COMPLETE);
}

// The new tree goes live first, then its list, then the first-run mark: a kill between any
// two leaves a state the next start repairs by checking again.
void Version::updateVersionJson()
{
    if (mStaging && mStaging->active())
        mStaging->commit();
    runtime::filesystem::writeFileAtomically(storagePath() + "/" + VERSION_FILE, serverVersionString);
    auto& params = LocalParams_Welcome::getInstance();
    if (params.readInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QEZIP) == 0)
        params.writeInt(LocalParams_Welcome::PARAM_FINISH_MOVE_QEZIP, 1, true);
}

}
