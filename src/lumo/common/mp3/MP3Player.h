/*
 * Declares the single music player that other code reaches through getInstance, with the sound,
 * its channel and its volume transform kept as separate objects behind one playback interface.
 * Public calls drive loading and transport, while private handlers take the end of loading, load
 * errors and the end of a track. All of them work on the same private fields, so the url, status
 * and channel describe one track at a time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lumo/common/mp3/IAudioPlayer.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace lumo::common::mp3 {

// The one background-music player: streams "resources/mp3/" + key + ".mp3" with a
// one-second buffer, loops it, and follows the settings' mute and volume. A track that is
// missing or fails to load ends in STOP with a log line.
class MP3Player : public runtime::events::EventDispatcher, public IAudioPlayer {
public:
    // These values are the keys in the file path, so the value and not the constant's name has to
    // match the file: MP3_JIANKEDAZHAN gives "resources/mp3/battle.mp3".
    static constexpr const char* MP3_BG = "bg";
    static constexpr const char* MP3_FIGHT = "fight";
    static constexpr const char* MP3_STORY = "story";
    static constexpr const char* MP3_XUEZHAN = "xuezhan";
    static constexpr const char* MP3_XUYUAN = "xuyuan";
    static constexpr const char* MP3_JIANKEDAZHAN = "battle";
    static constexpr const char* MP3_ZHAOCAI = "huodong";
    static constexpr const char* MP3_LUOXULAIXI = "luoxulaixi";
    static constexpr const char* MP3_XIANSHIHUODONG = "xianshihuodong";

    // Ask for it at each use rather than keeping the reference, because after dispose a later call
    // returns a different player.
    static MP3Player& getInstance();
    // Stops the player and forgets it; the next getInstance makes a new one.
    static void dispose();

    std::string className() const override { return "lumo.common.mp3::MP3Player"; }

    void playMp3(const std::string& name, bool loop = true);
    uint32_t totalTime() override;
    double loadedPercent() override;
    const std::string& url() const override { return _url; }
    void setUrl(const std::string& url);
    uint32_t playPosition() override;
    void setPlayPosition(uint32_t ms) override;
    uint32_t status() const override { return _status; }
    double volume() const override;
    void setVolume(double volume) override;
    // bufferTime is in milliseconds: the default 1000 is the one-second buffer.
    void load(const std::string& url, double bufferTime = 1000, bool checkPolicyFile = false) override;
    void play() override;
    void replay();
    void pause() override;
    void stop() override;

    const std::string& mp3Name() const { return _mp3Name; }
    // The reference is to the player's own field and follows it; copy the Ref to hold on to a
    // channel that the player may replace.
    const runtime::Ref<runtime::media::SoundChannel>& channel() const { return _soundChannel; }
    const runtime::Ref<runtime::media::Sound>& sound() const { return _sound; }

    MP3Player();
    ~MP3Player() override;

private:
    void init();
    void setStatus(uint32_t s);
    void checkBuffering();
    void close();
    void doSoundLoaded();
    void doSoundLoadProgress() {}
    void doSoundLoadError();
    void doPlayComplete();
    void startChannel(double position);
    void dropChannel();
    void clearBufferingCheck();

    runtime::Ref<runtime::media::Sound> _sound;
    runtime::Ref<runtime::media::SoundChannel> _soundChannel;
    runtime::Ref<runtime::media::SoundTransform> _soundTransform;
    std::string _url;
    uint32_t _status = 0;
    uint32_t _lastStatus = 0;
    uint32_t _checkBufferingIntervalId = 0;
    std::string _mp3Name;
    bool _mp3NameSet = false;
    bool _loop = false;

    static inline bool _CreateInternal = false;
};

}
