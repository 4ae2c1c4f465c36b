/*
 * Sets out, as pure virtual calls, how a music track is loaded, controlled and queried.
 */
#pragma once

#include <cstdint>
#include <string>

namespace lumo::common::mp3 {

// The music player contract.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual uint32_t totalTime() = 0;
    virtual double loadedPercent() = 0;
    virtual const std::string& url() const = 0;
    virtual uint32_t playPosition() = 0;
    virtual void setPlayPosition(uint32_t ms) = 0;
    virtual uint32_t status() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // Default arguments follow the static type, so these apply to calls made through this
    // interface, whatever an override declares.
    virtual void load(const std::string& url, double bufferTime = 1000, bool checkPolicyFile = false) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
};

}
