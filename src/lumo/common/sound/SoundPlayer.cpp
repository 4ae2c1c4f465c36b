/*
 * Plays click effects and the recruit jingle by loading whole files into byte arrays and decoding
 * them into a new sound at each play. Click effects go through a cache keyed by name, while the
 * jingle is read from disk each time. The jingle also lowers the shared music player's volume; the
 * failure branches after that point put it back, as does the handler for the end of the sound.
 */
#include "lumo/common/sound/SoundPlayer.h"

#include "lumo/common/CommonReset.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQGameSetting.h"
#include "lumo/common/mp3/MP3Player.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::common::sound {

using runtime::Listener;
using runtime::Ref;
using runtime::utils::ByteArray;

SoundPlayer& SoundPlayer::getInstance()
{
    // The constructor throws unless _CreateInternal is true, so the flag has to be up while this
    // factory runs.
    return resettableInstance(_CreateInternal, [] { return runtime::make<SoundPlayer>(); });
}

SoundPlayer::SoundPlayer()
{
    if (!_CreateInternal)
        throw runtime::Error("please use SoundPlayer.getInstance() instead!", 0);
}

Ref<ByteArray> SoundPlayer::readFile(const std::string& relative)
{
    auto file = Constants::getSafeFile(relative);
    if (!file) {
        engine::utils::StrictMode::reportMissing("sound", relative);
        return nullptr;
    }
    auto bytes = runtime::make<ByteArray>();
    runtime::filesystem::FileStream stream;
    stream.open(file, "read");
    stream.readBytes(*bytes, 0, 0);
    stream.close();
    return bytes;
}

Ref<ByteArray> SoundPlayer::getSoundBA(const std::string& name)
{
    auto it = dicNameToBa.find(name);
    if (it != dicNameToBa.end())
        return it->second;
    Ref<ByteArray> bytes = readFile("resources/sound/" + name + ".mp3");
    // A failed read is not cached, so the next play of that name tries the file again.
    if (bytes)
        dicNameToBa[name] = bytes;
    return bytes;
}

void SoundPlayer::play(const std::string& name)
{
    if (!VQGameSetting::getInstance().clickSoundOpen())
        return;
    try {
        Ref<ByteArray> bytes = getSoundBA(name);
        if (!bytes)
            return;
        // The cached array is shared by the plays of this name, so it goes back to position 0
        // first; otherwise bytesAvailable would count only what the last decode left.
        bytes->setPosition(0);
        auto sound = runtime::make<runtime::media::Sound>();
        sound->loadCompressedDataFromByteArray(*bytes, bytes->bytesAvailable());
        if (sound->length() <= 0)
            throw runtime::Error("no audio in resources/sound/" + name + ".mp3");
        sound->play(0, 0, nullptr);
    } catch (const runtime::Error& e) {
        runtime::trace("[SoundPlayer] sound " + name + " not played: " + e.what());
    }
}

void SoundPlayer::playZhaoMu(int32_t)
{
    VQGameSetting& settings = VQGameSetting::getInstance();
    if (!settings.clickSoundOpen())
        return;
    try {
        // Looked up before the music is lowered, so a missing file returns with the volume
        // untouched.
        auto file = Constants::getSafeFile("resources/mp3/zhaomu.mp3");
        if (!file) {
            engine::utils::StrictMode::reportMissing("sound", "resources/mp3/zhaomu.mp3");
            return;
        }
        // Taken from the setting, not from the player's present volume, so a second jingle does
        // not quarter it twice: 0.8 gives 0.2 both times.
        mp3::MP3Player::getInstance().setVolume(settings.bgm_volumn() * 0.25);
        Ref<ByteArray> bytes = readFile("resources/mp3/zhaomu.mp3");
        if (!bytes)
            throw runtime::IOError("resources/mp3/zhaomu.mp3 vanished");
        bytes->setPosition(0);
        auto sound = runtime::make<runtime::media::Sound>();
        sound->loadCompressedDataFromByteArray(*bytes, bytes->bytesAvailable());
        if (sound->length() <= 0)
            throw runtime::Error("no audio in resources/mp3/zhaomu.mp3");
        Ref<runtime::media::SoundChannel> channel = sound->play(0, 0, nullptr);
        if (!channel) {
            restoreMusic();
            return;
        }
        channel->addEventListener("soundComplete", Listener(this, &SoundPlayer::onZhaoMuSoundEnd));
        // Keeps the channel referenced until its completion event, after the local variables are
        // gone.
        _jingles.insert(channel);
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("[SoundPlayer] recruit jingle not played: ") + e.what());
        restoreMusic();
    }
}

void SoundPlayer::onZhaoMuSoundEnd(runtime::Object* event)
{
    if (auto* e = dynamic_cast<runtime::events::Event*>(event)) {
        if (auto* channel = dynamic_cast<runtime::media::SoundChannel*>(e->currentTarget())) {
            channel->removeEventListener("soundComplete", Listener(this, &SoundPlayer::onZhaoMuSoundEnd));
            // The event gives a raw pointer while the set holds Refs, hence the search by address.
            // Erasing may drop the last reference, so it comes after the listener is removed.
            std::erase_if(_jingles, [channel](const Ref<runtime::media::SoundChannel>& c) { return c.get() == channel; });
        }
    }
    restoreMusic();
}

void SoundPlayer::restoreMusic()
{
    // Reads the setting again, so a music volume changed during the jingle takes effect here.
    mp3::MP3Player::getInstance().setVolume(VQGameSetting::getInstance().bgm_volumn());
}

}
