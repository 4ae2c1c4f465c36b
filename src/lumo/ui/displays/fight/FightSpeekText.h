#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::displays::fight {

// The story fight's speech bubble: a stretched frame around one line of talk, flattened after
// every change.
class FightSpeekText : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightSpeekText";

    explicit FightSpeekText(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return NAME; }

    void setText(const std::string& value);
    std::string text() const;
    // The frame's width; 100 without a frame.
    double width() override;
    void dispose() override;

private:
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<toolkit::display::Scale9Image> _bg;
    runtime::Ref<engine::text::TextField> _txt;
};

}
