// Unpacking a resource archive: about 3000 deflated files, 50 MB in all, a fifth of them
// incompressible, delivered by the reader one per timer step under the manual clock and
// written into a staging copy with every check (local header, size, CRC-32, name) and the
// final exchange. Printed beside zlib's raw inflate of the same entries from memory and
// `unzip -qo` of the same archive when it is installed; then an archive of 65,535 one-byte
// entries on the real clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <zlib.h>

#include "SyntheticFiles.h"

#include "ZipWriter.h"
#include "com/zipreader/ZipEvent.h"
#include "com/zipreader/ZipFileReader.h"
#include "lumo/welcome/ResourceStaging.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/File.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock is used because wall-clock adjustments cannot make it jump during a
// measurement.
double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The finished archive together with the plain files it was made from. The contents stay in the
// order they were added, so the zlib pass can deflate the same data again, and totalBytes is the
// uncompressed size from which the rates are computed.
struct Archive {
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint8_t>> contents;
    double totalBytes = 0;
};

// 3,000 resource-like files of 8 to 27 KB.
Archive makeArchive()
{
    // The fixed seed starts every run from the same random sequence, so results of separate runs
    // can be compared.
    std::mt19937 random(7);
    respack::ZipWriter zip;
    Archive archive;
    for (int i = 0; i < 3000; ++i) {
        // The remainder is 0 to 18,999, so sizes run from 8,000 to 26,999 bytes. The mean of about
        // 17,500 over 3,000 files gives roughly 52 MB.
        size_t size = 8000 + random() % 19000;
        std::vector<uint8_t> data = syntheticFile(random, size_t(i), size);
        archive.totalBytes += double(data.size());
        zip.add("vqResources/dir" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".dat", data);
        // The move empties data, so it has to come after the size and the archive entry have been
        // taken from it.
        archive.contents.push_back(std::move(data));
    }
    archive.bytes = zip.finish();
    return archive;
}

// The final switch (sync, exchange, removal of the replaced tree), timed apart: the sync
// flushes the whole file system's dirty pages, which on a shared machine includes other
// processes' writes.
double lastSync = 0;
// Processor time of the last unpacking, all threads: steadier than the rate on a loaded machine.
double lastCpu = 0;

// User and system time of the whole process so far; callers subtract two readings. Child processes
// are not included, so the unzip tool has no figure of this kind.
double cpuSeconds()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Whole seconds and microseconds are added apart: 2 s + 600,000 us of user time and 1 s +
    // 700,000 us of system time give 3 + 1.3 = 4.3 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Returns megabytes of content per second for the unpacking alone and leaves its other two results
// in lastCpu and lastSync, which the next call overwrites. Any failure ends the program, so a
// returned rate stands for a complete run.
double unpackWithReader(const std::string& archivePath, const std::string& storage, double totalBytes, bool write = true)
{
    namespace fs = std::filesystem;
    // Clearing the previous round's tree happens before the clock starts, so it does not count
    // against the rate.
    fs::remove_all(storage);
    fs::create_directories(storage);
    auto& loop = runtime::MainLoop::instance();
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    auto staging = std::make_shared<lumo::welcome::ResourceStaging>(storage);
    staging->begin();
    auto reader = runtime::make<com::zipreader::ZipFileReader>();
    reader->open(runtime::make<runtime::filesystem::File>(archivePath));
    auto entries = reader->getEntries();
    if (!entries) {
        std::fprintf(stderr, "bench_zip_unpack: the archive does not list\n");
        std::exit(1);
    }
    // Counts down by one for each uncompress event. The listener holds a reference to this local,
    // so events must not arrive after the function has returned.
    size_t left = entries->size();
    const std::string prefix = "vqResources/";
    // As the first run does: the reader's workers write each entry before its step.
    if (write)
        reader->setEntryWriter(lumo::welcome::ResourceStaging::entryWriter(staging, prefix, ""));
    reader->addEventListener(com::zipreader::ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { --left; }));
    for (auto& entry : *entries)
        reader->unzipAsync(entry);
    // Under the manual clock, time passes only through advance(), so the step delays cost no real
    // waiting and the rate reflects work. The failure test in the loop is needed because a stopped
    // reader would never bring left to zero.
    loop.advance(com::zipreader::ZipFileReader::FIRST_STEP_DELAY);
    while (left > 0 && !reader->hasFailed())
        loop.advance(com::zipreader::ZipFileReader::NEXT_STEP_DELAY);
    reader->close();
    // Both readings are taken before the commit below, which keeps the switch out of the rate and
    // the processor time.
    double unpacked = seconds(start);
    lastCpu = cpuSeconds() - cpuStart;
    if (left > 0) {
        std::fprintf(stderr, "bench_zip_unpack: the reader stopped with %zu entries left\n", left);
        std::exit(1);
    }
    auto syncStart = Clock::now();
    // Three states: no value while the commit is running, an empty string for success, and a text
    // for an error.
    std::optional<std::string> switched;
    staging->commitAsync([&](const std::string& error) { switched = error; });
    // The callback needs the loop to turn, so time is stepped until it has run. There is no limit
    // on the number of turns.
    while (!switched)
        loop.advance(lumo::welcome::ResourceStaging::STEP_DELAY);
    lastSync = seconds(syncStart);
    if (!switched->empty()) {
        std::fprintf(stderr, "bench_zip_unpack: the switch failed: %s\n", switched->c_str());
        std::exit(1);
    }
    return totalBytes / 1e6 / unpacked;
}

