/*
 * Keeps the sound and battle-display switches behind one shared instance. A stored switch is
 * loaded when its getter first needs it, and its setter writes to LocalParams just when the value
 * changes. Changes to music mute and volume are also passed to MP3Player.
 */
#include "lumo/common/VQGameSetting.h"

#include "lumo/common/CommonReset.h"
#include <memory>

#include "lumo/common/LocalParams.h"
#include "lumo/common/mp3/MP3Player.h"
#include "runtime/Errors.h"

namespace lumo::common {

VQGameSetting& VQGameSetting::getInstance()
{
    return resettableInstance(_InternalCreate, [] { return std::make_unique<VQGameSetting>(); });
}

VQGameSetting::VQGameSetting()
{
    if (!_InternalCreate)
        throw runtime::Error("please use VQGameSetting.getInstance() instead!");
}

bool VQGameSetting::read(int32_t& field, const char* key)
{
    // -1 marks a field not yet loaded, so the store is asked on first use and the number is kept.
    // A loaded value other than 1 reads as false.
    if (field == -1)
        field = LocalParams::getInstance().readInt(key);
    return field == 1;
}

void VQGameSetting::write(int32_t& field, const char* key, bool value)
{
    field = value ? 1 : 0;
    LocalParams::getInstance().writeInt(key, field, true);
}

void VQGameSetting::setBgm_volumn(double value)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= 0 && value <= 1) || value == _bgmVolumn)
        return;
    _bgmVolumn = value;
    mp3::MP3Player::getInstance().setVolume(value);
}

bool VQGameSetting::bgm_mute() { return read(_bgmMute, LocalParams::PARAM_BGM_MUTE); }

void VQGameSetting::setBgm_mute(bool value)
{
    // An unchanged value returns here, so repeating the current setting neither restarts nor stops
    // the music.
    if (value == bgm_mute())
        return;
    write(_bgmMute, LocalParams::PARAM_BGM_MUTE, value);
    if (value)
        mp3::MP3Player::getInstance().stop();
    else
        mp3::MP3Player::getInstance().play();
}

bool VQGameSetting::clickSoundOpen() { return read(_clickSoundOpen, LocalParams::PARAM_BTN_SOUND_OPEN); }

void VQGameSetting::setClickSoundOpen(bool value)
{
    if (value != clickSoundOpen())
        write(_clickSoundOpen, LocalParams::PARAM_BTN_SOUND_OPEN, value);
}

bool VQGameSetting::clickBuffOpen() { return read(_clickBuffOpen, LocalParams::PARAM_BUFF_OPEN); }

void VQGameSetting::setClickBuffOpen(bool value)
{
    if (value != clickBuffOpen())
        write(_clickBuffOpen, LocalParams::PARAM_BUFF_OPEN, value);
}

}
