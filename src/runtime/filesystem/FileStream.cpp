/*
 * Gives one stream interface over two kinds of storage: read and append streams work on an open
 * descriptor, while write and update streams work on a memory buffer. openFile() picks the
 * storage, readWith() and writeWith() hide the difference, and closeFile() writes a buffer out
 * through writeFileAtomically(). mPosition is the stream's own position, kept apart from both the
 * descriptor and the buffer. The async variants do their file work at once in the caller and post
 * just the resulting events to the main loop.
 */
#include "runtime/filesystem/FileStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/filesystem/AtomicWrite.h"

namespace runtime::filesystem {

using utils::ByteArray;

namespace {

[[noreturn]] void ioFailure(const std::string& what, const std::string& path, int err)
{
    throw IOError("Error #2038: File I/O Error. " + what + " " + path + ": " + std::strerror(err), 2038);
}

[[noreturn]] void notOpenFor(const char* use)
{
    throw IOError(std::string("Error #2029: This FileStream object does not have a stream opened for ") + use + ".", 2029);
}

std::string parentPath(const std::string& path)
{
    auto slash = path.find_last_of('/');
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}

FileStream::~FileStream()
{
    if (mFd >= 0)
        ::close(mFd);
}

void FileStream::open(const Ref<File>& file, std::string_view fileMode)
{
    if (!file)
        throw TypeError("Error #2007: Parameter file must be non-null.", 2007);
    open(*file, fileMode);
}

void FileStream::openAsync(const Ref<File>& file, std::string_view fileMode)
{
    if (!file)
        throw TypeError("Error #2007: Parameter file must be non-null.", 2007);
    openAsync(*file, fileMode);
}

void FileStream::open(const File& file, std::string_view fileMode)
{
    // Finishes the stream opened before. If it was a write or update stream, its file is replaced
    // here, before the new one is opened.
    closeFile();
    mAsync = false;
    openFile(file, fileMode);
}

void FileStream::openAsync(const File& file, std::string_view fileMode)
{
    closeFile();
    mAsync = true;
    try {
        openFile(file, fileMode);
    } catch (const IOError& e) {
        reportAsync(e);
        return;
    }
    if (mMode == Mode::Read) {
        Ref<Object> keepAlive = selfRef();
        MainLoop::instance().post(runtime::bind(this, [this, keepAlive] {
            // The stream may have been closed, or reopened in another mode, before this task runs.
            // There is then no reading stream to announce.
            if (mMode != Mode::Read)
                return;
            events::Event complete(events::Event::COMPLETE);
            dispatchEvent(complete);
        }));
    }
}

void FileStream::openFile(const File& file, std::string_view fileMode)
{
    if (file.nativePath().empty())
        throw ArgumentError("Error #2004: One of the parameters is invalid: the file has no path", 2004);
    const std::string& path = file.nativePath();
    Mode mode;
    if (fileMode == FileMode::READ)
        mode = Mode::Read;
    else if (fileMode == FileMode::WRITE)
        mode = Mode::Write;
    else if (fileMode == FileMode::APPEND)
        mode = Mode::Append;
    else if (fileMode == FileMode::UPDATE)
        mode = Mode::Update;
    else
        throw ArgumentError("Error #2008: Parameter fileMode must be one of the accepted values: " + std::string(fileMode), 2008);

    struct stat st {};
    bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        throw IOError("Error #2038: File I/O Error. " + path + " is a directory", 2038);
    if (mode == Mode::Read && !exists)
        throw IOError("Error #3003: File or directory does not exist: " + path, 3003);
    // Comes after the mode and directory checks, so a rejected call creates no folders.
    if (mode != Mode::Read)
        createDirectories(parentPath(path));

    mBuffer.clear();
    mPosition = 0;
    mSize = 0;
    if (mode == Mode::Read || mode == Mode::Append) {
        int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_APPEND | O_CREAT);
        // O_CREAT is set for append alone, and the umask trims 0666. With O_APPEND the kernel puts
        // each write at the current end of the file, even if another process has made it longer.
        mFd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        if (mFd < 0)
            ioFailure("Cannot open", path, errno);
        if (::fstat(mFd, &st) == 0)
            mSize = static_cast<uint64_t>(st.st_size);
        // Append starts out reporting the end of the file as its position.
        if (mode == Mode::Append)
            mPosition = mSize;
    } else if (mode == Mode::Update && exists) {
        // Update edits a copy of the content in memory. A missing file is no error and starts as
        // an empty buffer.
        std::string content = readWholeFile(path);
        mBuffer.writeBytes(content.data(), content.size());
        // writeBytes() moved the position to the end of the content, and it is put back to the
        // start.
        mBuffer.setPosition(0);
    }
    // Set last, so an open that throws leaves the stream in the Closed state that closeFile() gave
    // it.
    mPath = path;
    mMode = mode;
}

void FileStream::close()
{
    if (mMode == Mode::Closed)
        return;
    bool async = mAsync;
    try {
        closeFile();
    } catch (const IOError& e) {
        if (!async)
            throw;
        // The "close" event below is still posted after a failed asynchronous close, so the
        // listener gets both.
        reportAsync(e);
    }
    if (async) {
        Ref<Object> keepAlive = selfRef();
        MainLoop::instance().post(runtime::bind(this, [this, keepAlive] {
            events::Event closed(events::Event::CLOSE);
            dispatchEvent(closed);
        }));
    }
}

void FileStream::closeFile()
{
    Mode mode = mMode;
    // Marked closed before anything can throw. After a failed write, a second close() returns at
    // once and does not try again.
    mMode = Mode::Closed;
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (mode == Mode::Write || mode == Mode::Update) {
        // The content is moved out and the buffer emptied before the write, so an exception from
        // it does not leave the old bytes in the stream.
        std::string content(mBuffer.bytes().begin(), mBuffer.bytes().end());
        mBuffer.clear();
        writeFileAtomically(mPath, content);
    }
}

void FileStream::reportAsync(const Error& error)
{
    Ref<Object> keepAlive = selfRef();
    // The text and id are copied because the caught error is gone by the time the task runs.
    std::string text = error.message();
    int id = error.errorID();
    MainLoop::instance().post(runtime::bind(this, [this, keepAlive, text, id] {
        events::IOErrorEvent event(events::IOErrorEvent::IO_ERROR, text, id);
        dispatchEvent(event);
    }));
}

void FileStream::setPosition(double position)
{
    // Written as a negation so that NaN, which fails every comparison, is rejected along with
    // negative values.
    if (!(position >= 0))
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    mPosition = static_cast<uint64_t>(position);
}

uint32_t FileStream::bytesAvailable() const
{
    // Read streams use the file size taken at open, buffered ones the current buffer length.
    uint64_t size = mMode == Mode::Read ? mSize : mBuffer.length();
    if (mMode == Mode::Closed || mMode == Mode::Append || mPosition >= size)
        return 0;
    uint64_t left = size - mPosition;
    // The count saturates: with 6000000000 bytes left it reports 4294967295.
    return left > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(left);
}

void FileStream::setEndian(std::string_view endian)
{
    if (endian != utils::Endian::LITTLE && endian != utils::Endian::BIG)
        throw ArgumentError("Error #2008: Parameter endian must be one of the accepted values.", 2008);
    mLittleEndian = endian == utils::Endian::LITTLE;
}

// Reads through a ByteArray: the content being written, or a chunk of the next `count`
// bytes of the file (fewer at its end, so the ByteArray raises EOFError as it would alone).
template <class F>
auto FileStream::readWith(uint64_t count, F&& read)
{
    if (mMode == Mode::Closed || mMode == Mode::Append)
        notOpenFor("reading");
    ByteArray chunk;
    ByteArray* source = &mBuffer;
    uint32_t start = 0;
    if (mMode == Mode::Read) {
        // Asking for 16 bytes with 10 left makes a chunk of 10. The count stays within 32 bits
        // because bytesAvailable() does.
        uint64_t n = std::min<uint64_t>(count, bytesAvailable());
        chunk.setLength(static_cast<uint32_t>(n));
        size_t got = 0;
        while (got < n) {
            // pread() takes an explicit offset and leaves the descriptor's own alone, so
            // setPosition() needs no seek.
            ssize_t r = ::pread(mFd, chunk.data() + got, n - got, static_cast<off_t>(mPosition + got));
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0)
                ioFailure("Cannot read", mPath, errno);
            // The file may have shrunk since it was opened. The chunk is then cut to what arrived.
            if (r == 0)
                break;
            got += static_cast<size_t>(r);
        }
        chunk.setLength(static_cast<uint32_t>(got));
        source = &chunk;
    } else {
        // ByteArray positions are 32-bit, so a larger stream position is clamped and not wrapped
        // round.
        start = static_cast<uint32_t>(std::min<uint64_t>(mPosition, UINT32_MAX));
    }
    source->setEndian(endian());
    source->setPosition(start);
    // A void result cannot be held in a variable, hence the two branches. Both advance by what the
    // callback consumed, and if it throws, mPosition stays where it was.
    if constexpr (std::is_void_v<decltype(read(*source))>) {
        read(*source);
        mPosition += source->position() - start;
    } else {
        auto result = read(*source);
        mPosition += source->position() - start;
        return result;
    }
}

