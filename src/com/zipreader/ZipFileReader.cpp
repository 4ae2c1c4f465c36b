#include "com/zipreader/ZipFileReader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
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
#include "runtime/filesystem/FileStream.h"
#include "runtime/utils/Timing.h"

namespace com::zipreader {

using runtime::utils::ByteArray;

ZipFileReader::~ZipFileReader()
{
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

std::vector<uint8_t> ZipFileReader::readAt(uint64_t offset, size_t size)
{
    if (mFd < 0)
        throw Failure { runtime::events::IOErrorEvent::IO_ERROR, "archive is closed" };
    if (offset + size > mFileSize)
        damaged("data outside the file");
    std::vector<uint8_t> bytes(size);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::pread(mFd, bytes.data() + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw Failure { runtime::events::IOErrorEvent::IO_ERROR, n < 0 ? std::strerror(errno) : "the archive got shorter" };
        done += size_t(n);
    }
    return bytes;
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
    std::vector<uint8_t> fixed = readAt(offset, ZipHeader::LOCAL_FIXED);
    auto local = runtime::make<ZipHeader>(uint32_t(fixed[0]) | uint32_t(fixed[1]) << 8 | uint32_t(fixed[2]) << 16 | uint32_t(fixed[3]) << 24);
    if (local->_signature != ZipHeader::HEADER_LOCAL_FILE)
        damaged("bad local header signature");
    size_t variable = size_t(fixed[26] | fixed[27] << 8) + size_t(fixed[28] | fixed[29] << 8);
    if (offset + ZipHeader::LOCAL_FIXED + variable > limit)
        damaged("local header outside the file");
    std::vector<uint8_t> all = fixed;
    std::vector<uint8_t> rest = readAt(offset + ZipHeader::LOCAL_FIXED, variable);
    all.insert(all.end(), rest.begin(), rest.end());
    local->read(all.data() + 4, all.size() - 4);
    entry._headerLocal = local;
    entry._dataOffset = offset + ZipHeader::LOCAL_FIXED + variable;
    if (entry._dataOffset + central._compressSize > limit)
        damaged("entry data outside the file");
}

bool ZipFileReader::isSafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/')
        return false;
    if (name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return false;
    size_t start = 0;
    for (;;) {
        size_t end = name.find('/', start);
        bool last = end == std::string_view::npos;
        std::string_view segment = name.substr(start, last ? std::string_view::npos : end - start);
        if (segment == "..")
            return false;
        if (segment.empty() && !(last && start == name.size()))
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
    ByteArray stored(readAt(entry._dataOffset, entry.getCompressSize()));
    runtime::Ref<ByteArray> plain;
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
            plain = decryptor->decrypt(stored);
        } catch (const runtime::Error& error) {
            throw Failure { ZipErrorEvent::ZIP_PASSWORD_ERROR, error.message() };
        }
    }
    const ByteArray& data = plain ? *plain : stored;
    runtime::Ref<ByteArray> out;
    switch (entry.getCompressMethod()) {
    case ZipEntry::METHOD_NONE:
        if (data.length() != entry.getUncompressSize())
            damaged("stored size differs from the directory");
        out = plain ? plain : runtime::make<ByteArray>(std::move(stored.bytes()));
        break;
    case ZipEntry::METHOD_DEFLATE:
        out = inflateChecked(data, entry);
        break;
    default:
        throw Failure { ZipErrorEvent::ZIP_NO_SUCH_METHOD, "not support compress method : " + std::to_string(entry.getCompressMethod()) };
    }
    uint32_t crc = uint32_t(::crc32(0L, out->data(), out->length()));
    if (crc != entry._header->_crc32)
        damaged("CRC-32 differs from the directory");
    return out;
}

// Inflates into exactly the declared size plus one spare byte, so a stream that holds more
// than it declares is caught without inflating the rest.
runtime::Ref<ByteArray> ZipFileReader::inflateChecked(const ByteArray& stored, const ZipEntry& entry)
{
    uint32_t declared = entry.getUncompressSize();
    if (declared > ByteArray::maxInflatedSize())
        damaged("entry larger than the inflation cap");
    auto out = runtime::make<ByteArray>();
    auto& bytes = out->bytes();
    bytes.resize(size_t(declared) + 1);
    z_stream zs {};
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK)
        damaged("inflate unavailable");
    static const uint8_t empty = 0;
    zs.next_in = const_cast<Bytef*>(stored.length() ? stored.data() : &empty);
    zs.avail_in = stored.length();
    zs.next_out = bytes.data();
    zs.avail_out = uInt(bytes.size());
    int rc = ::inflate(&zs, Z_FINISH);
    uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (produced > declared)
        damaged("entry inflates beyond its declared size");
    if (rc != Z_STREAM_END)
        damaged("entry does not inflate");
    if (produced != declared)
        damaged("inflated size differs from the directory");
    bytes.resize(declared);
    return out;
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
    _unzipStack.push_back(entry);
    if (!_unzipWorking)
        execUnzip(FIRST_STEP_DELAY);
}

void ZipFileReader::execUnzip(double delay)
{
    if (_unzipStack.empty())
        return;
    _unzipWorking = true;
    runtime::Ref<ZipEntry> entry = _unzipStack.front();
    _unzipStack.pop_front();
    mTimeoutId = runtime::utils::setTimeout(
        [this, token = lifetimeToken(), entry] {
            if (token.expired())
                return;
            auto keep = selfRef();
            mTimeoutId = 0;
            unzipAsyncTimeout(entry);
        },
        delay);
}

void ZipFileReader::unzipAsyncTimeout(const runtime::Ref<ZipEntry>& entry)
{
    runtime::Ref<ByteArray> data;
    try {
        data = extract(*entry);
    } catch (const Failure& failure) {
        fail(failure);
        return;
    } catch (const runtime::Error& error) {
        fail({ runtime::events::IOErrorEvent::IO_ERROR, error.message() });
        return;
    }
    ZipEvent event(ZipEvent::ZIP_DATA_UNCOMPRESS);
    event.setEntry(entry);
    event.setData(std::move(data));
    dispatchEvent(event);
    _unzipWorking = false;
    ++_unzipNum;
    if (!mClosed)
        execUnzip(NEXT_STEP_DELAY);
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

void ZipFileReader::close()
{
    mClosed = true;
    _unzipStack.clear();
    if (mTimeoutId) {
        runtime::utils::clearTimeout(mTimeoutId);
        mTimeoutId = 0;
    }
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
}

}
