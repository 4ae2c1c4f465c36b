#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/kaorou/FeastPage.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::qiyu::kaorou {

// The feast's exchange page: coupons owned and gained today, and two offers of the training
// item for coupons. The server decides each exchange; its reply opens the result window.
class KaoRouDuiHuanPage : public FeastPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.kaorou::KaoRouDuiHuanPage";
    static constexpr const char* ATLAS = "ui2_kaorou_duihuan";
    static constexpr int32_t ITEM_ID = 25070001;
    static constexpr const char* TODAY_PREFIX = "今日获得优惠券：";

    // An offer: coupons it costs, items it gives, the request's type, the shortage notice.
    struct Offer {
        int32_t cost, count, type;
        const char* shortage;
    };
    static constexpr Offer OFFERS[] = { { 5, 10, 0, "优惠券不足5个！" }, { 50, 100, 1, "优惠券不足50个！" } };
    // The offer of a button or a result's `prizeId`: 0 the small, any other the large.
    static const Offer& offerOf(int32_t index) { return OFFERS[index == 0 ? 0 : 1]; }
    // Whether `coupons` pay for an offer; else its notice is shown and nothing is sent.
    static bool affordable(int32_t index, int32_t coupons);

    // `data`: the feast state, or its two coupon counts.
    explicit KaoRouDuiHuanPage(const runtime::Value& data);
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void okfun() {}

    void onSmall() { onbtnListener(0); }
    void onLarge() { onbtnListener(1); }
    void onbtnListener(int32_t offer);

    int32_t totalQuan() const { return _totalQuan; }
    int32_t prizeid() const { return _prizeid; }
    const components::layout::Handle<engine::text::TextField>& ownedText() const { return _ownQuanCount; }
    const components::layout::Handle<engine::text::TextField>& todayText() const { return _todaQuanCountTf; }

protected:
    void initUI() override;

private:
    static const components::layout::Row<KaoRouDuiHuanPage> kLayout[];
    static const components::layout::Row<KaoRouDuiHuanPage> kSmall[];
    static const components::layout::Row<KaoRouDuiHuanPage> kLarge[];
    friend struct DuiHuanParts;

    runtime::Ref<engine::display::DisplayObject> createCell(int32_t offer);

    int32_t _todayQuan = 0;
    int32_t _totalQuan = 0;
    int32_t _prizeid = 0;
    components::layout::Handle<engine::text::TextField> _ownQuanCount;
    components::layout::Handle<engine::text::TextField> _todaQuanCountTf;
};

}
