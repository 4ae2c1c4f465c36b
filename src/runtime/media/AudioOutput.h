#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Object.h"

namespace runtime::media {

class SoundChannel;

// Plays the channels: the main loop's clock moves them, and when an audio device is open
// their samples are queued to it a little ahead of time. Without a device (headless, or the
// manual clock of tests) the output is silent but keeps the same time and events.
class AudioOutput {
public:
    static AudioOutput& instance();

    // Keeps the channel alive while it plays.
    void add(const Ref<SoundChannel>& channel);
    void remove(SoundChannel* channel);
    bool hasDevice() const { return mDevice != 0; }

    // The system's sound library, which the window's audio backend loads, writes every card
    // and plugin it fails to find to stderr on its own; after this call it stays silent and
    // a device that cannot open is one traced line of ours. Idempotent; a no-op where the
    // library is not installed.
    static void quietSystemSoundLibrary();
    size_t channelCount() const { return mChannels.size(); }

private:
    AudioOutput() = default;
    void poll();
    void openDevice();
    void queueAudio(double now);

    std::vector<Ref<SoundChannel>> mChannels;
    uint32_t mPoller = 0;
    uint32_t mDevice = 0;
    bool mTriedDevice = false;
    double mQueuedUntil = 0;
};

}
