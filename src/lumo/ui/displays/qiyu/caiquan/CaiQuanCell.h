#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "lumo/ui/displays/qiyu/tanbao/EffectHolder.h"
#include "engine/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::qiyu::caiquan {

class CaiQuanItem;

// The activity hub's cell of the rock-paper-scissors stakes: the countdown to the server's
// next pairs and three stake rows, the third from VIP 4 on. A bout's outcome plays its
// animation, then opens the result window.
class CaiQuanCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu.caiquan::CaiQuanCell";
    static constexpr const char* ATLAS = "ui_caiquan";
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t VIP_ROW_LEVEL = 4;

    CaiQuanCell();
    std::string className() const override { return NAME; }

    // A bout's outcome plays at once and is never kept for a later build.
    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;
    void flatten() override {}
    void dispose() override;

    // Rows with a pair: the third only from VIP 4 on and when it is offered.
    static int32_t filledRows(const net::data::huodong::CaiQuanQueryReuslt& record, int32_t vip);
    // "hh:mm:ss" of whole seconds left; hours are not wrapped.
    static std::string countdownText(double seconds);
    // The effect of an outcome: 21 win, 22 draw, 23 loss; 0 for none.
    static int32_t effectOf(int32_t rand);

    void onResUpdate();
    const std::vector<components::layout::Handle<CaiQuanItem>>& rows() const { return items_; }
    const components::layout::Handle<engine::text::TextField>& refreshLabel() const { return refreshLabel_; }
    const tanbao::EffectHolder& effect() const { return effect_; }

protected:
    void initialize() override;
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<CaiQuanCell> kLayout[];

    void showPairs(const runtime::Ref<net::data::huodong::CaiQuanQueryReuslt>& record);
    void onResult(const runtime::Ref<net::data::huodong::CaiQuanDoResult>& record);
    void startRefresh();
    void stopRefresh();
    void updateTime();
    void openResult(bool win);

    std::vector<components::layout::Handle<CaiQuanItem>> items_;
    components::layout::Handle<engine::text::TextField> refreshLabel_;
    double lastRefreshTime_;
    uint32_t refreshHandle_ = 0;
    tanbao::EffectHolder effect_ { this };
};

}
