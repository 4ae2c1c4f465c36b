#include "com/zipreader/ZipFileReader.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "com/zipreader/ZipCRC32.h"
#include "com/zipreader/ZipError.h"
#include "com/zipreader/ZipErrorEvent.h"
#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/crypt/ZipCrypto.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/utils/Timing.h"

namespace com::zipreader {

using runtime::utils::ByteArray;

// What a worker needs of an entry, copied on the loop's thread when it is queued, and what it
// makes of it. The result fields belong to whoever set `state` to Working until it is Done.
struct ZipFileReader::Job {
    uint64_t offset = 0;
    // Stored and declared sizes, method and CRC-32 as the directory gives them.
    uint32_t packed = 0, size = 0, method = 0, crc = 0;
    size_t cap = 0;
    std::string name;
    bool directory = false;
    // Written by the loop's thread at the entry's step rather than by a worker.
    bool writeAtStep = false;
    // Goes to the writer's output as it is inflated, so nothing of it is kept.
    bool streamed = false;

    enum class State { Queued, Working, Done } state = State::Queued;
    std::vector<uint8_t> data;
    std::optional<Failure> failure;

    static Job of(const ZipEntry& entry)
    {
        Job job;
        job.offset = entry._dataOffset;
        job.packed = entry.getCompressSize();
        job.size = entry.getUncompressSize();
        job.method = entry.getCompressMethod();
        job.crc = entry._header->_crc32;
        job.cap = ByteArray::maxInflatedSize();
        return job;
    }
    // What the job holds once made, until its step takes it.
    uint64_t kept() const { return streamed ? 0 : size; }
};

// A few threads that read, inflate, check and write queued entries in queue order, at most a
// window of entries (and of the bytes they keep) ahead of the last delivered one.
class ZipFileReader::Workers {
public:
    // Wider than a step's entries, so that a step of small entries seldom waits for a worker
    // nor wakes one; entries that keep their content are bounded by bytes as well. Entries
    // written to their outputs keep nothing: their window is two written steps, so the
    // workers unpack a whole pack of small files while the first step is still to come.
    static constexpr size_t MAX_AHEAD = 4 * STEP_ENTRIES;
    static constexpr uint64_t MAX_AHEAD_BYTES = 32u << 20;
    static constexpr size_t MAX_AHEAD_WRITTEN = 2 * STEP_WRITTEN_ENTRIES;
    // Creating and writing files is mostly system calls, which overlap across threads; one
    // core is left to the loop's thread.
    static constexpr unsigned MAX_THREADS = 7;

    Workers(int fd, uint64_t fileSize, EntryWriter writer)
        : mFd(fd)
        , mFileSize(fileSize)
        , mWriter(std::move(writer))
    {
    }
    ~Workers() { stop(); }

    // Wakes a worker only when the queue was empty: busy workers take the rest themselves.
    void add(std::shared_ptr<Job> job)
    {
        bool wake;
        {
            std::lock_guard lock(mLock);
            wake = mQueued.empty();
            mQueued.push_back(std::move(job));
            if (mThreads.empty()) {
                unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MAX_THREADS + 1) - 1;
                try {
                    for (unsigned i = 0; i < count; ++i)
                        mThreads.emplace_back([this] { run(); });
                } catch (const std::system_error&) {
                    // Fewer threads, or none: each step makes its own entry.
                }
            }
        }
        if (wake)
            mWork.notify_one();
    }

    // Waits for the job's result; meanwhile this thread works on queued entries too, from the
    // job itself when no worker has taken it yet.
    void finish(Job& job)
    {
        std::unique_lock lock(mLock);
        while (job.state != Job::State::Done) {
            if (job.state == Job::State::Queued || canStart())
                work(lock, job.state == Job::State::Queued ? &job : nullptr);
            else
                mDone.wait(lock);
        }
        bool halfEmpty;
        if (job.streamed) {
            halfEmpty = --mAheadWritten <= MAX_AHEAD_WRITTEN / 2;
        } else {
            halfEmpty = --mAhead <= MAX_AHEAD / 2;
            mAheadBytes -= job.kept();
        }
        // Waking a thread can cost the caller its time slice on a busy machine, so the window
        // is refilled in halves: the workers are woken once it is half empty.
        if (halfEmpty && canStart()) {
            lock.unlock();
            mWork.notify_all();
        }
    }

