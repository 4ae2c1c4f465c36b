#pragma once

#include <cstdint>

namespace lumo::common {

// The user's sound and battle-display settings. Music mute, click sounds and buff
// animations persist in the local parameter store; the music volume lives in memory and
// follows the application's focus. Mute and volume act on the music player at once.
class VQGameSetting {
public:
    static VQGameSetting& getInstance();

    double bgm_volumn() const { return _bgmVolumn; }
    // Ignored outside 0..1 or when unchanged.
    void setBgm_volumn(double value);
    bool bgm_mute();
    void setBgm_mute(bool value);
    void switchBGMMute() { setBgm_mute(!bgm_mute()); }
    double sound_volumn() const { return _soundVolumn; }
    void setSound_volumn(double value) { _soundVolumn = value; }
    bool sound_mute() const { return _soundMute; }
    void setSound_mute(bool value) { _soundMute = value; }
    bool clickSoundOpen();
    void setClickSoundOpen(bool value);
    void switchClickSoundOpen() { setClickSoundOpen(!clickSoundOpen()); }
    bool clickBuffOpen();
    void setClickBuffOpen(bool value);

    VQGameSetting();

private:
    static bool read(int32_t& field, const char* key);
    static void write(int32_t& field, const char* key, bool value);

    double _bgmVolumn = 1;
    int32_t _bgmMute = -1;
    double _soundVolumn = 1;
    bool _soundMute = false;
    int32_t _clickSoundOpen = -1;
    int32_t _clickBuffOpen = -1;

    static inline bool _InternalCreate = false;
};

}
