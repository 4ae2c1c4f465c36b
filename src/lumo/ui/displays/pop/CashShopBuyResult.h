#pragma once

#include <string>

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::pop {

// What a cash shop purchase bought and where it went; "libao" words it for a VIP gift pack.
// View goes to the bag (or, for a gem bought in the shop, the equipment page).
class CashShopBuyResult : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CashShopBuyResult";
    static constexpr const char* GEM_PLACE = "已经放入包裹，可在【装备-镶嵌-宝石升级】中查看";
    static constexpr const char* BAG_PLACE = "已经放入包裹，可在【首页-背包】中查看";

    explicit CashShopBuyResult(runtime::Value res, std::string type = {})
        : SmallPopupWindow(false), _data(std::move(res)), _itemType(std::move(type))
    {
    }
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _data; }
    const std::string& type() const { return _itemType; }
    // The message for the purchase; reads the tables and never writes into them.
    std::string message() const;
    bool boughtGem() const;

    void onView();
    void dispose() override;

    template <class T>
    using Handle = components::layout::Handle<T>;
    Handle<engine::text::TextField> _text;
    Handle<components::VQButton> _goonBtn, _viewBtn;

protected:
    void configUI() override;

private:
    static const components::layout::Row<CashShopBuyResult> kLayout[];
    runtime::Value _data;
    std::string _itemType;
};

}
