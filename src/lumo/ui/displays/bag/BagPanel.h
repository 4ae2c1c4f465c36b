#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::bag {

class BagItemRender;

// The item bag "0105": every owned item but crew cards and souls, one row each, gift packs
// first, then boxes, then the rest, each group by item id. Every "BagData" push re-sorts the
// stored bag; while the page shows, the pushes of one frame rebuild the list once, its scroll
// kept.
class BagPanel : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.bag::BagPanel";
    static constexpr const char* ATLAS = "ui_bag";
    static constexpr const char* CAPTION = "您拥有的除卡牌和灵魂以外的所有物品";
    using Row = components::layout::Row<BagPanel>;

    BagPanel();
    std::string className() const override { return NAME; }

    static int32_t getItemSortNum(int32_t itemid);
    static int itemSortFun(const net::data::player::ItemData& a, const net::data::player::ItemData& b);
    // Whether a row can show the item: a kind and a record, or the server's own pack.
    static bool isShown(const net::data::player::ItemData& item);

    void createBagList();
    void dispose() override;

    engine::text::TextField* title() const { return _title.get(); }
    common::layerScrollController::LayerScrollContainer* list() const { return _layerScrollContainer.get(); }
    const std::vector<runtime::Ref<BagItemRender>>& rows() const { return _rows; }
    // How many list rebuilds ran (a frame's pushes coalesce into one).
    int32_t rebuilds() const { return _rebuilds; }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct BagPanelParts;
    static const Row kLayout[];
    static const Row kList[];

    void poolLoadComplete() {}
    void onBag(const runtime::Value& data);

    int32_t _poolid = -1;
    runtime::Value _itemBagData;
    bool _rebuildQueued = false;
    int32_t _rebuilds = 0;
    std::vector<runtime::Ref<BagItemRender>> _rows;
    components::layout::Handle<engine::text::TextField> _title;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
};

}