    // Cancels what has not started and waits for the entries in hand.
    void stop()
    {
        {
            std::lock_guard lock(mLock);
            mStopping = true;
            mStopRequested = true;
            mQueued.clear();
        }
        mWork.notify_all();
        for (auto& thread : mThreads)
            thread.join();
        mThreads.clear();
    }

    // The entry's content, checked against the directory's size and CRC-32; throws Failure.
    static std::vector<uint8_t> decode(std::span<const uint8_t> stored, const Job& job, const std::atomic<bool>* stop);
    static void checkStored(std::span<const uint8_t> stored, const Job& job);
    // The same read straight from the archive: deflated data goes through a buffer the
    // thread keeps, stored data straight into the result.
    static std::vector<uint8_t> make(int fd, uint64_t fileSize, const Job& job, const std::atomic<bool>* stop);
    // The same into `out`, a piece at a time; null `out` only checks.
    static void stream(int fd, uint64_t fileSize, const Job& job, const std::atomic<bool>* stop, EntryOutput* out);
    // Refuses what no output should be opened for: an unknown method, a size beyond the cap.
    static void checkHead(const Job& job);
    static std::vector<uint8_t> readRange(int fd, uint64_t fileSize, uint64_t offset, size_t size);
    static void readInto(int fd, uint64_t fileSize, uint64_t offset, uint8_t* into, size_t size);

private:
    bool canStart() const
    {
        if (mQueued.empty())
            return false;
        const Job& next = *mQueued.front();
        if (next.streamed)
            return mAheadWritten < MAX_AHEAD_WRITTEN;
        return mAhead == 0 || (mAhead < MAX_AHEAD && mAheadBytes + next.kept() <= MAX_AHEAD_BYTES);
    }

    void run()
    {
        std::unique_lock lock(mLock);
        for (;;) {
            mWork.wait(lock, [&] { return mStopping || canStart(); });
            if (mStopping)
                return;
            work(lock, nullptr);
        }
    }

    // Takes `job` (which must still be queued) or the next queued one, and makes it with the
    // lock released.
    void work(std::unique_lock<std::mutex>& lock, Job* job)
    {
        std::shared_ptr<Job> taken;
        auto at = job ? std::find_if(mQueued.begin(), mQueued.end(), [&](const auto& queued) { return queued.get() == job; }) : mQueued.begin();
        taken = std::move(*at);
        mQueued.erase(at);
        taken->state = Job::State::Working;
        if (taken->streamed) {
            ++mAheadWritten;
        } else {
            ++mAhead;
            mAheadBytes += taken->kept();
        }
        bool more = canStart();
        lock.unlock();
        if (more)
            mWork.notify_one();
        produce(*taken);
        lock.lock();
        taken->state = Job::State::Done;
        mDone.notify_all();
    }

    void produce(Job& job)
    {
        try {
            if (job.streamed) {
                checkHead(job);
                auto out = mWriter(job.name, job.directory, job.size);
                stream(mFd, mFileSize, job, &mStopRequested, out.get());
                if (out)
                    out->finish();
            } else {
                job.data = make(mFd, mFileSize, job, &mStopRequested);
            }
        } catch (const Failure& failure) {
            job.failure = failure;
        } catch (const runtime::Error& error) {
            job.failure = Failure { runtime::events::IOErrorEvent::IO_ERROR, error.message() };
        } catch (const std::exception& error) {
            job.failure = Failure { runtime::events::IOErrorEvent::IO_ERROR, error.what() };
        }
    }

    const int mFd;
    const uint64_t mFileSize;
    const EntryWriter mWriter;
    std::mutex mLock;
    std::condition_variable mWork;
    std::condition_variable mDone;
    std::deque<std::shared_ptr<Job>> mQueued;
    size_t mAhead = 0;
    uint64_t mAheadBytes = 0;
    size_t mAheadWritten = 0;
    bool mStopping = false;
    std::atomic<bool> mStopRequested = false;
    std::vector<std::thread> mThreads;
};

ZipFileReader::~ZipFileReader()
{
    stopWorkers();
    if (mFd >= 0)
        ::close(mFd);
    if (mTimeoutId)
        runtime::utils::clearTimeout(mTimeoutId);
}

