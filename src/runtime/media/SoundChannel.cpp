#include "runtime/media/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/media/AudioOutput.h"
#include "runtime/media/PcmBuffer.h"

namespace runtime::media {

SoundChannel::SoundChannel(std::shared_ptr<PcmBuffer> pcm, double startTime, int loops, const Ref<SoundTransform>& transform)
    : mPcm(std::move(pcm)), mLoopsLeft(std::max(0, loops)), mVolume(transform ? transform->volume() : 1),
      mPan(transform ? transform->pan() : 0)
{
    double start = startTime > 0 ? startTime * mPcm->rate / 1000.0 : 0;
    mStartFrame = start;
    mFrame = start;
    mStalled = mPcm->loading;
}

SoundChannel::~SoundChannel() = default;

double SoundChannel::position() const { return mFrame * 1000.0 / mPcm->rate; }

Ref<SoundTransform> SoundChannel::soundTransform() const { return make<SoundTransform>(mVolume, mPan); }

void SoundChannel::setSoundTransform(const Ref<SoundTransform>& transform)
{
    mVolume = transform ? transform->volume() : 1;
    mPan = transform ? transform->pan() : 0;
}

void SoundChannel::stop()
{
    if (!mPlaying)
        return;
    mPlaying = false;
    AudioOutput::instance().remove(this);
}

bool SoundChannel::advance(double now)
{
    const double ms = std::max(0.0, now - mClock);
    mClock = now;
    const double available = static_cast<double>(mPcm->frames());
    const double rate = mPcm->rate;
    if (mStalled) {
        // Playback resumes once a buffer's worth is ready, or all of it.
        if (!mPcm->loading || available - mFrame >= mPcm->bufferTime * rate / 1000)
            mStalled = false;
        else
            return false;
    }
    mFrame += ms * rate / 1000;
    while (mFrame >= available) {
        if (mPcm->loading) {
            mFrame = std::max(mStartFrame, available);
            mStalled = true;
            return false;
        }
        if (mLoopsLeft > 0 && available > mStartFrame) {
            --mLoopsLeft;
            mFrame = mStartFrame + (mFrame - available);
            continue;
        }
        mFrame = std::max(mStartFrame, available);
        mPlaying = false;
        return true;
    }
    return false;
}

void SoundChannel::mixInto(int32_t* out, size_t count, int rate, double aheadMs) const
{
    const size_t available = mPcm->frames();
    if (available == 0)
        return;
    const double step = static_cast<double>(mPcm->rate) / rate;
    double frame = mFrame + aheadMs * mPcm->rate / 1000;
    const double pan = std::clamp(mPan, -1.0, 1.0);
    const double left = mVolume * (pan > 0 ? 1 - pan : 1);
    const double right = mVolume * (pan < 0 ? 1 + pan : 1);
    int loops = mLoopsLeft;
    const int16_t* s = mPcm->samples.data();
    for (size_t k = 0; k < count; ++k, frame += step) {
        if (frame >= static_cast<double>(available)) {
            if (loops <= 0 || mPcm->loading || available <= mStartFrame)
                return;
            --loops;
            frame = mStartFrame + (frame - available);
        }
        size_t f = static_cast<size_t>(frame);
        out[2 * k] += static_cast<int32_t>(s[2 * f] * left);
        out[2 * k + 1] += static_cast<int32_t>(s[2 * f + 1] * right);
    }
}

}
