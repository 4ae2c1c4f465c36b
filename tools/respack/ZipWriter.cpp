/*
 * Turns entries held in memory into the bytes of one ZIP archive. The adding methods append to a
 * shared list: file data is kept plain with its CRC taken at once, and compression waits until
 * finish(). That call empties the list, sorts it if asked, deflates on several threads, then
 * writes the local records and notes each offset for the central directory that follows. The
 * encryption helper stands apart, and its result reaches an archive only when a caller puts it in
 * an Entry.
 */
#include "ZipWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <zlib.h>

namespace respack {

namespace {

// Little-endian, as ZIP requires; bits above the low sixteen are dropped, so callers check lengths
// first.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x04034b50 goes out as 50 4B 03 04, the "PK" mark of a local header.
void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

bool isAscii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}

namespace {

// Deflates the entries that wait for it, taking indexes from `next` (shared by the threads).
void deflateEntries(std::vector<ZipWriter::Entry>& entries, std::atomic<size_t>& next)
{
    // The atomic increment hands an index to one thread only, so entries are changed without a
    // lock. With three entries the threads draw 0, 1 and 2, and any later draw ends its loop.
    for (size_t i = next++; i < entries.size(); i = next++) {
        ZipWriter::Entry& e = entries[i];
        if (!e.deflateLater)
            continue;
        std::vector<uint8_t> packed = ZipWriter::deflateRaw(e.stored);
        // Equal or larger output is discarded and the method stays 0. A single byte deflates to
        // three, so it is stored plain. The CRC and uncompressed size describe the plain data and
        // hold either way.
        if (packed.size() < e.stored.size()) {
            e.stored = std::move(packed);
            e.method = 8;
        }
        e.deflateLater = false;
    }
}

}

uint32_t ZipWriter::crc32(const std::vector<uint8_t>& data)
{
    uLong crc = ::crc32(0, nullptr, 0);
    // zlib takes uInt lengths; feed large buffers in pieces.
    size_t done = 0;
    while (done < data.size()) {
        uInt n = static_cast<uInt>(std::min<size_t>(data.size() - done, 1u << 30));
        crc = ::crc32(crc, data.data() + done, n);
        done += n;
    }
    return static_cast<uint32_t>(crc);
}

std::vector<uint8_t> ZipWriter::deflateRaw(const std::vector<uint8_t>& data, int level)
{
    z_stream z {};
    // Negative window bits make zlib leave out its own header and checksum, which method 8 data in
    // a ZIP must not have.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives the worst-case size, so one Z_FINISH call can complete the stream; any
    // result but Z_STREAM_END is therefore an error.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    size_t produced = z.total_out;
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    out.resize(produced);
    return out;
}

namespace {

// The keystream of traditional encryption: three keys updated with each plain byte.
class TraditionalCipher {
public:
    explicit TraditionalCipher(const std::string& password)
    {
        for (char c : password)
            update(static_cast<uint8_t>(c));
    }
    // The mask byte comes from the keys as earlier plain bytes left them, and only then is this
    // byte mixed in. A decrypter has to recover the byte before it can make the same update, so
    // the order matters.
    uint8_t encrypt(uint8_t plain)
    {
        uint32_t t = (mKey[2] & 0xFFFF) | 2;
        uint8_t out = plain ^ static_cast<uint8_t>((t * (t ^ 1)) >> 8);
        update(plain);
        return out;
    }

private:
    // One CRC-32 byte step without the inversions zlib's crc32() applies before and after, so that
    // function is no direct replacement.
    static uint32_t crcStep(uint32_t crc, uint8_t byte)
    {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        return crc;
    }
    // Each key feeds the next: the second takes the low byte of the new first key, the third the
    // top byte of the new second. Reordering these lines changes the keystream.
    void update(uint8_t plain)
    {
        mKey[0] = crcStep(mKey[0], plain);
        mKey[1] = (mKey[1] + (mKey[0] & 0xFF)) * 134775813u + 1;
        mKey[2] = crcStep(mKey[2], static_cast<uint8_t>(mKey[1] >> 24));
    }
    uint32_t mKey[3] { 0x12345678, 0x23456789, 0x34567890 };
};

}

std::vector<uint8_t> ZipWriter::encryptTraditional(const std::string& password, uint8_t check,
    const std::vector<uint8_t>& data)
{
    // One cipher runs through header, check byte and data, because its state carries over. The
    // result is 12 bytes longer than the input.
    TraditionalCipher cipher(password);
    // The header's first eleven bytes are arbitrary; fixed ones keep the output reproducible.
    std::string header = "0123456789A";
    std::vector<uint8_t> out;
    out.reserve(12 + data.size());
    for (char c : header)
        out.push_back(cipher.encrypt(static_cast<uint8_t>(c)));
    out.push_back(cipher.encrypt(check));
    for (uint8_t b : data)
        out.push_back(cipher.encrypt(b));
    return out;
}

void ZipWriter::add(const std::string& name, const std::vector<uint8_t>& data, Method method)
{
    // 0xFFFFFFFF in a size field is the ZIP64 marker, so the largest size accepted is one below
    // it.
    if (data.size() > 0xFFFFFFFEu)
        throw std::invalid_argument("entry too large for a ZIP without ZIP64: " + name);
    Entry e;
    e.name = name;
    e.crc32 = crc32(data);
    e.uncompressedSize = static_cast<uint32_t>(data.size());
    e.stored = data;
    e.deflateLater = method == Method::Deflated && !data.empty();
    // The upper half holds the Unix mode, here a regular file with rw-r--r--.
    e.externalAttributes = 0100644u << 16;
    addChecked(std::move(e));
}

void ZipWriter::addDirectory(const std::string& name)
{
    Entry e;
    e.name = name.empty() || name.back() != '/' ? name + "/" : name;
    // Unix directory mode rwxr-xr-x above, the MS-DOS directory bit 0x10 below.
    e.externalAttributes = (040755u << 16) | 0x10;
    addChecked(std::move(e));
}

void ZipWriter::addChecked(Entry entry)
{
    if (entry.name.empty())
        throw std::invalid_argument("bad ZIP entry name length");
    // Compares whole names, so "a" and "a/" can coexist. The scan covers all earlier entries, and
    // its cost grows with their number.
    for (const Entry& e : mEntries) {
        if (e.name == entry.name)
            throw std::invalid_argument("ZIP entry added twice: " + entry.name);
    }
    if (!isAscii(entry.name))
        entry.flags |= 0x0800;
    addRaw(std::move(entry));
}

void ZipWriter::addRaw(Entry entry)
{
    if (entry.name.size() > 0xFFFF)
        throw std::invalid_argument("bad ZIP entry name length");
    mEntries.push_back(std::move(entry));
}

std::vector<uint8_t> ZipWriter::finish()
{
    return finish(Layout {});
}

std::vector<uint8_t> ZipWriter::finish(const Layout& layout)
{
    // The list is taken before any check, so the writer is empty even when this call throws.
    std::vector<Entry> entries = std::move(mEntries);
    mEntries.clear();
    // Stable, so equal names from addRaw() keep the order they were added in.
    if (layout.sortByName)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (entries.size() > 0xFFFF)
        throw std::invalid_argument("too many ZIP entries without ZIP64");

    std::atomic<size_t> next { 0 };
    std::mutex failedLock;
    std::exception_ptr failed;
    // An exception leaving a thread would end the process, so it is kept here and rethrown by the
    // caller's thread after the joins. The lock is needed because several threads may fail; the
    // last one recorded wins.
    auto work = [&] {
        try {
            deflateEntries(entries, next);
        } catch (...) {
            std::lock_guard<std::mutex> lock(failedLock);
            failed = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too: with eight cores the limit is 3 and two threads start; with
    // one core, or an unknown count of 0, none do.
    unsigned extra = std::min(3u, std::thread::hardware_concurrency());
    for (unsigned t = 1; t < extra; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    if (failed)
        std::rethrow_exception(failed);

    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Entry& e : entries) {
        if (out.size() > 0xFFFFFFFEu)
            throw std::invalid_argument("archive too large without ZIP64");
        // Taken before the signature is written, since the directory must point at the header's
        // first byte. Offsets pair with entries by index, so the list must keep its order from
        // here on.
        offsets.push_back(static_cast<uint32_t>(out.size()));
        uint32_t compressedSize = e.compressedSize.value_or(static_cast<uint32_t>(e.stored.size()));
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, e.flags | (e.dataDescriptor ? 0x0008 : 0));
        put16(out, e.method);
        put16(out, e.dosTime);
        put16(out, e.dosDate);
        put32(out, e.dataDescriptor ? 0 : e.crc32);
        put32(out, e.dataDescriptor ? 0 : compressedSize);
        put32(out, e.dataDescriptor ? 0 : e.uncompressedSize);
        put16(out, static_cast<uint32_t>(e.name.size()));
        put16(out, static_cast<uint32_t>(e.localExtra.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.localExtra.begin(), e.localExtra.end());
        out.insert(out.end(), e.stored.begin(), e.stored.end());
        if (e.dataDescriptor) {
            put32(out, 0x08074b50);
            put32(out, e.crc32);
            put32(out, compressedSize);
            put32(out, e.uncompressedSize);
        }
    }
    uint32_t directoryStart = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        put32(out, 0x02014b50);
        put16(out, e.madeBy);
        put16(out, 20);
        put16(out, e.flags | (e.dataDescriptor ? 0x0008 : 0));
        put16(out, e.method);
        put16(out, e.dosTime);
        put16(out, e.dosDate);
        // Unlike the local header, the directory carries the real CRC and sizes even when a data
        // descriptor is used.
        put32(out, e.crc32);
        put32(out, e.compressedSize.value_or(static_cast<uint32_t>(e.stored.size())));
        put32(out, e.uncompressedSize);
        put16(out, static_cast<uint32_t>(e.name.size()));
        put16(out, 0); // extra
        put16(out, 0); // comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, e.externalAttributes);
        put32(out, e.localOffset.value_or(offsets[i]));
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryStart;
    uint16_t count = layout.totalEntries.value_or(static_cast<uint16_t>(entries.size()));
    if (layout.comment.size() > 0xFFFF)
        throw std::invalid_argument("ZIP comment too long");
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // Written twice: entries on this disk and entries in all, equal for a single-part archive.
    put16(out, count);
    put16(out, count);
    put32(out, directorySize);
    put32(out, layout.directoryOffset.value_or(directoryStart));
    put16(out, static_cast<uint32_t>(layout.comment.size()));
    out.insert(out.end(), layout.comment.begin(), layout.comment.end());
    out.insert(out.end(), layout.trailer.begin(), layout.trailer.end());
    return out;
}

}
