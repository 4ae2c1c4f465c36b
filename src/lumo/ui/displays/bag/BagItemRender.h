#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/common/layerScrollController/LayerElementBase.h"
#include "lumo/ui/components/TapTracker.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::bag {

// One row of the bag: the item's icon in its frame, name, description and amount, and the
// action its kind offers (open, use, inherit, practise); boxes and keys open ten at once from
// VIP 6. Tapping a gift pack's frame previews its contents. Make rows with
// `create<BagItemRender>(atlas, {poolid, itemData})`.
class BagItemRender : public common::layerScrollController::LayerElementBase {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BagItemRender";
    static constexpr const char* LAYER_BG = "layerBg";
    static constexpr const char* LAYER_BTN = "layerBtn";
    static constexpr const char* LAYER_TEXT = "layerText";
    static constexpr const char* LAYER_ITEM = "layerItem";
    static constexpr int32_t DONGTAI_ICON = 23000031;
    static constexpr int32_t OPEN_TEN_VIP = 6;
    static constexpr int32_t OPEN_TEN_COUNT = 10;
    using Row = components::layout::Row<BagItemRender>;

    BagItemRender(runtime::Ref<engine::textures::TextureAtlas> atlas, runtime::Value data);
    std::string className() const override { return NAME; }

    const std::vector<std::string>& getLayerNames() override;
    void setLayerScrollContainer(const runtime::Ref<common::layerScrollController::LayerScrollContainer>& value) override;
    void dispose() override;

    bool isExpCard() const;
    // A server-defined gift pack: its `extra` names it. An `extra` without a name is no such
    // pack (every item record carries one, empty).
    bool isDongTaiLiBao() const;
    // What the preview lists for this item: null when the item is no gift pack or is the pack
    // that previews nothing.
    static runtime::Value previewItems(const net::data::player::ItemData& item);

    void onTouchHandler();
    void openTenTimesHandler();
    void onTouchItemHandler(engine::events::TouchEvent& event);

    const runtime::Ref<net::data::player::ItemData>& itemData() const { return _item; }
    components::VQButton* button() const { return _btn.get(); }
    components::VQButton* tenButton() const { return _btnTenTimes.get(); }
    engine::text::TextField* nameField() const { return _tfName.get(); }
    engine::text::TextField* descField() const { return _tfDesc.get(); }
    engine::text::TextField* numField() const { return _tfNum.get(); }
    engine::display::DisplayObject* frame() const { return _itemBgRed.get(); }

protected:
    void constructed() override;

private:
    friend struct BagRowParts;
    static const Row kLayout[];

    runtime::Ref<engine::textures::TextureAtlas> _atlasUiBag;
    runtime::Value _data;
    runtime::Ref<net::data::player::ItemData> _item;
    int32_t _poolid = -1;
    components::layout::Handle<engine::display::DisplayObject> _itemBgRed;
    components::layout::Handle<engine::text::TextField> _tfName;
    components::layout::Handle<engine::text::TextField> _tfDesc;
    components::layout::Handle<engine::text::TextField> _tfNum;
    components::layout::Handle<components::VQButton> _btn;
    components::layout::Handle<components::VQButton> _btnTenTimes;
    components::TapTracker _frameTap { components::TapTracker::LIST_ROW };
};

}
