#pragma once

#include "runtime/Object.h"

namespace runtime::media {

// Volume (0 silent .. 1 full) and pan (-1 left .. 1 right) of a channel.
class SoundTransform : public Object {
public:
    explicit SoundTransform(double vol = 1, double panning = 0) : mVolume(vol), mPan(panning) {}

    std::string className() const override { return "runtime.media::SoundTransform"; }

    double volume() const { return mVolume; }
    void setVolume(double value) { mVolume = value; }
    double pan() const { return mPan; }
    void setPan(double value) { mPan = value; }

private:
    double mVolume;
    double mPan;
};

}
