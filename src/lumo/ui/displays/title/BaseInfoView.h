#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"

namespace engine::display {
class Image;
}

namespace engine::text {
class TextField;
}

namespace engine::textures {
class TextureAtlas;
}

namespace lumo::ui::components {
class VQProgressBar;
}

namespace lumo::ui::displays::title {

// The player block at the left of the title bars: level badge and level, crew name, VIP
// badge and the experience bar. Built at once from the title atlas it is given (a shared
// reference it never disposes); without an atlas it stays empty.
class BaseInfoView : public engine::display::Sprite {
public:
    explicit BaseInfoView(runtime::Ref<engine::textures::TextureAtlas> atlas);

    std::string className() const override { return "lumo.ui.displays.title::BaseInfoView"; }

    virtual void setLevel(int32_t value);
    virtual void setTeamName(const std::string& value);
    virtual void setNameColor(uint32_t value);
    // VIP 0 shows no badge.
    virtual void setVip(int32_t value);
    // The bar reads current/needed; with nothing needed it is full for any experience and
    // empty for none.
    virtual void setExp(uint32_t current, uint32_t needed);
    virtual std::string getStringValue(int32_t value);
    virtual void initUI();
    void dispose() override;

    const runtime::Ref<components::VQProgressBar>& expBar() const { return _expBar; }
    const runtime::Ref<engine::text::TextField>& nameText() const { return _nameTxt; }
    const runtime::Ref<engine::text::TextField>& levelText() const { return _levelTxt; }
    const runtime::Ref<engine::display::Image>& vipImage() const { return _vipImage; }
    const runtime::Ref<engine::display::Image>& expIcon() const { return _expIcon; }

private:
    runtime::Ref<components::VQProgressBar> _expBar;
    runtime::Ref<engine::text::TextField> _nameTxt;
    runtime::Ref<engine::text::TextField> _levelTxt;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<engine::display::Image> _vipImage;
    runtime::Ref<engine::display::Image> _expIcon;
};

}
