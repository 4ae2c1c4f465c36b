// First reads of a 5,000-record data table through DatTool::getDatObj, against inflating
// and AMF3-decoding the same records directly. Prints, last:
//   dat_tables: records/s=N ratio=R
// where R is the DatTool rate over the direct rate (goal: at least 0.8).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KeepHeap.h"
#include "lumo/common/dat/DatTool.h"
#include "runtime/filesystem/AtomicWrite.h"
#include "runtime/filesystem/File.h"
#include "runtime/utils/Amf3Writer.h"
#include "runtime/utils/ByteArray.h"

namespace {

// Ids run from 22010001 to 22015000. Both readers must return exactly this count, or main stops
// with an error.
constexpr int kRecords = 5000;
// Odd, so that index kRounds / 2 (7 of 0 to 14) in the sorted times is the true median.
constexpr int kRounds = 15;

// Builds a record from its index alone, mixing integers, a double, strings, a nested object and an
// array. For i = 5 the id is 22010006, aptitude 2, price 502.5 and attrs 50 to 53.
runtime::Value record(int i)
{
    runtime::Value r = runtime::Value::newObject();
    r.set("id", runtime::Value(22010001 + i));
    r.set("name", runtime::Value("装备" + std::to_string(i)));
    r.set("aptitude", runtime::Value(i % 4 + 1));
    r.set("price", runtime::Value(100.5 * i));
    r.set("desc", runtime::Value("一件用于测试的装备，编号" + std::to_string(i)));
    runtime::Value icon = runtime::Value::newObject();
    icon.set("texture", runtime::Value("icon_" + std::to_string(i)));
    r.set("icon", icon);
    runtime::Value attrs = runtime::Value::newArray();
    for (int k = 0; k < 4; ++k)
        attrs.push(runtime::Value(i * 10 + k));
    r.set("attrs", attrs);
    return r;
}

// Serialises the whole table as one AMF3 object keyed by the decimal id. Even indexes hold a
// zlib-packed ByteArray and odd ones a plain object, so half of the records need a second decode
// after the table itself is read.
std::string tableBytes()
{
    runtime::Value table = runtime::Value::newObject();
    for (int i = 0; i < kRecords; ++i) {
        if (i % 2 == 0) {
            // Each packed record gets its own writer because AMF3 back-references point into the
            // stream they were written to; sharing one would leave a record unreadable by itself.
            runtime::utils::Amf3Writer w;
            w.writeValue(record(i));
            auto packed = runtime::make<runtime::utils::ByteArray>(w.take());
            packed->compress("zlib");
            table.set(std::to_string(22010001 + i), runtime::Value(packed));
        } else {
            table.set(std::to_string(22010001 + i), record(i));
        }
    }
    runtime::utils::Amf3Writer w;
    w.writeValue(table);
    const auto& b = w.bytes();
    return std::string(b.begin(), b.end());
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Reads the file and every record the plain way: decode the table, inflate and decode the
// packed records in place.
size_t direct(const std::string& path)
{
    std::string bytes = runtime::filesystem::readWholeFile(path);
    runtime::utils::ByteArray file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    runtime::Value table = file.readObject();
    size_t n = 0;
    for (auto& [key, value] : table.asObject().entries()) {
        runtime::Value rec = value;
        // Only even-indexed records take this branch. Inflating changes the ByteArray in place,
        // which is fine because every call decodes a new table from the file.
        if (auto packed = value.as<runtime::utils::ByteArray>()) {
            packed->uncompress("zlib");
            rec = packed->readObject();
        }
        n += rec.isObject();
    }
    return n;
}

// Looks up every id once, in ascending order. These count as first reads only because main clears
// the caches before each call.
size_t throughDatTool()
{
    size_t n = 0;
    for (int i = 0; i < kRecords; ++i)
        n += lumo::common::dat::DatTool::getDatObj("ZhuangBei", runtime::Value(22010001 + i)).isObject();
    return n;
}

}

int main()
{
    keepHeap();
    // The process id keeps runs at the same time out of each other's folders.
    auto root = std::filesystem::temp_directory_path() / ("dat_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "app");
    std::filesystem::create_directories(root / "storage");
    runtime::filesystem::File::setApplicationDirectoryPath((root / "app").string());
    runtime::filesystem::File::setApplicationStorageDirectoryPath((root / "storage").string());
    const std::string path = (root / "app/vqResources/dat/ZhuangBei.dat").string();
    runtime::filesystem::writeFileAtomically(path, tableBytes());

    std::vector<double> toolTimes, directTimes;
    for (int round = 0; round < kRounds; ++round) {
        // Clearing comes before t0, so its cost stays out of the measured time.
        lumo::common::dat::DatTool::clearCaches();
        auto t0 = std::chrono::steady_clock::now();
        size_t a = throughDatTool();
        auto t1 = std::chrono::steady_clock::now();
        // Starts at t1, where the other reading ends, and its time includes reading the file.
        size_t b = direct(path);
        auto t2 = std::chrono::steady_clock::now();
        if (a != kRecords || b != kRecords) {
            std::fprintf(stderr, "dat_tables: wrong record count %zu / %zu\n", a, b);
            return 1;
        }
        toolTimes.push_back(seconds(t1 - t0));
        directTimes.push_back(seconds(t2 - t1));
    }
    std::sort(toolTimes.begin(), toolTimes.end());
    std::sort(directTimes.begin(), directTimes.end());
    double tool = toolTimes[kRounds / 2], plain = directTimes[kRounds / 2];
    // With medians of 10 ms for the tool and 9 ms direct, the rate is 500,000 records/s and the
    // ratio 0.90; above 1 means DatTool was faster.
    double rate = kRecords / tool, plainRate = kRecords / plain;
    std::printf("dat_tables: getDatObj %.2f ms, direct %.2f ms for %d records (median of %d)\n", tool * 1e3, plain * 1e3,
        kRecords, kRounds);
    std::printf("dat_tables: records/s=%.0f ratio=%.2f\n", rate, rate / plainRate);
    std::filesystem::remove_all(root);
    return 0;
}
