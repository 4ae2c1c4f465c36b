#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "com/zipreader/EntryOutput.h"
#include "com/zipreader/ZipEndRecord.h"
#include "com/zipreader/ZipEntry.h"
#include "com/zipreader/crypt/ICrypto.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/filesystem/File.h"
#include "runtime/utils/ByteArray.h"

namespace com::zipreader {

// Reads a ZIP archive: lists its entries from the central directory, then delivers them in
// timer steps as "zipDataUncompress" events, inflated and checked against the directory's
// size and CRC-32. A run ends with every queued entry delivered or with exactly one error
// event ("ZipPasswordError", "ZipNoSuchMethod", "ZipDataError" or "ioError"), after which the
// reader is closed and delivers nothing more.
//
// Queued entries are read, inflated and checked ahead of their steps by a few worker threads
// (a bounded window); a step delivers the next entries in queue order, waiting for each if it
// is not ready yet, so the events and their times do not depend on the workers. Workers only
// read the archive and, when an entry writer is set, write files; events, listeners and timers
// stay on the loop's thread. Encrypted entries are decrypted at their step.
//
// With an entry writer, an entry's content goes to its output as it is inflated and is not
// kept: the event of such an entry carries an empty `data`.
class ZipFileReader : public runtime::events::EventDispatcher {
public:
    static constexpr double FIRST_STEP_DELAY = 1000;
    static constexpr double NEXT_STEP_DELAY = 10;
    // What one step may deliver beyond its first entry: the pacing bounds the time a step
    // holds the loop, not the entries, so many small entries do not take a step each.
    static constexpr size_t STEP_ENTRIES = 256;
    // Entries a worker already wrote cost a step only their events: a step takes this many
    // of them, so that a pack of thousands of small files is not delivered a frame at a time.
    static constexpr size_t STEP_WRITTEN_ENTRIES = 4096;
    static constexpr size_t STEP_BYTES = size_t(1) << 20;
    static constexpr double STEP_SLICE = 8;
    using EntryList = std::vector<runtime::Ref<ZipEntry>>;
    // Opens the output of one entry (its decoded name, whether it is a folder, its declared
    // size); null takes nothing (a folder made by the call itself). Runs on a worker thread,
    // before the entry's step, and must be safe to call from several at once; a
    // runtime::Error it or its output throws ends the run with "ioError" at that entry's step.
    using EntryWriter = std::function<std::unique_ptr<EntryOutput>(const std::string& name, bool isDirectory, uint64_t size)>;
    // A writer for callers that want each entry whole: `store` gets the checked content.
    static EntryWriter wholeEntries(std::function<void(const std::string& name, bool isDirectory, std::span<const uint8_t> data)> store);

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
    // Set before the first unzipAsync: every entry of the run is written by `writer` before
    // it is delivered. An entry whose name clashes with one queued before it (the same name,
    // or a file where the other needs a folder) is written at its step, after that one, as
    // a one-by-one unpacking would.
    void setEntryWriter(EntryWriter writer) { mWriter = std::move(writer); }
    // Hands `data` to an output of `writer` whole.
    static void writeWhole(const EntryWriter& writer, const std::string& name, bool isDirectory, std::span<const uint8_t> data);

    // A relative path of plain segments: no leading "/", drive letter, backslash, NUL, ".."
    // or empty segment (one trailing "/" marks a folder), at most MAX_NAME_LENGTH bytes and
    // MAX_NAME_DEPTH segments.
    static bool isSafeName(std::string_view name);
    // Far below the system's path limit, so a tree unpacked below a storage folder can
    // always be walked and removed again by path.
    static constexpr size_t MAX_NAME_LENGTH = 1024;
    static constexpr size_t MAX_NAME_DEPTH = 64;
    // What the entries unpack to at most (inflation stops at each declared size).
    static uint64_t declaredSize(const EntryList& entries);

    const runtime::Ref<ZipEndRecord>& endRecord() const { return _endRecord; }
    // Whether the current run ended on an error event.
    bool hasFailed() const { return mFailed; }

private:
    struct Failure {
        std::string type;
        std::string text;
    };
    struct Job;
    class Workers;
    // A queued entry; `job` is null for one produced at its step (an encrypted one).
    struct Pending {
        runtime::Ref<ZipEntry> entry;
        std::shared_ptr<Job> job;
    };

    void findEndRecord();
    void parseCentralHeaders();
    void readLocalHeader(ZipEntry& entry);
    static void refuseOverlaps(const EntryList& entries);
    std::vector<uint8_t> readAt(uint64_t offset, size_t size);
    runtime::Ref<runtime::utils::ByteArray> extract(const ZipEntry& entry);
    void execUnzip(double delay);
    void unzipAsyncTimeout();
    // What a step delivered so far, for its bounds.
    struct StepLoad {
        size_t bytes = 0;
        size_t entries = 0;
        size_t written = 0;
    };
    bool deliverNext(StepLoad& load);
    void stopWorkers();
    bool clashes(std::string_view name, bool isDirectory);
    void fail(const Failure& failure);
    [[noreturn]] static void damaged(const std::string& why);

    runtime::Ref<runtime::filesystem::File> _file;
    int mFd = -1;
    uint64_t mFileSize = 0;
    uint64_t mEndRecordPosition = 0;
    // Queued entries in delivery order; the front one is the next step's.
    std::deque<Pending> _unzipStack;
    std::shared_ptr<Workers> mWorkers;
    EntryWriter mWriter;
    // Names queued for the writer (without a trailing "/"), and every folder they need.
    std::unordered_set<std::string> mWriterFiles;
    std::unordered_set<std::string> mWriterFolders;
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
