/*
 * Ties the consumption record and the GiftsCell tier to the shared TierClaimCell template, adding
 * a key filter, a layout and the painting of the page.
 */
#pragma once

#include "lumo/net/data/huodong/ConsumeHuodongQueryRes.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/GiftsCell.h"
#include "lumo/ui/displays/qiyu/TierClaimCell.h"

namespace lumo::ui::displays::qiyu {

// The hub's consumption-rebate cell: the gold spent while the activity runs and a claimable
// pack per spending tier reached.
class ConsumeRebateCell : public TierClaimCell<net::data::huodong::ConsumeHuodongQueryRes, GiftsCell> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ConsumeRebateCell";
    static constexpr const char* ATLAS = "ui2_consume_debate";

    ConsumeRebateCell();
    std::string className() const override { return NAME; }

    // Data under a foreign key, or a query that is not the expected record, is dropped without
    // touching the page.
    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    static std::string timeText(int32_t remain);

    const components::layout::Handle<engine::text::TextField>& timeTf() const { return _timeTf; }
    // The handle behind this getter is inherited, unlike those of the time text and the icon.
    const components::layout::Handle<engine::text::TextField>& consumeAmountTf() const { return _consumeAmountTf; }
    const components::layout::Handle<engine::display::Image>& goldIcon() const { return _goldIcon; }

protected:
    void initUI() override;
    // Does nothing until there is both a record and a built page.
    void updateView() override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<ConsumeRebateCell> kLayout[];

    // Cleared by releaseDisplay, so a caller must be ready for null.
    components::layout::Handle<engine::text::TextField> _timeTf;
    components::layout::Handle<engine::display::Image> _goldIcon;
};

}
