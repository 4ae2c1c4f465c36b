#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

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
class VQButton;
}

// The few pieces every dialog of this package makes the same way.
namespace lumo::ui::displays::pop::parts {

using AtlasRef = runtime::Ref<engine::textures::TextureAtlas>;

// An untouchable image of the atlas region; null when the atlas or the region is missing.
runtime::Ref<engine::display::Image> image(const std::string& name, const AtlasRef& atlas, bool touchable = false);
// A button with up and down skins and, when named, an icon and its pressed icon.
runtime::Ref<components::VQButton> button(const AtlasRef& atlas, const std::string& upSkin, const std::string& downSkin,
    const std::string& icon = {}, const std::string& downIcon = {});
// A text field made the way the dialogs make theirs: "Verdana", size 12, then the font size,
// colour and boldness given.
runtime::Ref<engine::text::TextField> text(double width, double height, const std::string& content, int32_t fontSize,
    uint32_t colour, bool bold = false);
// Removes `object` from its parent with disposal and clears the reference.
template <class T>
void drop(runtime::Ref<T>& object)
{
    if (object) {
        object->removeFromParent(true);
        object = nullptr;
    }
}
// Ints the script way: NaN and infinities are 0.
int32_t toInt(double value);

}