bool ZipFileReader::check(const runtime::filesystem::File& file)
{
    try {
        if (file.isDirectory() || file.isSymbolicLink())
            return false;
        runtime::filesystem::FileStream stream;
        stream.open(file, "read");
        stream.setEndian("littleEndian");
        bool local = stream.readUnsignedInt() == ZipHeader::HEADER_LOCAL_FILE;
        stream.close();
        return local;
    } catch (const runtime::Error&) {
        return false;
    }
}

void ZipFileReader::damaged(const std::string& why)
{
    throw Failure { ZipErrorEvent::ZIP_DATA_ERROR, why };
}

void ZipFileReader::open(const runtime::Ref<runtime::filesystem::File>& file)
{
    _file = file;
    try {
        if (!file)
            throw runtime::IOError("no archive file");
        // Entries are read with positioned reads straight into their buffers.
        mFd = ::open(file->nativePath().c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (mFd < 0 || ::fstat(mFd, &info) != 0 || !S_ISREG(info.st_mode))
            throw runtime::IOError("Error #2038: File I/O Error. " + file->nativePath() + ": " + std::strerror(mFd < 0 ? errno : EISDIR), 2038);
        mFileSize = uint64_t(info.st_size);
        findEndRecord();
    } catch (const Failure& failure) {
        _endRecord = nullptr;
        runtime::trace("文件损坏!" + (file ? file->url() : std::string()) + " " + failure.text);
    } catch (const runtime::Error& error) {
        _endRecord = nullptr;
        runtime::trace("文件损坏!" + (file ? file->url() : std::string()) + " " + error.message());
    }
}

// The record sits in the last 22 + 65535 bytes; the match nearest the end whose comment
// ends within the file wins, and its directory must lie between the start and the record.
void ZipFileReader::findEndRecord()
{
    if (mFileSize < ZipEndRecord::LENGTH)
        damaged("no end record");
    uint64_t window = std::min<uint64_t>(mFileSize, ZipEndRecord::LENGTH + ZipEndRecord::MAX_COMMENT);
    uint64_t base = mFileSize - window;
    std::vector<uint8_t> tail = readAt(base, size_t(window));
    for (int64_t p = int64_t(window) - ZipEndRecord::LENGTH; p >= 0; --p) {
        const uint8_t* b = tail.data() + p;
        if (b[0] != 0x50 || b[1] != 0x4b || b[2] != 0x05 || b[3] != 0x06)
            continue;
        auto record = runtime::make<ZipEndRecord>();
        record->read(b);
        if (uint64_t(p) + ZipEndRecord::LENGTH + record->_commentLength > window)
            continue;
        uint64_t position = base + uint64_t(p);
        if (uint64_t(record->_offsetCentralDir) + record->_sizeCentralDir > position)
            damaged("central directory outside the file");
        _endRecord = record;
        _totalEntries = record->_totalEntries;
        mEndRecordPosition = position;
        return;
    }
    damaged("no end record");
}

void ZipFileReader::Workers::readInto(int fd, uint64_t fileSize, uint64_t offset, uint8_t* into, size_t size)
{
    if (fd < 0)
        throw Failure { runtime::events::IOErrorEvent::IO_ERROR, "archive is closed" };
    if (offset + size > fileSize)
        damaged("data outside the file");
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(fd, into + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw Failure { runtime::events::IOErrorEvent::IO_ERROR, n < 0 ? std::strerror(errno) : "the archive got shorter" };
        done += size_t(n);
    }
}

std::vector<uint8_t> ZipFileReader::Workers::readRange(int fd, uint64_t fileSize, uint64_t offset, size_t size)
{
    if (offset + size > fileSize)
        damaged("data outside the file");
    std::vector<uint8_t> bytes(size);
    readInto(fd, fileSize, offset, bytes.data(), size);
    return bytes;
}

std::vector<uint8_t> ZipFileReader::readAt(uint64_t offset, size_t size)
{
    return Workers::readRange(mFd, mFileSize, offset, size);
}

std::shared_ptr<const ZipFileReader::EntryList> ZipFileReader::getEntries()
{
    if (mListed)
        return _entries;
    mListed = true;
    if (!_endRecord)
        return nullptr;
    try {
        parseCentralHeaders();
    } catch (const Failure& failure) {
        _entries = nullptr;
        runtime::trace("文件损坏!" + (_file ? _file->url() : std::string()) + " " + failure.text);
    } catch (const runtime::Error& error) {
        _entries = nullptr;
        runtime::trace("文件损坏!" + (_file ? _file->url() : std::string()) + " " + error.message());
    }
    return _entries;
}

void ZipFileReader::parseCentralHeaders()
{
    std::vector<uint8_t> dir = readAt(_endRecord->_offsetCentralDir, _endRecord->_sizeCentralDir);
    auto entries = std::make_shared<EntryList>();
    size_t pos = 0;
    while (pos < dir.size()) {
        if (dir.size() - pos < 4)
            damaged("truncated central directory");
        const uint8_t* b = dir.data() + pos;
        uint32_t signature = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        if (signature != ZipHeader::HEADER_CENTRAL_DIR)
            damaged("bad central header signature");
        auto header = runtime::make<ZipHeader>(signature);
        size_t used = header->read(b + 4, dir.size() - pos - 4);
        if (!used)
            damaged("truncated central header");
        pos += 4 + used;
        if (std::find(header->_filename.begin(), header->_filename.end(), 0) != header->_filename.end())
            damaged("entry name holds NUL");
        std::string name = header->getFilename();
        if (!isSafeName(name))
            damaged("unsafe entry name " + name);
        if (header->isSymbolicLink())
            damaged("symbolic link entry " + name);
        auto entry = runtime::make<ZipEntry>();
        entry->setHeader(header);
        readLocalHeader(*entry);
        entries->push_back(std::move(entry));
    }
    if (entries->size() != _totalEntries)
        damaged("entry count differs from the end record");
    refuseOverlaps(*entries);
    _entries = std::move(entries);
}

// The data must lie between the local header and the central directory.
void ZipFileReader::readLocalHeader(ZipEntry& entry)
{
    const ZipHeader& central = *entry._header;
    uint64_t limit = _endRecord->_offsetCentralDir;
    uint64_t offset = central._offsetLocalHeader;
    if (offset + ZipHeader::LOCAL_FIXED > limit)
        damaged("local header outside the file");
    // One read usually takes the whole header: its name and extra field are most often as
    // long as the directory's.
    size_t guess = std::min<uint64_t>(ZipHeader::LOCAL_FIXED + central._filenameLength + central._extraFieldLength + 64, limit - offset);
    std::vector<uint8_t> all = readAt(offset, guess);
    const uint8_t* fixed = all.data();
    auto local = runtime::make<ZipHeader>(uint32_t(fixed[0]) | uint32_t(fixed[1]) << 8 | uint32_t(fixed[2]) << 16 | uint32_t(fixed[3]) << 24);
    if (local->_signature != ZipHeader::HEADER_LOCAL_FILE)
        damaged("bad local header signature");
    size_t variable = size_t(fixed[26] | fixed[27] << 8) + size_t(fixed[28] | fixed[29] << 8);
    if (offset + ZipHeader::LOCAL_FIXED + variable > limit)
        damaged("local header outside the file");
    size_t whole = ZipHeader::LOCAL_FIXED + variable;
    if (all.size() < whole) {
        size_t had = all.size();
        all.resize(whole);
        Workers::readInto(mFd, mFileSize, offset + had, all.data() + had, whole - had);
    }
    local->read(all.data() + 4, whole - 4);
    entry._headerLocal = local;
    entry._dataOffset = offset + ZipHeader::LOCAL_FIXED + variable;
    if (entry._dataOffset + central._compressSize > limit)
        damaged("entry data outside the file");
}

// Entries that share bytes would let a small archive unpack into many times its size, each
// entry inflating the same data again; every entry owns its header and data alone.
void ZipFileReader::refuseOverlaps(const EntryList& entries)
{
    std::vector<std::pair<uint64_t, uint64_t>> spans;
    spans.reserve(entries.size());
    for (const auto& entry : entries)
        spans.emplace_back(entry->_header->_offsetLocalHeader, entry->_dataOffset + entry->getCompressSize());
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            damaged("entries overlap at offset " + std::to_string(spans[i].first));
}

uint64_t ZipFileReader::declaredSize(const EntryList& entries)
{
    uint64_t total = 0;
    for (const auto& entry : entries)
        total += entry->getUncompressSize();
    return total;
}

bool ZipFileReader::isSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.size() > MAX_NAME_LENGTH)
        return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return false;
    size_t start = 0;
    for (size_t depth = 1;; ++depth) {
        size_t end = name.find('/', start);
        bool last = end == std::string_view::npos;
        std::string_view segment = name.substr(start, last ? std::string_view::npos : end - start);
        if (segment == "..")
            return false;
        if (segment.empty() && !(last && start == name.size()))
            return false;
        if (depth > MAX_NAME_DEPTH && !segment.empty())
            return false;
        if (last)
            return true;
        start = end + 1;
    }
}

