#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/Forward.h"

namespace lumo::common::sound {

// Short sound effects, read whole on first use and decoded from memory at each play, under
// the settings' click-sound switch. An effect that cannot be read or decoded plays nothing
// and is logged: a click never throws into the button that made it.
class SoundPlayer : public runtime::events::EventDispatcher {
public:
    static constexpr const char* SOUND_BTN_CLICK = "btnclick";

    static SoundPlayer& getInstance();

    std::string className() const override { return "lumo.common.sound::SoundPlayer"; }

    void play(const std::string& name);
    // The recruit jingle, with the music at a quarter of its volume until the jingle's
    // channel completes. `kind` is not used.
    void playZhaoMu(int32_t kind = 0);
    // The cached bytes of "resources/sound/" + name + ".mp3", or null.
    runtime::Ref<runtime::utils::ByteArray> getSoundBA(const std::string& name);

    size_t jinglesPlaying() const { return _jingles.size(); }

    SoundPlayer();

private:
    void onZhaoMuSoundEnd(runtime::Object* event);
    static runtime::Ref<runtime::utils::ByteArray> readFile(const std::string& relative);
    void restoreMusic();

    std::map<std::string, runtime::Ref<runtime::utils::ByteArray>, std::less<>> dicNameToBa;
    std::set<runtime::Ref<runtime::media::SoundChannel>> _jingles;

    static inline bool _CreateInternal = false;
};

}
