#pragma once

#include <array>
#include <string>

#include "lumo/ui/components/FusionPagesPanel.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::skill::xiulian {

// The skill bag's training tab: a strip of the products of the skill and engraving fusion
// recipes over a paged area of one page per recipe, kept on the same recipe.
class SkillXiuLianPanel : public components::FusionPagesPanel {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill.xiulian::SkillXiuLianPanel";
    using Row = components::layout::Row<SkillXiuLianPanel>;

    // The six rules of the help window, in order.
    static const std::array<const char*, 6> HELP_ITEMS;

    SkillXiuLianPanel(runtime::Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
        runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight);
    std::string className() const override { return NAME; }

    void initData(int32_t index);
    // The recipes whose product is a skill or an engraving, by recipe id.
    runtime::Ref<toolkit::data::ListCollection> getHeadListData();
    // Rebuilds the page on view from fresh data (after a fusion).
    void refresh();
    void list_scrollHandler(int32_t index) override;
    void showHelpWindow();
    void dispose() override;

    static std::string helpText();

    int32_t recordIndex() const { return _recordIndex; }

protected:
    void initUI() override;

private:
    friend struct XiuLianPanelParts;
    static const Row kLayout[];

    runtime::Ref<data::RoleDataManger> _handler;
    int32_t _recordIndex = 0;
    components::layout::Handle<engine::text::TextField> _descTf;
};

}
