#pragma once

#include <vector>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/qiyu/ActivityCell.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::qiyu {

class LevelPrizeElementRender;

// The hub's level-prize cell: gold, and at two levels a VIP grade, for nine player levels.
class LevelPrizeCell : public ActivityCell {
public:
    static constexpr const char* NAME = "lumo.ui.displays.qiyu::LevelPrizeCell";
    static constexpr const char* ATLAS = "ui_level_prize";
    static constexpr const char* RULE = "升级有奖励，元宝VIP。每次升级均可获赠10元宝！\n某些等级还能获赠VIP资格，领取更多元宝";

    LevelPrizeCell();
    std::string className() const override { return NAME; }

    // The vertical gap of the cell's layout for a cell area height and UI scale.
    static double gapFor(double pageHeight, double u);

    const std::vector<runtime::Ref<LevelPrizeElementRender>>& cells() const { return _cells; }
    double gap() const { return _gap; }

protected:
    void initUI() override;
    void drawData(const std::string& key, const runtime::Value& data) override;
    void releaseDisplay() override;

private:
    static const components::layout::Row<LevelPrizeCell> kLayout[];

    void createBagList();

    double _gap = NAN;
    components::layout::Handle<engine::display::Image> _titleBg;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    std::vector<runtime::Ref<LevelPrizeElementRender>> _cells;
};

}
