#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::baoshi {

// The inlay tab: the piece chosen before the page opened, a summary of its gems and one row
// per gem slot; empty without the equipment manager's inlay view.
class GemstoneXiangQianPanel : public engine::display::Sprite {
public:
    explicit GemstoneXiangQianPanel(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.ui.displays.baoshi::GemstoneXiangQianPanel"; }

    void initView();
    void showlist();
    // The short names of the inlaid gems, three to a line.
    std::string getBaoshiStr() const;
    void updateView(const runtime::Ref<net::data::player::EquipData>& equip);
    void dispose() override;

    const components::layout::Handle<components::VQList>& list() const { return _list; }
    const components::layout::Handle<engine::text::TextField>& summary() const { return _xiangQianInfo; }

private:
    struct Layout;
    void imgListFlatten();

    int32_t _poolid = -1;
    double _listpos = 0;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    components::layout::Handle<engine::display::Image> _bg;
    components::layout::Handle<engine::text::TextField> _xiangQianInfo;
    components::layout::Handle<components::EquipIcon> _itemIcon;
    components::layout::Handle<components::VQList> _list;
};

}
