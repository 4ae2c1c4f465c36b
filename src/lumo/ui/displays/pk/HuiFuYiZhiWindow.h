#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pk {

// The energy meal offer: today's meals bought and the day's limit, the next one's price and
// a VIP hint; buy a meal or go to the campaign.
class HuiFuYiZhiWindow : public pop::DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pk::HuiFuYiZhiWindow";
    static constexpr const char* SPEECH = "船长，您的精力不足，不能再继续了。要不要来份海鲜饭，能恢复8点精力哦~";
    static constexpr const char* USED_UP = "本日补充精力次数已用完~";
    // The gold the buy button asks for whatever the price shown: the server charges.
    static constexpr int32_t GOLD_CHECK = 20;
    static constexpr int32_t HEAD_ROLE = 10030042;
    static constexpr int32_t MEAL_ITEM = 25010002;

    explicit HuiFuYiZhiWindow(runtime::Value res);
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    // "已喝 used 份（最多 total 份）" and the hint of the player's VIP level.
    static std::string countText(int32_t used, int32_t total, int32_t vip);
    // The n-th meal of the day's gold, n = used + 1, from the "Vip" table's "tili"; 0 when missing.
    static int32_t priceOf(int32_t used);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& lilianButton() const { return _lilianBtn; }
    const Handle<components::VQButton>& huifuButton() const { return _huifuBtn; }
    const Handle<engine::text::TextField>& countField() const { return _count; }
    const Handle<engine::text::TextField>& priceField() const { return _price; }
    // The texture pool of the head and meal pictures; -1 until the window is built.
    int32_t poolId() const { return _poolid; }

    void closeWindow() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<HuiFuYiZhiWindow>;
    static const Row kLayout[];

    void onLilian();
    void onHuifu();
    void imageComplete();

    runtime::Value _res;
    runtime::Ref<net::data::arena::BuyYiZhiRes> _data;
    int32_t _poolid = -1;
    Handle<components::RoleHeadCell> _headCell;
    Handle<components::ItemCell> _itemCell;
    Handle<engine::text::TextField> _desc;
    Handle<engine::text::TextField> _count;
    Handle<engine::text::TextField> _price;
    Handle<components::VQButton> _lilianBtn;
    Handle<components::VQButton> _huifuBtn;
};

}
