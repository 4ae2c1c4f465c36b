#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::textures {
class TextureAtlas;
}
namespace lumo::net::data::player {
class TiliRecoverRes;
}

namespace lumo::ui::displays::pop {

// The player information pop-up with the stamina and energy recovery countdowns. When it
// goes, the player info manager forgets it.
class InfoPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::InfoPopWindow";
    std::string className() const override { return NAME; }

    InfoPopWindow(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Ref<net::data::player::TiliRecoverRes> res);

    void dispose() override;

    const runtime::Ref<engine::textures::TextureAtlas>& atlas() const { return _titleAtlas; }
    const runtime::Ref<net::data::player::TiliRecoverRes>& res() const { return _res; }

private:
    runtime::Ref<engine::textures::TextureAtlas> _titleAtlas;
    runtime::Ref<net::data::player::TiliRecoverRes> _res;
};

}
