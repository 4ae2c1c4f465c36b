#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::chongzhu {

// An icon of the given atlas with a number to its right.
class Icon : public engine::display::Sprite {
public:
    Icon(const std::string& icon, int32_t count, const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "lumo.ui.displays.chongzhu::Icon"; }

    // A new image on top and the number.
    void update(const std::string& icon, int32_t count);
    // A new image beneath the number, which stays.
    void setIcon(const std::string& icon);
    void setText(const std::string& text);
    void dispose() override;

    const components::layout::Handle<engine::display::Image>& image() const { return _icon; }
    const components::layout::Handle<engine::text::TextField>& countField() const { return _cTf; }

private:
    static const components::layout::Row<Icon> kLayout[];
    static const components::layout::Row<Icon> kOnTop[];
    static const components::layout::Row<Icon> kBeneath[];

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::string _iconName;
    int32_t _count = 0;
    components::layout::Handle<engine::display::Image> _icon;
    components::layout::Handle<engine::text::TextField> _cTf;
};

}
