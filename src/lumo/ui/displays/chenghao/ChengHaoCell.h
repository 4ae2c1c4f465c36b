#pragma once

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

namespace lumo::ui::displays::chenghao {

class ChengHaoInfo;

// A title badge: the empty slot of a title not held, or the title's picture in the frame of
// its rank with the level plate, and a shade over a title that has lapsed.
class ChengHaoCell : public engine::display::Sprite {
public:
    ChengHaoCell(runtime::Ref<ChengHaoInfo> data, const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "lumo.ui.displays.chenghao::ChengHaoCell"; }

    const runtime::Ref<ChengHaoInfo>& data() const { return _data; }
    void dispose() override;

    engine::display::Image* frame() const { return level_bg_down.get(); }
    engine::display::Image* emblem() const { return level_bg_up.get(); }
    engine::display::Image* picture() const { return cell.get(); }
    engine::display::Image* levelPlate() const { return _levelIcon.get(); }
    engine::display::Image* shade() const { return _mask.get(); }
    engine::text::TextField* levelText() const { return _lvTxt.get(); }

private:
    runtime::Ref<ChengHaoInfo> _data;
    runtime::Ref<engine::display::Image> level_bg_down;
    runtime::Ref<engine::display::Image> level_bg_up;
    runtime::Ref<engine::display::Image> cell;
    runtime::Ref<engine::display::Image> _levelIcon;
    runtime::Ref<engine::display::Image> _mask;
    runtime::Ref<engine::text::TextField> _lvTxt;
};

}
