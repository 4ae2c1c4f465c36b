#pragma once

#include <memory>

#include "runtime/events/EventDispatcher.h"
#include "runtime/media/SoundTransform.h"

namespace runtime::media {

struct PcmBuffer;

// One playback of a sound. Its position follows the main loop's clock, whether or not an
// audio device is present; it raises "soundComplete" when the last loop ends.
class SoundChannel : public events::EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(std::shared_ptr<PcmBuffer> pcm, double startTime, int loops, const Ref<SoundTransform>& transform);
    ~SoundChannel() override;

    std::string className() const override { return "runtime.media::SoundChannel"; }

    // Milliseconds into the sound; kept after stop() or the end.
    double position() const;
    // A copy; changes take effect when set again.
    Ref<SoundTransform> soundTransform() const;
    void setSoundTransform(const Ref<SoundTransform>& transform);
    double leftPeak() const { return 0; }
    double rightPeak() const { return 0; }
    void stop();

    // Internal, from the audio output.
    bool playing() const { return mPlaying; }
    bool stalled() const { return mStalled; }
    void startClock(double now) { mClock = now; }
    // Moves the position to the clock time `now`; returns true when the playback ended.
    bool advance(double now);
    // Adds `count` stereo frames at `rate`, starting `aheadMs` after the current position.
    void mixInto(int32_t* out, size_t count, int rate, double aheadMs) const;

private:
    std::shared_ptr<PcmBuffer> mPcm;
    double mStartFrame;
    double mFrame;
    int mLoopsLeft;
    double mVolume;
    double mPan;
    bool mPlaying = true;
    bool mStalled = false;
    double mClock = 0;
};

}
