#pragma once

#include <vector>

#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/skill/SkillChoicePage.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

// One candidate of the comprehension materials: the skill's icon (a tap opens its details),
// name, grade, level, attribute, worth, who has it equipped, and its tick box.
class SkillThinkSelectElementRender : public components::VQLayerElementRender {
public:
    SkillThinkSelectElementRender(runtime::Ref<engine::textures::TextureAtlas> rowAtlas, runtime::Value row);
    std::string className() const override { return "lumo.ui.displays.skill::SkillThinkSelectElementRender"; }

    bool selected() const { return _selected; }
    void setSelected(bool value);
    components::LeafCheckBox* check() const { return _check.get(); }
    // The level mark's top and the panel's, in the row's space.
    double levelTop() const { return _levelY; }
    double panelTop() const { return _panelTop; }
    engine::display::DisplayObject* cell() const { return _cell.get(); }

protected:
    void initUI() override;
    void onTouch(engine::events::TouchEvent& event) override;

private:
    static const components::layout::Row<SkillThinkSelectElementRender> kBack[];
    static const components::layout::Row<SkillThinkSelectElementRender> kCheck[];

    bool _selected = false;
    // Where the equipped note stands, which the tick box follows.
    bool _equipped = false;
    double _noteY = 0;
    double _levelY = 0;
    double _panelTop = 0;
    components::layout::Handle<components::LeafCheckBox> _check;
    runtime::Ref<engine::display::DisplayObject> _cell;
};

// The choice of up to five skills to consume in a comprehension: the bag's other skills,
// filtered and paged by 50, each with a tick box; OK hands the ticked rows back.
class SkillThinkSelectPage : public SkillChoicePage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillThinkSelectPage";
    using Row = components::layout::Row<SkillThinkSelectPage>;
    static constexpr size_t PAGE_ROWS = 50;
    static constexpr int32_t MOST = 5;
    static constexpr const char* DESC = "选择的数量越多，使用同种技能\r升级越容易成功，当前选择数量：";

    SkillThinkSelectPage();
    std::string className() const override { return NAME; }
    void dispose() override;

    // A row's tick box was tapped: ticks or unticks it, up to five ticked rows.
    void toggle(SkillThinkSelectElementRender& row);
    void refreshCountTxt();
    void showPage(int32_t page) override;
    int32_t selectCount() const { return _selectCount; }

    const std::vector<runtime::Ref<SkillThinkSelectElementRender>>& cells() const { return _cells; }
    engine::text::TextField* countText() const { return _countTxt.get(); }
    common::layerScrollController::LayerScrollContainer* list() const { return _layerScrollContainer.get(); }

protected:
    void initialize() override;
    void initUI() override;
    void drawBag(bool resorted) override;

private:
    static const Row kLayout[];
    static const Row kList[];
    // Below the sort buttons.
    static double listY(const components::layout::Ctx& c);
    void createBagList();
    void clearRows();
    void faceLoadComplete();
    void onOk();

    int32_t _selectCount = 0;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    std::vector<runtime::Ref<SkillThinkSelectElementRender>> _cells;
    components::layout::Handle<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    components::layout::Handle<engine::text::TextField> _countTxt;
};

}
