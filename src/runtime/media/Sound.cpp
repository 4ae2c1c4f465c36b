/*
 * Decodes MPEG audio into a PCM buffer shared with the channels that play it, so playback can
 * begin before a file has been read to its end. A local file is read in chunks by a main-loop
 * poller, while other URLs go to a URLLoader whose bytes are decoded once they have all arrived.
 * Both routes decode through feed and end in finishLoad, which dispatches complete or ioError.
 * mOpen is true from load until finishLoad or close, and the file callbacks check it before
 * acting.
 */
#include "runtime/media/Sound.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/MainLoop.h"
#include "runtime/events/Event.h"
#include "runtime/media/AudioOutput.h"
#include "runtime/media/PcmBuffer.h"
#include "runtime/net/PercentEncoding.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/ByteArray.h"

namespace runtime::media {

namespace {

// Bytes read from a local file per loop iteration, so a long file streams in while it plays.
constexpr size_t CHUNK = 256 * 1024;

std::string streamError(const std::string& url) { return "Error #2032: Stream Error. URL: " + url; }

// A path from a "file:" URL or a plain path; empty for other schemes and malformed escapes.
std::string localPath(const std::string& url)
{
    // Drops 7 characters when two slashes follow the scheme and 5 otherwise, so one slash or three
    // both leave an absolute path. Only the URL form is percent-decoded; a plain path is returned
    // as given.
    if (url.rfind("file:", 0) == 0) {
        std::string_view rest = std::string_view(url).substr(url.rfind("file://", 0) == 0 ? 7 : 5);
        return net::percentDecode(rest).value_or(std::string());
    }
    return url.find("://") == std::string::npos ? url : std::string();
}

// An MPEG audio decoder fed with bytes as they arrive.
class Mp3Decoder {
public:
    Mp3Decoder()
    {
        // The static runs the library's setup once, before the first handle is made, however many
        // decoders follow.
        static const bool initialised = [] {
            mpg123_init();
            return true;
        }();
        (void)initialised;
        int error = 0;
        mHandle = mpg123_new(nullptr, &error);
        if (!mHandle)
            return;
        mpg123_param(mHandle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        // Clears the accepted output formats, then allows only signed 16-bit at each rate, which
        // is what append takes the bytes to be.
        mpg123_format_none(mHandle);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(mHandle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        // With a null handle feed does nothing, so a load ends with no frames and finishLoad
        // reports an error.
        if (mpg123_open_feed(mHandle) != MPG123_OK) {
            mpg123_delete(mHandle);
            mHandle = nullptr;
        }
    }

    ~Mp3Decoder()
    {
        if (mHandle)
            mpg123_delete(mHandle);
    }

    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    void feed(const uint8_t* data, size_t size, PcmBuffer& pcm)
    {
        // A failure is permanent for this decoder: later bytes are ignored, while the frames
        // decoded before it stay in the buffer.
        if (!mHandle || mFailed || size == 0)
            return;
        if (mpg123_feed(mHandle, data, size) != MPG123_OK) {
            mFailed = true;
            return;
        }
        drain(pcm);
    }

private:
    void drain(PcmBuffer& pcm)
    {
        unsigned char buffer[32768];
        // Reads until mpg123 wants more input, ends or fails; bytes delivered along with that last
        // result are still appended. A new format is announced ahead of its samples, so mChannels
        // is already right when append uses it.
        for (;;) {
            size_t done = 0;
            int result = mpg123_read(mHandle, buffer, sizeof buffer, &done);
            if (result == MPG123_NEW_FORMAT) {
                long rate = 0;
                int encoding = 0;
                mpg123_getformat(mHandle, &rate, &mChannels, &encoding);
                // A stream that changes rate midway keeps the first rate.
                if (!mHaveFormat) {
                    pcm.rate = static_cast<int>(rate);
                    mHaveFormat = true;
                }
                continue;
            }
            append(buffer, done, pcm);
            if (result == MPG123_OK)
                continue;
            if (result == MPG123_ERR)
                mFailed = true;
            return;
        }
    }

    void append(const unsigned char* bytes, size_t size, PcmBuffer& pcm) const
    {
        const int16_t* samples = reinterpret_cast<const int16_t*>(bytes);
        size_t count = size / sizeof(int16_t);
        // The buffer is always stereo, so mono samples are doubled: 5, 7 becomes 5, 5, 7, 7. In
        // stereo an odd last sample is dropped, as it would swap left and right for everything
        // after it.
        if (mChannels == 1) {
            for (size_t i = 0; i < count; ++i) {
                pcm.samples.push_back(samples[i]);
                pcm.samples.push_back(samples[i]);
            }
        } else {
            pcm.samples.insert(pcm.samples.end(), samples, samples + count - count % 2);
        }
    }

    mpg123_handle* mHandle = nullptr;
    int mChannels = 2;
    bool mHaveFormat = false;
    bool mFailed = false;
};

}

// Working state of one load. The decoder is kept here between chunks so that an MPEG frame split
// across two of them is completed by the next feed.
struct Sound::Loading {
    Mp3Decoder decoder;
    std::ifstream file;
    uint32_t poller = 0;
    Ref<net::URLLoader> loader;
};

Sound::Sound(const Ref<net::URLRequest>& stream, const Ref<SoundLoaderContext>& context)
    : mPcm(std::make_shared<PcmBuffer>())
{
    if (stream)
        load(stream, context);
}

Sound::~Sound()
{
    // The poller's callback captures a bare this, so it must be gone before the object is.
    // Channels may outlive the sound through the shared buffer, and clearing the flag tells them
    // that no more frames will come.
    if (mLoading && mLoading->poller)
        MainLoop::instance().removePoller(mLoading->poller);
    if (mPcm)
        mPcm->loading = false;
}

void Sound::load(const Ref<net::URLRequest>& stream, const Ref<SoundLoaderContext>& context)
{
    if (!stream)
        throw TypeError("Error #2007: Parameter stream must be non-null.", 2007);
    // The flag is never cleared, so one object loads one stream, even after a failure or close.
    if (mLoadStarted)
        throw IllegalOperationError("Error #2037: Functions called in incorrect sequence, or earlier call was unsuccessful.", 2037);
    mLoadStarted = true;
    mUrl = stream->url();
    mPcm->bufferTime = context ? std::max(0.0, context->bufferTime()) : 1000;
    mPcm->loading = true;
    mOpen = true;
    mLoading = std::make_unique<Loading>();
    std::string path = localPath(mUrl);
    if (!path.empty())
        startFileLoad(path);
    else
        startNetworkLoad(stream);
}

void Sound::startFileLoad(const std::string& path)
{
    mLoading->file.open(path, std::ios::binary);
    if (!mLoading->file) {
        // Posted rather than dispatched here, so that the caller can still add listeners after
        // load returns. By then close may have run, hence the test of mOpen.
        MainLoop::instance().post(runtime::bind(this, [this] {
            if (mOpen)
                finishLoad(false, streamError(mUrl));
        }));
        return;
    }
    mLoading->file.seekg(0, std::ios::end);
    mBytesTotal = static_cast<double>(mLoading->file.tellg());
    mLoading->file.seekg(0, std::ios::beg);
    mLoading->poller = MainLoop::instance().addPoller([this] { pumpFile(); });
}

void Sound::startNetworkLoad(const Ref<net::URLRequest>& stream)
{
    auto loader = make<net::URLLoader>();
    loader->setDataFormat(net::URLLoaderDataFormat::BINARY);
    loader->addEventListener(events::ProgressEvent::PROGRESS, Listener::fn(this, [this](events::ProgressEvent* e) {
        mBytesLoaded = e->bytesLoaded();
        mBytesTotal = e->bytesTotal();
        events::ProgressEvent progress(events::ProgressEvent::PROGRESS, mBytesLoaded, mBytesTotal);
        dispatchEvent(progress);
    }));
    loader->addEventListener(events::Event::COMPLETE, Listener::fn(this, [this] {
        auto bytes = mLoading->loader->data().as<utils::ByteArray>();
        // The progress listener has already set this to the bytes received, and feed adds to it;
        // without the reset they would be counted twice.
        mBytesLoaded = 0;
        if (bytes)
            feed(bytes->data(), bytes->length());
        mBytesTotal = mBytesLoaded;
        finishLoad(true, {});
    }));
    auto fail = Listener::fn(this, [this](events::ErrorEvent* e) { finishLoad(false, e ? e->text() : std::string()); });
    loader->addEventListener(events::IOErrorEvent::IO_ERROR, fail);
    loader->addEventListener(events::SecurityErrorEvent::SECURITY_ERROR, fail);
    mLoading->loader = loader;
    loader->load(*stream);
}

void Sound::pumpFile()
{
    if (!mOpen)
        return;
    std::vector<uint8_t> chunk(CHUNK);
    mLoading->file.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short, so gcount gives the size to decode. A 600 KiB file
    // takes reads of 256, 256 and 88 KiB; one of exactly 256 KiB needs a second, empty read to
    // reach the end.
    size_t got = static_cast<size_t>(mLoading->file.gcount());
    bool failed = mLoading->file.bad();
    feed(chunk.data(), got);
    if (got > 0) {
        events::ProgressEvent progress(events::ProgressEvent::PROGRESS, mBytesLoaded, mBytesTotal);
        dispatchEvent(progress);
        // A progress listener may have called close, after which neither complete nor ioError may
        // follow.
        if (!mOpen)
            return;
    }
    if (failed)
        finishLoad(false, streamError(mUrl));
    else if (mLoading->file.eof() || got == 0)
        finishLoad(true, {});
}

void Sound::feed(const uint8_t* data, size_t size)
{
    mBytesLoaded += static_cast<double>(size);
    mLoading->decoder.feed(data, size, *mPcm);
}

void Sound::finishLoad(bool ok, const std::string& error)
{
    // The state is settled before any event goes out, so a listener already finds the stream
    // closed and the buffer marked as finished.
    mOpen = false;
    mPcm->loading = false;
    if (mLoading->poller) {
        MainLoop::instance().removePoller(mLoading->poller);
        mLoading->poller = 0;
    }
    mLoading->file.close();
    releaseLoader();
    // Data without a single MPEG audio frame is reported like an unreadable stream.
    if (ok && mPcm->frames() == 0) {
        ok = false;
    }
    if (ok) {
        events::Event complete(events::Event::COMPLETE);
        dispatchEvent(complete);
    } else {
        events::IOErrorEvent ioError(events::IOErrorEvent::IO_ERROR, error.empty() ? streamError(mUrl) : error, 2032);
        dispatchEvent(ioError);
    }
}

void Sound::releaseLoader()
{
    // The loader may be dispatching the event that ended the load; it goes on a later turn.
    if (mLoading->loader)
        MainLoop::instance().post([loader = std::move(mLoading->loader)] {});
}

void Sound::loadCompressedDataFromByteArray(utils::ByteArray& bytes, uint32_t bytesLength)
{
    // Asking for 100 bytes when 60 are left takes 60, and the position moves on by what was taken.
    // The samples are appended to those already in the buffer, and the decoder lasts for this call
    // only, so no partial frame carries over to the next.
    uint32_t count = std::min(bytesLength, bytes.bytesAvailable());
    Mp3Decoder decoder;
    decoder.feed(bytes.data() + bytes.position(), count, *mPcm);
    bytes.setPosition(bytes.position() + count);
    mBytesLoaded += count;
    mBytesTotal = mBytesLoaded;
}

// Ends the load early without dispatching an event itself; frames already decoded stay in the
// buffer and can still be played.
void Sound::close()
{
    if (!mOpen)
        throw IOError("Error #2029: This URLStream object does not have a stream opened.", 2029);
    mOpen = false;
    mPcm->loading = false;
    if (mLoading && mLoading->poller) {
        MainLoop::instance().removePoller(mLoading->poller);
        mLoading->poller = 0;
    }
    if (mLoading && mLoading->loader) {
        mLoading->loader->close();
        releaseLoader();
    }
}

Ref<SoundChannel> Sound::play(double startTime, int loops, const Ref<SoundTransform>& transform)
{
    auto channel = make<SoundChannel>(mPcm, startTime, loops, transform);
    AudioOutput::instance().add(channel);
    // AudioOutput holds the strong reference while a channel plays. This list is weak and serves
    // isBuffering, so expired entries are swept out here to keep it from growing with each play.
    std::erase_if(mChannels, [](const WeakRef<SoundChannel>& c) { return c.expired(); });
    mChannels.push_back(channel);
    return channel;
}

double Sound::length() const { return mPcm->lengthMs(); }

bool Sound::isBuffering() const
{
    if (!mPcm->loading)
        return false;
    // While loading, one stalled channel is enough to count as buffering, however much is decoded.
    // Otherwise the decoded length decides: with a bufferTime of 1000, 600 ms is still buffering
    // and 1000 ms is not.
    for (const WeakRef<SoundChannel>& c : mChannels)
        if (auto channel = c.lock(); channel && channel->playing() && channel->stalled())
            return true;
    return mPcm->lengthMs() < mPcm->bufferTime;
}

}
