#pragma once

#include <string>

#include "lumo/ui/components/FusionPagesPanel.h"
#include "lumo/ui/components/layout/Row.h"


namespace lumo::ui::displays::team {

// The cultivation page's fusion tab: a strip of the fusion targets' heads over a paged area
// of one page per target, the strip following the page on view, and the help.
class RongHePanel : public components::FusionPagesPanel {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RongHePanel";
    using Row = components::layout::Row<RongHePanel>;
    static constexpr const char* FLOW = "选择需要进修的船员→点击进修按钮→选择被传承的船员→点击进修并确认";

    RongHePanel(runtime::Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
        runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight);
    std::string className() const override { return NAME; }

    // The "Fuse" records whose target the game configuration or the server lists, by record
    // key numerically; `poolId` goes into each.
    static runtime::Ref<toolkit::data::ListCollection> headListData(int32_t poolId);
    void initData();
    void showHelpWindow();

    double pagesHeight() const { return _tempH; }

protected:
    void initUI() override;

private:
    friend struct RongHePanelParts;
    static const Row kLayout[];
};

}
