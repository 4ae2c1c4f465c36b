#pragma once

#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace lumo::net::data::huodong {
class ConsumeHuodongQueryRes;
}

namespace lumo::ui::displays::qiyu {

class GiftsCell;

// The hub's consumption-rebate cell: the gold spent while the activity runs and a claimable
// pack per spending tier reached.
class ConsumeRebateCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::ConsumeRebateCell";
    static constexpr const char* ATLAS = "ui2_consume_debate";

    ConsumeRebateCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    static std::string timeText(int32_t remain);

    const std::vector<runtime::Ref<GiftsCell>>& tiers() const { return _list; }
    const components::layout::Handle<engine::text::TextField>& timeTf() const { return _timeTf; }
    const components::layout::Handle<engine::text::TextField>& consumeAmountTf() const { return _consumeAmountTf; }
    const components::layout::Handle<engine::display::Image>& goldIcon() const { return _goldIcon; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<ConsumeRebateCell> kLayout[];

    void updateView();

    runtime::Ref<net::data::huodong::ConsumeHuodongQueryRes> _data;
    components::layout::Handle<engine::text::TextField> _timeTf;
    components::layout::Handle<engine::text::TextField> _consumeAmountTf;
    components::layout::Handle<engine::display::Image> _goldIcon;
    components::layout::Handle<engine::display::Image> _bottomSkin;
    std::vector<runtime::Ref<GiftsCell>> _list;
};

}
