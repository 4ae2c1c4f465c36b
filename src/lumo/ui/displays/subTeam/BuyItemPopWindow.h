/*
 * Declares a pop-up that combines a shop entry, which may be missing, with the number of items
 * required. Both are fixed at construction, and the controls are reached through handles that stay
 * empty until configUI() has run. The buy and touch handlers are wired up by the rows of the
 * private Layout, and closeWindow() is overridden to release the texture pool.
 */
#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::subTeam {

// "快速购买": the activation item the next substitute position needs, with what the player
// holds, what the position asks and the shop's price; buying hands over to the quantity
// dialog. {poolid, itemData: the shop's entry} and the number needed.
class BuyItemPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.subTeam::BuyItemPopWindow";
    // Notice shown when the player's gold is below the price checked in onTrigger().
    static constexpr const char* NO_GOLD = "元宝不足！";

    BuyItemPopWindow(runtime::Value data, int32_t need);
    std::string className() const override { return NAME; }

    void onTrigger();
    void qeTouchEventHandle(engine::events::TouchEvent& event);
    void completeFun();
    void closeWindow() override;

    const runtime::Value& data() const { return _data; }
    int32_t need() const { return _xuyaoItemCnt; }
    engine::text::TextField* nameTf() const { return _tfName.get(); }
    engine::text::TextField* numTf() const { return _tfNum.get(); }
    engine::text::TextField* needTf() const { return _tfxuYao.get(); }
    engine::text::TextField* priceTf() const { return _tfPrice.get(); }
    components::VQIconLabel* yuanJia() const { return _yuanJia.get(); }
    components::VQIconLabel* teJia() const { return _teJia.get(); }
    components::VQButton* buyBtn() const { return _buyBtn.get(); }
    engine::display::Sprite* itemIcon() const { return _itemIcon.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    // Only declared here; the rows are defined in the source file, which keeps the layout headers
    // for them out of this one.
    struct Layout;
    int32_t itemId() const;
    // May be a non-object when the shop has no entry, so callers test isObject() before they read
    // fields from it.
    runtime::Value entry() const { return _data["itemData"]; }

    template <class T>
    using Handle = components::layout::Handle<T>;

    runtime::Value _data;
    // Shown in the "need" caption; it does not limit or preset the purchase in this class.
    int32_t _xuyaoItemCnt;
    // -1 means no pool is held, both before registration and after closeWindow().
    int32_t _poolid = -1;
    Handle<components::VQButton> _buyBtn;
    Handle<engine::display::Sprite> _itemIcon;
    Handle<engine::text::TextField> _tfName;
    Handle<engine::text::TextField> _tfDesc;
    Handle<engine::text::TextField> _tfNum;
    Handle<engine::text::TextField> _tfxuYao;
    // Null without a shop entry, like _yuanJia and _buyBtn.
    Handle<engine::text::TextField> _tfPrice;
    Handle<components::VQIconLabel> _yuanJia;
    // Built only for a discounted entry; configUI() takes a null here as the sign of a single
    // price.
    Handle<components::VQIconLabel> _teJia;
};

}
