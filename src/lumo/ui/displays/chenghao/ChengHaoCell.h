#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::chenghao {

class ChengHaoInfo;

// A title badge: the empty slot of a title not held, or the title's picture in the frame of
// its rank with the level plate, and a shade over a title that has lapsed.
class ChengHaoCell : public engine::display::Sprite {
public:
    ChengHaoCell(runtime::Ref<ChengHaoInfo> data, const runtime::Ref<engine::textures::TextureAtlas>& atlas);
    std::string className() const override { return "lumo.ui.displays.chenghao::ChengHaoCell"; }

    const runtime::Ref<ChengHaoInfo>& data() const { return _data; }

    engine::display::Image* frame() const { return level_bg_down.get(); }
    engine::display::Image* emblem() const { return level_bg_up.get(); }
    engine::display::Image* picture() const { return cell.get(); }
    engine::display::Image* levelPlate() const { return _levelIcon.get(); }
    engine::display::Image* shade() const { return _mask.get(); }
    engine::text::TextField* levelText() const { return _lvTxt.get(); }

private:
    static const components::layout::Row<ChengHaoCell> kLayout[];

    runtime::Ref<ChengHaoInfo> _data;
    components::layout::Handle<engine::display::Image> level_bg_down;
    components::layout::Handle<engine::display::Image> level_bg_up;
    components::layout::Handle<engine::display::Image> cell;
    components::layout::Handle<engine::display::Image> _levelIcon;
    components::layout::Handle<engine::display::Image> _mask;
    components::layout::Handle<engine::text::TextField> _lvTxt;
};

}