void ZipFileReader::setPasswordBytes(const ByteArray& bytes)
{
    _password = std::make_unique<ByteArray>(bytes.bytes());
}

void ZipFileReader::setPassword(std::string_view password, std::string_view charset)
{
    _password = std::make_unique<ByteArray>();
    if (charset.empty())
        _password->writeUTFBytes(password);
    else
        _password->writeMultiByte(password, charset);
    _password->setPosition(0);
}

runtime::Ref<ByteArray> ZipFileReader::rawdata(const runtime::Ref<ZipEntry>& entry)
{
    try {
        auto bytes = runtime::make<ByteArray>(readAt(entry->_dataOffset, entry->getCompressSize()));
        return bytes;
    } catch (const Failure& failure) {
        throw ZipError(failure.text);
    }
}

runtime::Ref<ByteArray> ZipFileReader::extract(const ZipEntry& entry)
{
    std::vector<uint8_t> stored = readAt(entry._dataOffset, entry.getCompressSize());
    if (entry.isEncrypted()) {
        if (!_password)
            throw Failure { ZipErrorEvent::ZIP_PASSWORD_ERROR, "password is NULL" };
        runtime::Ref<crypt::ICrypto> decryptor;
        for (auto& d : _decryptors)
            if (d->checkDecrypt(entry)) {
                decryptor = d;
                break;
            }
        if (!decryptor)
            decryptor = runtime::make<crypt::ZipCrypto>();
        try {
            decryptor->initDecrypt(*_password, entry._headerLocal);
            stored = std::move(decryptor->decrypt(ByteArray(std::move(stored)))->bytes());
        } catch (const runtime::Error& error) {
            throw Failure { ZipErrorEvent::ZIP_PASSWORD_ERROR, error.message() };
        }
    }
    return runtime::make<ByteArray>(Workers::decode(stored, Job::of(entry), nullptr));
}