// The baseline: one thread, no files and no checksum. Deflating the inputs comes before the clock
// starts, so only inflating is measured.
double inflateFromMemory(const Archive& archive)
{
    std::vector<std::vector<uint8_t>> deflated;
    for (const auto& data : archive.contents)
        deflated.push_back(respack::ZipWriter::deflateRaw(data));
    std::vector<uint8_t> out;
    auto start = Clock::now();
    double cpuStart = cpuSeconds();
    for (size_t i = 0; i < deflated.size(); ++i) {
        // The buffer is reused and grows only when an entry exceeds its capacity. The extra byte
        // keeps it non-empty even for an empty file.
        out.resize(archive.contents[i].size() + 1);
        z_stream zs {};
        // Negative window bits select raw deflate data, without the zlib header and its trailing
        // checksum.
        inflateInit2(&zs, -MAX_WBITS);
        zs.next_in = deflated[i].data();
        zs.avail_in = uInt(deflated[i].size());
        zs.next_out = out.data();
        zs.avail_out = uInt(out.size());
        // The whole input and room for the whole output are present, so a single finishing call
        // does the entry.
        inflate(&zs, Z_FINISH);
        inflateEnd(&zs);
    }
    double elapsed = seconds(start);
    lastCpu = cpuSeconds() - cpuStart;
    return archive.totalBytes / 1e6 / elapsed;
}

// The smallest entries an archive can hold, as many as it can list, unpacked into a staging
// copy on the real clock: the time a step may take, not one entry a step, sets the pace.
double tinyEntriesOnTheRealClock(const std::string& folder)
{
    namespace fs = std::filesystem;
    constexpr int kEntries = 65535;
    respack::ZipWriter zip;
    // Entries spread over 256 folders: t0 to t254 receive 256 files each and t255 receives 255,
    // which adds up to 65,535.
    for (int i = 0; i < kEntries; ++i)
        zip.add("vqResources/t" + std::to_string(i % 256) + "/" + std::to_string(i), std::vector<uint8_t> { uint8_t('a' + i % 26) });
    std::string archivePath = folder + "/tiny.zip";
    std::vector<uint8_t> bytes = zip.finish();
    FILE* f = std::fopen(archivePath.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    std::string storage = folder + "/tiny-storage";
    fs::remove_all(storage);
    fs::create_directories(storage);

    auto& loop = runtime::MainLoop::instance();
    // Timers follow real time for this measurement only; the manual clock chosen in main is put
    // back once the reader is closed.
    loop.setManualClock(false);
    auto start = Clock::now();
    auto staging = std::make_shared<lumo::welcome::ResourceStaging>(storage);
    staging->begin();
    auto reader = runtime::make<com::zipreader::ZipFileReader>();
    reader->open(runtime::make<runtime::filesystem::File>(archivePath));
    auto entries = reader->getEntries();
    size_t left = entries ? entries->size() : 0;
    reader->setEntryWriter(lumo::welcome::ResourceStaging::entryWriter(staging, "vqResources/", ""));
    reader->addEventListener(com::zipreader::ZipEvent::ZIP_DATA_UNCOMPRESS, runtime::Listener::fn([&] { --left; }));
    for (auto& entry : *entries)
        reader->unzipAsync(entry);
    // The wait ends when all entries have arrived, when the reader fails or at the time limit. A
    // failure also makes the condition true, which is why left is checked below as well as done.
    bool done = loop.runUntil([&] { return left == 0 || reader->hasFailed(); }, 900000);
    double elapsed = seconds(start);
    reader->close();
    loop.setManualClock(true);
    if (!done || left > 0) {
        std::fprintf(stderr, "bench_zip_unpack: the tiny entries did not all arrive (%zu left)\n", left);
        std::exit(1);
    }
    return elapsed;
}

// Returns 0 when the tool is missing or reports an error; main takes the maximum over its rounds,
// so a 0 never replaces a real rate. The measured time includes starting the shell and the tool.
double unzipTool(const std::string& archivePath, const std::string& target, double totalBytes)
{
    if (std::system("command -v unzip >/dev/null 2>&1") != 0)
        return 0;
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    auto start = Clock::now();
    std::string command = "unzip -qo '" + archivePath + "' -d '" + target + "'";
    if (std::system(command.c_str()) != 0)
        return 0;
    return totalBytes / 1e6 / seconds(start);
}

}

