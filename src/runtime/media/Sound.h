#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundLoaderContext.h"
#include "runtime/media/SoundTransform.h"
#include "runtime/Forward.h"

namespace runtime::media {

struct PcmBuffer;

// An MP3 sound, streamed from a file or URL or decoded from bytes in memory. Loading raises
// "progress" as data arrives, then "complete" or "ioError"; events come from the main loop,
// never from inside load(). Playback may start while the sound still loads.
class Sound : public events::EventDispatcher {
public:
    explicit Sound(const Ref<net::URLRequest>& stream = nullptr, const Ref<SoundLoaderContext>& context = nullptr);
    ~Sound() override;

    std::string className() const override { return "runtime.media::Sound"; }

    // File paths, file:// URLs and (with the network loader) http(s) URLs. A second load
    // raises IllegalOperationError.
    void load(const Ref<net::URLRequest>& stream, const Ref<SoundLoaderContext>& context = nullptr);
    // Decodes `bytesLength` bytes from the array's position (which moves past them).
    void loadCompressedDataFromByteArray(utils::ByteArray& bytes, uint32_t bytesLength);
    // Stops loading; raises IOError when no load is in progress.
    void close();

    Ref<SoundChannel> play(double startTime = 0, int loops = 0, const Ref<SoundTransform>& transform = nullptr);

    // Milliseconds decoded so far.
    double length() const;
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }
    // Whether playback waits for more data.
    bool isBuffering() const;
    const std::string& url() const { return mUrl; }

    struct Loading;

private:
    void startFileLoad(const std::string& path);
    void startNetworkLoad(const Ref<net::URLRequest>& stream);
    void feed(const uint8_t* data, size_t size);
    void finishLoad(bool ok, const std::string& error);
    void pumpFile();
    void releaseLoader();

    std::shared_ptr<PcmBuffer> mPcm;
    std::unique_ptr<Loading> mLoading;
    std::vector<WeakRef<SoundChannel>> mChannels;
    std::string mUrl;
    double mBytesLoaded = 0;
    double mBytesTotal = 0;
    bool mLoadStarted = false;
    bool mOpen = false;
};

}
