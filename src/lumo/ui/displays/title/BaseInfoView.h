#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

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

    const components::layout::Handle<components::VQProgressBar>& expBar() const { return _expBar; }
    const components::layout::Handle<engine::text::TextField>& nameText() const { return _nameTxt; }
    const components::layout::Handle<engine::text::TextField>& levelText() const { return _levelTxt; }
    const components::layout::Handle<engine::display::Image>& vipImage() const { return _vipImage; }
    const components::layout::Handle<engine::display::Image>& expIcon() const { return _expIcon; }

private:
    static const components::layout::Row<BaseInfoView> kLayout[];
    static const components::layout::Row<BaseInfoView> kVip[];

    components::layout::Handle<components::VQProgressBar> _expBar;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<engine::text::TextField> _levelTxt;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _vipImage;
    components::layout::Handle<engine::display::Image> _expIcon;
    int32_t _vip = 0;
};

}