template <class F>
void FileStream::writeWith(F&& write)
{
    if (mMode == Mode::Closed || mMode == Mode::Read)
        notOpenFor("writing");
    if (mMode != Mode::Append) {
        mBuffer.setEndian(endian());
        // The buffer's position is set from mPosition each time, since setPosition() changes
        // mPosition alone.
        mBuffer.setPosition(static_cast<uint32_t>(std::min<uint64_t>(mPosition, UINT32_MAX)));
        write(mBuffer);
        mPosition = mBuffer.position();
        return;
    }
    // Append encodes the value in a scratch array first and then sends its bytes to the file.
    // setPosition() has no effect on where they land.
    ByteArray chunk;
    chunk.setEndian(endian());
    write(chunk);
    try {
        const uint8_t* p = chunk.data();
        size_t left = chunk.length();
        while (left > 0) {
            ssize_t w = ::write(mFd, p, left);
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                ioFailure("Cannot write", mPath, errno);
            // write() may accept part of the data, so the loop carries on from the first byte not
            // taken.
            p += w;
            left -= static_cast<size_t>(w);
        }
    } catch (const IOError& e) {
        if (!mAsync)
            throw;
        reportAsync(e);
    }
    mPosition += chunk.length();
}

// A template cannot be virtual, so these overrides forward to the templates above.
void FileStream::readThrough(uint64_t count, Step read) { readWith(count, read); }
void FileStream::writeThrough(Step write) { writeWith(write); }

std::string FileStream::readUTF()
{
    uint64_t start = mPosition;
    uint32_t length = readUnsignedShort();
    // Goes back so that ByteArray::readUTF() sees the length prefix again. For a length of 5, the
    // second read asks for 2 + 5 = 7 bytes. If the string is cut short and that read throws, the
    // position is back at the prefix.
    mPosition = start;
    return readWith(2ull + length, [](ByteArray& b) { return b.readUTF(); });
}

}
