/*
 * Plays one music track at a time, streaming it through a sound and a channel that are both
 * replaced on load. playMp3() stops the old track, finds the file and calls play(), which loads
 * when the status is STOP and otherwise starts a new channel on the sound already held. Sound
 * events and a 50 ms poll feed back into the status, and completion either stops the player or
 * sets the track going again. Pausing keeps sound and channel; stopping lets go of both.
 */
#include "lumo/common/mp3/MP3Player.h"

#include "lumo/common/CommonReset.h"
#include <cmath>

#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/common/mp3/AudioPlayerStatus.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundLoaderContext.h"
#include "runtime/media/SoundTransform.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/Timing.h"

namespace lumo::common::mp3 {

using runtime::Listener;
using runtime::Ref;

namespace {

// Holds the single instance for getInstance(), dispose() and the common reset, which is registered
// once, on the first call.
Ref<MP3Player>& slot()
{
    static Ref<MP3Player> instance;
    static const bool resettable = (registerCommonReset([] { instance = nullptr; }), true);
    (void)resettable;
    return instance;
}

}

MP3Player& MP3Player::getInstance()
{
    Ref<MP3Player>& instance = slot();
    if (!instance)
        instance = makeGuarded(_CreateInternal, [] { return runtime::make<MP3Player>(); });
    return *instance;
}

void MP3Player::dispose()
{
    if (Ref<MP3Player> instance = slot()) {
        instance->stop();
        slot() = nullptr;
    }
}

MP3Player::MP3Player()
{
    if (!_CreateInternal)
        throw runtime::Error("please use Mp3Player.getInstance() instead!", 0);
    init();
}

MP3Player::~MP3Player()
{
    clearBufferingCheck();
    if (_soundChannel)
        _soundChannel->stop();
}

void MP3Player::init()
{
    _soundTransform = runtime::make<runtime::media::SoundTransform>(1, 0);
    _soundTransform->setVolume(0.5);
}

void MP3Player::playMp3(const std::string& name, bool loop)
{
    // _mp3NameSet tells an empty name from no name yet. The name is remembered even when the file
    // is missing or music is muted, so asking for it again returns here.
    if (_mp3NameSet && name == _mp3Name)
        return;
    _mp3Name = name;
    _mp3NameSet = true;
    _loop = loop;
    // Must come before play(): it brings a playing or paused player to STOP, and only in STOP does
    // play() load the new url instead of resuming the old sound.
    stop();
    auto file = Constants::getSafeFile("resources/mp3/" + name + ".mp3");
    if (!file) {
        // Not the previous track again: the music stops and says why.
        runtime::trace("[MP3Player] music " + name + " not found");
        engine::utils::StrictMode::reportMissing("sound", "resources/mp3/" + name + ".mp3");
        _url.clear();
        setStatus(AudioPlayerStatus::STOP);
        return;
    }
    setUrl(file->url());
    VQGameSetting& settings = VQGameSetting::getInstance();
    // Muted music is not loaded, but the url is already set, so a later play() can load it.
    if (settings.bgm_mute())
        return;
    setVolume(settings.bgm_volumn());
    play();
}

void MP3Player::setUrl(const std::string& url)
{
    if (url != _url)
        _url = url;
}

uint32_t MP3Player::totalTime()
{
    if (!_sound || _sound->bytesLoaded() <= 0)
        return 0;
    // Estimates the full length from the part loaded, as if time were spread evenly over the
    // bytes: a length of 30000 with 1 MB of 4 MB loaded gives 120000.
    return static_cast<uint32_t>(std::floor(_sound->length() * _sound->bytesTotal() / _sound->bytesLoaded()));
}

double MP3Player::loadedPercent()
{
    if (!_sound || _sound->bytesTotal() < 1)
        return 0;
    return _sound->bytesLoaded() / _sound->bytesTotal();
}

uint32_t MP3Player::playPosition()
{
    return _soundChannel ? static_cast<uint32_t>(_soundChannel->position()) : 0;
}

void MP3Player::setPlayPosition(uint32_t ms)
{
    if (!_sound)
        return;
    // Moving means a new channel at ms, so a paused track starts playing again.
    dropChannel();
    startChannel(ms);
    setStatus(AudioPlayerStatus::PLAY);
}

double MP3Player::volume() const { return _soundTransform->volume(); }

void MP3Player::setVolume(double volume)
{
    _soundTransform->setVolume(volume);
    if (_soundChannel)
        _soundChannel->setSoundTransform(_soundTransform);
}

void MP3Player::startChannel(double position)
{
    _soundChannel = _sound->play(position, 0, _soundTransform);
    if (_soundChannel)
        _soundChannel->addEventListener("soundComplete", Listener(this, &MP3Player::doPlayComplete));
}

// Stops the channel and drops its completion listener; the channel keeps its position.
void MP3Player::dropChannel()
{
    if (!_soundChannel)
        return;
    _soundChannel->stop();
    // Otherwise the end of an old channel could trigger doPlayComplete() against its successor.
    _soundChannel->removeEventListener("soundComplete", Listener(this, &MP3Player::doPlayComplete));
}

void MP3Player::load(const std::string& url, double bufferTime, bool checkPolicyFile)
{
    _url = url;
    if (_soundChannel)
        _soundChannel->stop();
    if (_sound)
        close();
    _sound = runtime::make<runtime::media::Sound>();
    _sound->addEventListener("complete", Listener(this, &MP3Player::doSoundLoaded));
    _sound->addEventListener("progress", Listener(this, &MP3Player::doSoundLoadProgress));
    _sound->addEventListener("ioError", Listener(this, &MP3Player::doSoundLoadError));
    _sound->load(runtime::make<runtime::net::URLRequest>(_url),
        runtime::make<runtime::media::SoundLoaderContext>(bufferTime, checkPolicyFile));
    // A timer left from an earlier load is reused. The weak reference is tested first because the
    // callback also captures a bare this.
    if (!_checkBufferingIntervalId) {
        std::weak_ptr<runtime::Object> self = weak_from_this();
        _checkBufferingIntervalId = runtime::utils::setInterval([self, this] {
            if (!self.expired())
                checkBuffering();
        }, 50);
    }
    dropChannel();
    startChannel(0);
    if (_soundChannel)
        setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::play()
{
    if (_status == AudioPlayerStatus::STOP) {
        if (!_url.empty())
            load(_url, 1000, false);
        return;
    }
    if (!_sound)
        return;
    // The channel kept by pause() still knows its position: paused at 42000, the new one starts
    // there.
    double position = _soundChannel ? _soundChannel->position() : 0;
    dropChannel();
    startChannel(position);
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::replay()
{
    if (!_sound)
        return;
    dropChannel();
    startChannel(0);
    setStatus(AudioPlayerStatus::PLAY);
}

void MP3Player::pause()
{
    if (!_soundChannel)
        return;
    dropChannel();
    setStatus(AudioPlayerStatus::PAUSE);
}

void MP3Player::stop()
{
    if (!_soundChannel)
        return;
    dropChannel();
    _soundChannel = nullptr;
    clearBufferingCheck();
    close();
    setStatus(AudioPlayerStatus::STOP);
}

void MP3Player::clearBufferingCheck()
{
    if (_checkBufferingIntervalId) {
        runtime::utils::clearInterval(_checkBufferingIntervalId);
        _checkBufferingIntervalId = 0;
    }
}

void MP3Player::close()
{
    if (!_sound)
        return;
    try {
        _sound->close();
    } catch (const runtime::Error&) {
        // A stream that is no longer open.
    }
    _sound->removeEventListener("complete", Listener(this, &MP3Player::doSoundLoaded));
    _sound->removeEventListener("progress", Listener(this, &MP3Player::doSoundLoadProgress));
    _sound->removeEventListener("ioError", Listener(this, &MP3Player::doSoundLoadError));
    _sound = nullptr;
}

void MP3Player::setStatus(uint32_t s)
{
    // Repeats are ignored to protect _lastStatus: after PLAY then BUFFERING, further BUFFERING
    // polls leave PLAY there to return to.
    if (s != _status) {
        _lastStatus = _status;
        _status = s;
    }
}

void MP3Player::checkBuffering()
{
    if (_sound && _sound->isBuffering())
        setStatus(AudioPlayerStatus::BUFFERING);
    else if (_status == AudioPlayerStatus::BUFFERING && _lastStatus != AudioPlayerStatus::BUFFERING)
        setStatus(_lastStatus);
}

void MP3Player::doSoundLoaded()
{
    // The poll ends here, so a BUFFERING status must be undone now; no later check would do it.
    clearBufferingCheck();
    if (_status == AudioPlayerStatus::BUFFERING && _lastStatus != AudioPlayerStatus::BUFFERING)
        setStatus(_lastStatus);
}

void MP3Player::doSoundLoadError()
{
    // A damaged or unreadable track: nothing plays and the player rests in STOP.
    runtime::trace("[MP3Player] music " + _mp3Name + " could not be played: " + _url);
    // stop() would return early without a channel and leave the sound and timer behind, so each is
    // dropped here.
    if (_soundChannel) {
        dropChannel();
        _soundChannel = nullptr;
    }
    clearBufferingCheck();
    close();
    setStatus(AudioPlayerStatus::STOP);
}

void MP3Player::doPlayComplete()
{
    // Keeps the player alive until this method returns, whatever the calls below let go of.
    Ref<runtime::Object> keep = selfRef();
    if (!_loop) {
        stop();
        return;
    }
    // A channel that ends more than 2000 short of the sound's length goes on from its position:
    // 90000 of 180000 calls play(). At 179500 only 500 remain, so the track restarts from 0.
    if (_sound && _soundChannel && _sound->length() - _soundChannel->position() > 2000) {
        play();
        return;
    }
    setStatus(AudioPlayerStatus::STOP);
    replay();
}

}