// Inflates into exactly the declared size plus one spare byte, so a stream that holds more
// than it declares is caught without inflating the rest; the CRC-32 is taken a piece at a
// time while the piece is still in cache.
std::vector<uint8_t> ZipFileReader::Workers::decode(std::span<const uint8_t> stored, const Job& job, const std::atomic<bool>* stop)
{
    if (job.method == ZipEntry::METHOD_NONE) {
        checkStored(stored, job);
        return { stored.begin(), stored.end() };
    }
    if (job.method != ZipEntry::METHOD_DEFLATE)
        throw Failure { ZipErrorEvent::ZIP_NO_SUCH_METHOD, "not support compress method : " + std::to_string(job.method) };
    if (job.size > job.cap)
        damaged("entry larger than the inflation cap");
    std::vector<uint8_t> out(size_t(job.size) + 1);
    z_stream zs {};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        damaged("inflate unavailable");
    static const uint8_t empty = 0;
    zs.next_in = const_cast<Bytef*>(stored.empty() ? &empty : stored.data());
    zs.avail_in = uInt(stored.size());
    constexpr size_t PIECE = 256 << 10;
    uLong crc = ::crc32(0L, nullptr, 0);
    int rc = Z_OK;
    size_t produced = 0;
    while (rc == Z_OK && produced < out.size()) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            inflateEnd(&zs);
            throw Failure { runtime::events::IOErrorEvent::IO_ERROR, "cancelled" };
        }
        zs.next_out = out.data() + produced;
        zs.avail_out = uInt(std::min(PIECE, out.size() - produced));
        rc = ::inflate(&zs, Z_NO_FLUSH);
        size_t piece = size_t(zs.total_out) - produced;
        crc = ::crc32(crc, out.data() + produced, uInt(piece));
        produced = zs.total_out;
    }
    inflateEnd(&zs);
    if (produced > job.size)
        damaged("entry inflates beyond its declared size");
    if (rc != Z_STREAM_END)
        damaged("entry does not inflate");
    if (produced != job.size)
        damaged("inflated size differs from the directory");
    if (uint32_t(crc) != job.crc)
        damaged("CRC-32 differs from the directory");
    out.resize(job.size);
    return out;
}

