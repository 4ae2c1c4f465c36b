/*
 * Declares a start-up background sprite that fills itself when added to the stage, not in its
 * constructor.
 */
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "engine/Forward.h"

namespace lumo::welcome {

// The start-up background, scaled to cover the stage and centred, with the channel's logo.
class WelcomeBG : public engine::display::Sprite {
public:
    static constexpr const char* UI_LOADING_BGXML = "ui_loading_bg_xml";
    static constexpr const char* UI_LOADING_BGCTF = "ui_loading_bg_ctf";
    static constexpr const char* UI_LOGOXML = "ui_logo_xml";
    static constexpr const char* UI_LOGOCTF = "ui_logo_ctf";

    WelcomeBG();
    std::string className() const override { return "lumo.welcome::WelcomeBG"; }

    // Each call adds another background and logo; the stage listener calls it once.
    void initUI();
    static runtime::Ref<engine::display::Image> getImage(const std::string& name, engine::textures::TextureAtlas& atlas, bool touchable = false);
    void dispose() override;

    // Texture name used when the channel's logo type is below 1 or its logo is not in the atlas.
    std::string defaultLogoName;

private:
    void onAddToStage();
    runtime::Ref<engine::display::DisplayObject> _border;
};

}
