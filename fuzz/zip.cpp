// ZIP archives as downloaded or packaged: find the end record, list, unpack every entry.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "com/zipreader/ZipError.h"
#include "com/zipreader/ZipFileReader.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/File.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/lumo-fuzz-zip-" + std::to_string(getpid()) + ".zip";
    runtime::setTraceSink([](std::string_view) {});
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    auto reader = runtime::make<com::zipreader::ZipFileReader>();
    reader->open(runtime::make<runtime::filesystem::File>(path));
    if (auto entries = reader->getEntries()) {
        for (auto& entry : *entries) {
            entry->getFilename();
            entry->isDirectory();
            try {
                reader->unzip(entry);
            } catch (const com::zipreader::ZipError&) {
                // A clear error is the expected answer to a damaged entry.
            }
        }
    }
    reader->close();
    // The timed run, whose entries are made ahead by the reader's workers.
    auto& loop = runtime::MainLoop::instance();
    loop.setManualClock(true);
    auto timed = runtime::make<com::zipreader::ZipFileReader>();
    timed->open(runtime::make<runtime::filesystem::File>(path));
    if (auto entries = timed->getEntries()) {
        for (auto& entry : *entries)
            timed->unzipAsync(entry);
        loop.advance(com::zipreader::ZipFileReader::FIRST_STEP_DELAY + com::zipreader::ZipFileReader::NEXT_STEP_DELAY * double(entries->size()) + 1);
    }
    timed->close();
    std::remove(path.c_str());
    return 0;
}