void ZipFileReader::Workers::checkStored(std::span<const uint8_t> stored, const Job& job)
{
    if (stored.size() != job.size)
        damaged("stored size differs from the directory");
    if (uint32_t(::crc32(0L, stored.data(), uInt(stored.size()))) != job.crc)
        damaged("CRC-32 differs from the directory");
}

namespace {

// A fresh buffer per entry costs page faults and zeroing comparable to inflating it, so each
// thread keeps one for the stored bytes, and a small one for the inflated pieces.
template <class Read, class Use>
auto withPacked(size_t size, Read read, Use use)
{
    constexpr size_t KEEP = 4u << 20;
    thread_local std::vector<uint8_t> buffer;
    struct Trim {
        ~Trim()
        {
            if (buffer.size() > KEEP)
                std::vector<uint8_t>().swap(buffer);
        }
    } trim;
    if (buffer.size() < size)
        buffer.resize(size);
    read(buffer.data());
    return use(std::span<const uint8_t>(buffer.data(), size));
}

// Small enough to stay in cache from inflate through the checksum to the write.
constexpr size_t PIECE = 256u << 10;

std::span<uint8_t> pieceBuffer()
{
    thread_local std::vector<uint8_t> piece(PIECE);
    return piece;
}

struct Inflater {
    z_stream zs {};
    bool ready = false;
    Inflater() { ready = inflateInit2(&zs, -MAX_WBITS) == Z_OK; }
    ~Inflater()
    {
        if (ready)
            inflateEnd(&zs);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

}

std::vector<uint8_t> ZipFileReader::Workers::make(int fd, uint64_t fileSize, const Job& job, const std::atomic<bool>* stop)
{
    if (job.method == ZipEntry::METHOD_NONE) {
        std::vector<uint8_t> bytes = readRange(fd, fileSize, job.offset, job.packed);
        checkStored(bytes, job);
        return bytes;
    }
    if (job.offset + job.packed > fileSize)
        damaged("data outside the file");
    return withPacked(
        job.packed, [&](uint8_t* into) { readInto(fd, fileSize, job.offset, into, job.packed); },
        [&](std::span<const uint8_t> stored) { return decode(stored, job, stop); });
}

void ZipFileReader::Workers::checkHead(const Job& job)
{
    if (job.method == ZipEntry::METHOD_NONE) {
        if (job.packed != job.size)
            damaged("stored size differs from the directory");
        return;
    }
    if (job.method != ZipEntry::METHOD_DEFLATE)
        throw Failure { ZipErrorEvent::ZIP_NO_SUCH_METHOD, "not support compress method : " + std::to_string(job.method) };
    if (job.size > job.cap)
        damaged("entry larger than the inflation cap");
}

// As decode and make, but the content never exists whole: each piece is summed and handed on
// while it is still in cache. Inflation is given at most one byte beyond the declared size.
void ZipFileReader::Workers::stream(int fd, uint64_t fileSize, const Job& job, const std::atomic<bool>* stop, EntryOutput* out)
{
    checkHead(job);
    if (job.offset + job.packed > fileSize)
        damaged("data outside the file");
    auto cancelled = [&] { return stop && stop->load(std::memory_order_relaxed); };
    std::span<uint8_t> piece = pieceBuffer();
    uLong crc = ::crc32(0L, nullptr, 0);
    auto emit = [&](const uint8_t* data, size_t size) {
        crc = ::crc32(crc, data, uInt(size));
        if (out && size)
            out->write({ data, size });
    };
    if (job.method == ZipEntry::METHOD_NONE) {
        for (uint64_t done = 0; done < job.packed;) {
            if (cancelled())
                throw Failure { runtime::events::IOErrorEvent::IO_ERROR, "cancelled" };
            size_t size = size_t(std::min<uint64_t>(piece.size(), job.packed - done));
            readInto(fd, fileSize, job.offset + done, piece.data(), size);
            emit(piece.data(), size);
            done += size;
        }
    } else {
        auto read = [&](uint8_t* into) { readInto(fd, fileSize, job.offset, into, job.packed); };
        withPacked(job.packed, read, [&](std::span<const uint8_t> stored) {
            Inflater inflater;
            if (!inflater.ready)
                damaged("inflate unavailable");
            z_stream& zs = inflater.zs;
            static const uint8_t empty = 0;
            zs.next_in = const_cast<Bytef*>(stored.empty() ? &empty : stored.data());
            zs.avail_in = uInt(stored.size());
            uint64_t produced = 0;
            int rc = Z_OK;
            while (rc == Z_OK) {
                if (cancelled())
                    throw Failure { runtime::events::IOErrorEvent::IO_ERROR, "cancelled" };
                size_t room = size_t(std::min<uint64_t>(piece.size(), uint64_t(job.size) + 1 - produced));
                zs.next_out = piece.data();
                zs.avail_out = uInt(room);
                rc = ::inflate(&zs, Z_NO_FLUSH);
                size_t got = room - zs.avail_out;
                produced += got;
                if (produced > job.size)
                    damaged("entry inflates beyond its declared size");
                emit(piece.data(), got);
            }
            if (rc != Z_STREAM_END)
                damaged("entry does not inflate");
            if (produced != job.size)
                damaged("inflated size differs from the directory");
            return 0;
        });
    }
    if (uint32_t(crc) != job.crc)
        damaged("CRC-32 differs from the directory");
}

runtime::Ref<ByteArray> ZipFileReader::unzip(const runtime::Ref<ZipEntry>& entry)
{
    try {
        return extract(*entry);
    } catch (const Failure& failure) {
        throw ZipError(failure.text);
    }
}

void ZipFileReader::unzipAsync(const runtime::Ref<ZipEntry>& entry)
{
    if (mClosed || mFailed)
        return;
    Pending pending { entry, nullptr };
    uint32_t method = entry->getCompressMethod();
    bool plain = !entry->isEncrypted() && (method == ZipEntry::METHOD_NONE || method == ZipEntry::METHOD_DEFLATE);
    // Encrypted entries (and ones that cannot be read) are made, and written, at their step.
    if (plain && mFd >= 0) {
        pending.job = std::make_shared<Job>(Job::of(*entry));
        if (mWriter) {
            pending.job->name = entry->getFilename();
            pending.job->directory = entry->isDirectory();
            pending.job->writeAtStep = clashes(pending.job->name, pending.job->directory);
            pending.job->streamed = !pending.job->writeAtStep;
        }
        if (!mWorkers)
            mWorkers = std::make_shared<Workers>(mFd, mFileSize, mWriter);
        mWorkers->add(pending.job);
    } else if (mWriter) {
        clashes(entry->getFilename(), entry->isDirectory());
    }
    _unzipStack.push_back(std::move(pending));
    if (!_unzipWorking)
        execUnzip(FIRST_STEP_DELAY);
}

void ZipFileReader::writeWhole(const EntryWriter& writer, const std::string& name, bool isDirectory, std::span<const uint8_t> data)
{
    auto out = writer(name, isDirectory, data.size());
    if (!out)
        return;
    out->write(data);
    out->finish();
}

namespace {

class WholeEntry final : public EntryOutput {
public:
    using Store = std::function<void(const std::string&, bool, std::span<const uint8_t>)>;
    WholeEntry(std::shared_ptr<const Store> store, std::string name, bool isDirectory)
        : mStore(std::move(store))
        , mName(std::move(name))
        , mDirectory(isDirectory)
    {
    }
    void write(std::span<const uint8_t> piece) override { mBytes.insert(mBytes.end(), piece.begin(), piece.end()); }
    void finish() override { (*mStore)(mName, mDirectory, mBytes); }

private:
    std::shared_ptr<const Store> mStore;
    std::string mName;
    bool mDirectory;
    std::vector<uint8_t> mBytes;
};

}

ZipFileReader::EntryWriter ZipFileReader::wholeEntries(std::function<void(const std::string&, bool, std::span<const uint8_t>)> store)
{
    auto shared = std::make_shared<const WholeEntry::Store>(std::move(store));
    return [shared](const std::string& name, bool isDirectory, uint64_t) { return std::make_unique<WholeEntry>(shared, name, isDirectory); };
}

bool ZipFileReader::clashes(std::string_view name, bool isDirectory)
{
    while (!name.empty() && name.back() == '/')
        name.remove_suffix(1);
    std::string path(name);
    bool clash = mWriterFiles.count(path) || (!isDirectory && mWriterFolders.count(path));
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        clash = clash || mWriterFiles.count(folder);
        mWriterFolders.insert(std::move(folder));
    }
    (isDirectory ? mWriterFolders : mWriterFiles).insert(std::move(path));
    return clash;
}

void ZipFileReader::execUnzip(double delay)
{
    if (_unzipStack.empty())
        return;
    _unzipWorking = true;
    mTimeoutId = runtime::utils::setTimeout(
        [this, token = lifetimeToken()] {
            if (token.expired())
                return;
            auto keep = selfRef();
            mTimeoutId = 0;
            unzipAsyncTimeout();
        },
        delay);
}

// A step delivers queued entries until its slice is spent: the first always, then more
// while they stay under the step's bytes and entries and, on the real clock, its time.
void ZipFileReader::unzipAsyncTimeout()
{
    auto started = std::chrono::steady_clock::now();
    bool realClock = !runtime::MainLoop::instance().manualClock();
    StepLoad load;
    bool first = true;
    while (!_unzipStack.empty()) {
        if (!first) {
            if (load.entries >= STEP_ENTRIES || load.written >= STEP_WRITTEN_ENTRIES || load.bytes >= STEP_BYTES)
                break;
            if (realClock && std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count() >= STEP_SLICE)
                break;
        }
        first = false;
        if (!deliverNext(load))
            return;
        if (mClosed)
            return;
    }
    _unzipWorking = false;
    execUnzip(NEXT_STEP_DELAY);
}

// False when the run ended on an error.
bool ZipFileReader::deliverNext(StepLoad& load)
{
    Pending next = std::move(_unzipStack.front());
    _unzipStack.pop_front();
    runtime::Ref<ByteArray> data;
    try {
        if (next.job) {
            mWorkers->finish(*next.job);
            if (next.job->failure)
                throw *next.job->failure;
            if (next.job->writeAtStep)
                writeWhole(mWriter, next.job->name, next.job->directory, next.job->data);
            data = runtime::make<ByteArray>(mWriter ? std::vector<uint8_t>() : std::move(next.job->data));
        } else {
            data = extract(*next.entry);
            if (mWriter) {
                writeWhole(mWriter, next.entry->getFilename(), next.entry->isDirectory(), data->bytes());
                data = runtime::make<ByteArray>();
            }
        }
    } catch (const Failure& failure) {
        fail(failure);
        return false;
    } catch (const runtime::Error& error) {
        fail({ runtime::events::IOErrorEvent::IO_ERROR, error.message() });
        return false;
    } catch (const std::exception& error) {
        fail({ runtime::events::IOErrorEvent::IO_ERROR, error.what() });
        return false;
    }
    // The step's bytes and entries bound what the loop itself inflates, writes or hands over;
    // an entry a worker wrote costs the step only its wait, which the step's time bounds.
    if (!next.job || next.job->writeAtStep || !mWriter) {
        load.bytes += next.entry->getUncompressSize();
        ++load.entries;
    } else {
        ++load.written;
    }
    ZipEvent event(ZipEvent::ZIP_DATA_UNCOMPRESS);
    event.setEntry(next.entry);
    event.setData(std::move(data));
    dispatchEvent(event);
    ++_unzipNum;
    return true;
}

void ZipFileReader::fail(const Failure& failure)
{
    mFailed = true;
    _unzipStack.clear();
    close();
    runtime::trace("ZipFileReader " + failure.type + " " + failure.text + " " + (_file ? _file->url() : std::string()));
    if (failure.type == runtime::events::IOErrorEvent::IO_ERROR) {
        runtime::events::IOErrorEvent event(failure.type, failure.text);
        dispatchEvent(event);
    } else {
        ZipErrorEvent event(failure.type, false, false, failure.text, 0);
        dispatchEvent(event);
    }
}

void ZipFileReader::stopWorkers()
{
    if (mWorkers)
        mWorkers->stop();
    mWorkers = nullptr;
}

void ZipFileReader::close()
{
    mClosed = true;
    _unzipStack.clear();
    stopWorkers();
    if (mTimeoutId) {
        runtime::utils::clearTimeout(mTimeoutId);
        mTimeoutId = 0;
    }
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}

}
