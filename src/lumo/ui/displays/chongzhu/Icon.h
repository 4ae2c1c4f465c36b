#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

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
    // Takes the old image away and makes the new one; null when the atlas lacks it.
    runtime::Ref<engine::display::Image> replaceImage(const std::string& icon);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _icon;
    components::layout::Handle<engine::text::TextField> _cTf;
};

}
