#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Errors.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileMode.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/ByteArrayStream.h"

namespace runtime::filesystem {

// Reads and writes a file with the reads and writes of ByteArray.
//
// "read" reads from the file as positioned. "write" and "update" collect the new content and
// replace the file atomically on close() (missing parent folders are created), so a crash
// before close() or during it leaves the old content; a write stream dropped without
// close() changes nothing. "append" adds every write to the end of the file at once.
// Operating past the end raises EOFError; failures raise IOError.
//
// openAsync() reports failures as "ioError" events instead of raising them, dispatches
// "complete" once a read stream is ready, and "close" after close(); all on later loop
// iterations.
class FileStream final : public events::EventDispatcher, public utils::ByteArrayStream {
public:
    FileStream() = default;
    ~FileStream() override;

    std::string className() const override { return "runtime.filesystem::FileStream"; }

    void open(const File& file, std::string_view fileMode);
    void open(const Ref<File>& file, std::string_view fileMode);
    void openAsync(const File& file, std::string_view fileMode);
    void openAsync(const Ref<File>& file, std::string_view fileMode);
    void close();

    double position() const { return static_cast<double>(mPosition); }
    void setPosition(double position);
    uint32_t bytesAvailable() const override;
    std::string endian() const override { return mLittleEndian ? utils::Endian::LITTLE : utils::Endian::BIG; }
    void setEndian(std::string_view endian) override;

    // Reads the length first, so that only the string comes from the file.
    std::string readUTF() override;

private:
    enum class Mode { Closed, Read, Write, Append, Update };

    void openFile(const File& file, std::string_view fileMode);
    void closeFile();
    void readThrough(uint64_t count, Step read) override;
    void writeThrough(Step write) override;
    template <class F>
    auto readWith(uint64_t count, F&& read);
    template <class F>
    void writeWith(F&& write);
    void reportAsync(const Error& error);

    Mode mMode = Mode::Closed;
    bool mAsync = false;
    bool mLittleEndian = false;
    int mFd = -1;
    std::string mPath;
    uint64_t mPosition = 0;
    uint64_t mSize = 0;
    // The content being written ("write", "update").
    utils::ByteArray mBuffer;
};

}
