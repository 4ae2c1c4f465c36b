#pragma once

#include "runtime/Object.h"

namespace runtime::media {

// How a streamed sound loads: `bufferTime` is the milliseconds of sound held ready before
// playback starts or resumes.
class SoundLoaderContext : public Object {
public:
    explicit SoundLoaderContext(double bufferTime = 1000, bool checkPolicyFile = false)
        : mBufferTime(bufferTime), mCheckPolicyFile(checkPolicyFile) {}

    std::string className() const override { return "runtime.media::SoundLoaderContext"; }

    double bufferTime() const { return mBufferTime; }
    void setBufferTime(double value) { mBufferTime = value; }
    bool checkPolicyFile() const { return mCheckPolicyFile; }
    void setCheckPolicyFile(bool value) { mCheckPolicyFile = value; }

private:
    double mBufferTime;
    bool mCheckPolicyFile;
};

}