int main()
{
    runtime::setTraceSink([](std::string_view) {});
    // Needed before the first unpacking, which moves time itself with advance().
    runtime::MainLoop::instance().setManualClock(true);
    namespace fs = std::filesystem;
    // The process id keeps the folders of simultaneous runs apart.
    fs::path dir = fs::temp_directory_path() / ("lumo-bench-zip-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Archive archive = makeArchive();
    std::string archivePath = (dir / "vqResources.zip").string();
    {
        FILE* f = std::fopen(archivePath.c_str(), "wb");
        std::fwrite(archive.bytes.data(), 1, archive.bytes.size(), f);
        // Closing flushes the buffered bytes, so the reader and the tool find the complete
        // archive.
        std::fclose(f);
    }
    std::printf("archive: %zu entries, %.1f MB uncompressed, %.1f MB on disk\n", archive.contents.size(),
        archive.totalBytes / 1e6, double(archive.bytes.size()) / 1e6);

    double best = 0, bestRead = 0, bestZlib = 0, bestUnzip = 0;
    // Processor times keep their minimum, so they start at a value that the first round will
    // replace, just as the rates start at 0.
    double cpu = 1e9, cpuRead = 1e9, zlibCpu = 1e9;
    for (int round = 0; round < 5; ++round) {
        best = std::max(best, unpackWithReader(archivePath, (dir / "storage").string(), archive.totalBytes));
        // lastCpu is shared by the reader and zlib passes, so it must be read before the next one
        // starts.
        cpu = std::min(cpu, lastCpu);
        bestRead = std::max(bestRead, unpackWithReader(archivePath, (dir / "storage").string(), archive.totalBytes, false));
        cpuRead = std::min(cpuRead, lastCpu);
        bestZlib = std::max(bestZlib, inflateFromMemory(archive));
        zlibCpu = std::min(zlibCpu, lastCpu);
        if (round < 3)
            bestUnzip = std::max(bestUnzip, unzipTool(archivePath, (dir / "unzip").string(), archive.totalBytes));
    }
    std::printf("reader into staging (every check and write):    %8.1f MB/s  (%.3f s of processor time)\n", best, cpu);
    std::printf("then the switch (sync, exchange, removal):       %8.3f s on worker threads\n", lastSync);
    std::printf("reader alone (checks, no writes):                %8.1f MB/s  (%.3f s of processor time)\n", bestRead, cpuRead);
    std::printf("zlib raw inflate from memory:                    %8.1f MB/s  (%.3f s of processor time)\n", bestZlib, zlibCpu);
    std::printf("reader / zlib:                                   %8.2f (goal at least 0.9)\n", best / bestZlib);
    // Zero means that no round of the tool succeeded, and this test also keeps it from being a
    // divisor.
    if (bestUnzip > 0) {
        std::printf("unzip -qo:                                       %8.1f MB/s\n", bestUnzip);
        std::printf("reader / unzip:                                  %8.2f (goal above 1)\n", best / bestUnzip);
    } else {
        std::printf("unzip -qo: not installed\n");
    }
    double tiny = tinyEntriesOnTheRealClock(dir.string());
    // The comparison figure multiplies the entry count by the step delay in milliseconds and
    // divides by 1000; a delay of 10 ms, for example, would give about 655 s.
    std::printf("65,535 one-byte entries into staging, real clock: %8.2f s (one entry a step would spend %.0f s in steps alone)\n", tiny,
        65535 * com::zipreader::ZipFileReader::NEXT_STEP_DELAY / 1000);
    fs::remove_all(dir);
    return 0;
}
