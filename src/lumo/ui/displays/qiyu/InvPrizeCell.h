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
class InvPrizeQueryRes;
}

namespace lumo::ui::displays::qiyu {

class GiftsCell2;

// The hub's invitation cell: the player's own invitation code and the reward tiers for the
// players who entered it.
class InvPrizeCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::InvPrizeCell";
    static constexpr const char* ATLAS = "ui2_invprize_page";

    InvPrizeCell();
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    using ActivityCell::setData;

    const std::vector<runtime::Ref<GiftsCell2>>& tiers() const { return _list; }
    const components::layout::Handle<engine::text::TextField>& codeLine() const { return _consumeAmountTf; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<InvPrizeCell> kLayout[];

    void updateView();

    runtime::Ref<net::data::huodong::InvPrizeQueryRes> _data;
    components::layout::Handle<engine::display::Image> _bottomSkin;
    components::layout::Handle<engine::text::TextField> _consumeAmountTf;
    std::vector<runtime::Ref<GiftsCell2>> _list;
};

}
