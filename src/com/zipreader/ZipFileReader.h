#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "com/zipreader/ZipEndRecord.h"
#include "com/zipreader/ZipEntry.h"
#include "com/zipreader/crypt/ICrypto.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/filesystem/File.h"
#include "runtime/utils/ByteArray.h"

namespace com::zipreader {

// Reads a ZIP archive: lists its entries from the central directory, then delivers them one
// per timer step as "zipDataUncompress" events, inflated and checked against the directory's
// size and CRC-32. A run ends with every queued entry delivered or with exactly one error
// event ("ZipPasswordError", "ZipNoSuchMethod", "ZipDataError" or "ioError"), after which the
// reader is closed and delivers nothing more.
class ZipFileReader : public runtime::events::EventDispatcher {
public:
    static constexpr double FIRST_STEP_DELAY = 1000;
    static constexpr double NEXT_STEP_DELAY = 10;
    using EntryList = std::vector<runtime::Ref<ZipEntry>>;

    ZipFileReader() = default;
    ~ZipFileReader() override;
    std::string className() const override { return "com.zipreader::ZipFileReader"; }

    // Whether the file starts with a local file header.
    bool check(const runtime::filesystem::File& file);
    // Finds the end record; an archive without a sound one is traced and lists nothing.
    void open(const runtime::Ref<runtime::filesystem::File>& file);
    void close();
    void addDecrypto(runtime::Ref<crypt::ICrypto> decryptor) { _decryptors.push_back(std::move(decryptor)); }
    void setPasswordBytes(const runtime::utils::ByteArray& bytes);
    void setPassword(std::string_view password, std::string_view charset = {});

    // The entries in central directory order; null when the archive is damaged (any header,
    // length or data range outside the file) or names an entry that could leave the folder
    // it is unpacked into (see isSafeName) or is a symbolic link.
    std::shared_ptr<const EntryList> getEntries();
    // The entry's content at once; raises ZipError.
    runtime::Ref<runtime::utils::ByteArray> unzip(const runtime::Ref<ZipEntry>& entry);
    // The entry's stored bytes, neither decrypted nor inflated.
    runtime::Ref<runtime::utils::ByteArray> rawdata(const runtime::Ref<ZipEntry>& entry);
    void unzipAsync(const runtime::Ref<ZipEntry>& entry);

    // A relative path of plain segments: no leading "/", drive letter, backslash, NUL, ".."
    // or empty segment (one trailing "/" marks a folder).
    static bool isSafeName(std::string_view name);

    const runtime::Ref<ZipEndRecord>& endRecord() const { return _endRecord; }
    // Whether the current run ended on an error event.
    bool hasFailed() const { return mFailed; }

private:
    struct Failure {
        std::string type;
        std::string text;
    };

    void findEndRecord();
    void parseCentralHeaders();
    void readLocalHeader(ZipEntry& entry);
    std::vector<uint8_t> readAt(uint64_t offset, size_t size);
    runtime::Ref<runtime::utils::ByteArray> extract(const ZipEntry& entry);
    runtime::Ref<runtime::utils::ByteArray> inflateChecked(const runtime::utils::ByteArray& stored, const ZipEntry& entry);
    void execUnzip(double delay);
    void unzipAsyncTimeout(const runtime::Ref<ZipEntry>& entry);
    void fail(const Failure& failure);
    [[noreturn]] static void damaged(const std::string& why);

    runtime::Ref<runtime::filesystem::File> _file;
    int mFd = -1;
    uint64_t mFileSize = 0;
    uint64_t mEndRecordPosition = 0;
    std::deque<runtime::Ref<ZipEntry>> _unzipStack;
    bool _unzipWorking = false;
    int32_t _unzipNum = 0;
    runtime::Ref<ZipEndRecord> _endRecord;
    std::shared_ptr<EntryList> _entries;
    bool mListed = false;
    uint32_t _totalEntries = 0;
    std::vector<runtime::Ref<crypt::ICrypto>> _decryptors;
    std::unique_ptr<runtime::utils::ByteArray> _password;
    uint32_t mTimeoutId = 0;
    bool mClosed = false;
    bool mFailed = false;
};

}
