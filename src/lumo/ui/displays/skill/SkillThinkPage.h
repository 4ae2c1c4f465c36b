/*
 * Declares a window that keeps the rows picked as materials, beside layout handles for the widgets
 * of the page. The picker page swaps it onto the stage, looks it up there and passes its ticked
 * rows to setSelectSkills; the choice can then be read through selection() and chosen(). The
 * widget accessors hand out plain pointers taken from the handles, and such a handle can be empty,
 * so a caller tests the pointer first.
 */
#pragma once

#include <array>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

class SkillTargetBlock;

// Comprehension: the target skill, five material slots, the server's chance and cost for the
// materials chosen, an automatic choice from VIP 3 and the button that levels the target up.
class SkillThinkPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillThinkPage";
    using Row = components::layout::Row<SkillThinkPage>;
    // Sizes _btns and _slotIcons alike, so one index can name a button and the icon of the same
    // slot. The picker has a limit of its own, MOST, and a notice that says five; change them
    // together.
    static constexpr size_t SLOTS = 5;

    SkillThinkPage();
    std::string className() const override { return NAME; }

    // The materials chosen, in slot order; an empty list counts as none.
    void setSelectSkills(const std::vector<runtime::Value>& skills);
    void onAutonHand();

    components::VQButton* thinkButton() const { return _thinkBtn.get(); }
    components::VQButton* closeButton() const { return _closeBtn.get(); }
    components::VQButton* autoButton() const { return _btnAuto.get(); }
    // The index is not range-checked: i has to lie between 0 and SLOTS - 1, that is 0 to 4.
    components::VQButton* slot(size_t i) const { return _btns[i].get(); }
    engine::text::TextField* hint() const { return _selectDesc.get(); }
    engine::text::TextField* chanceText() const { return _txtPercent.get(); }
    components::VQIconLabel* costLabel() const { return _txtNeed.get(); }
    SkillTargetBlock* target() const { return _target.get(); }
    // Refers to the page's own vector, so copy it if it has to outlast the page or the next change
    // of selection.
    const std::vector<runtime::Value>& selection() const { return _skills; }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct ThinkParts;
    static const Row kLayout[];
    static const Row kChance[];
    void imgFlatten();
    void onProb(const runtime::Value& data);
    void onSkillData(const runtime::Value& data);
    void onThink();
    void onClose();
    void onAuto();
    void onSlot();
    void initSkillPer();
    void showSlotIcons();
    void requestChance();
    runtime::Value consumes() const;
    bool chosen() const { return !_skills.empty(); }

    runtime::Value _data = runtime::Value::null();
    // An empty vector is a normal state, and it is what chosen() tests for.
    std::vector<runtime::Value> _skills;
    int32_t _poolid = -1;
    bool _sent = false;
    std::array<components::layout::Handle<components::VQButton>, SLOTS> _btns;
    std::array<components::layout::Handle<engine::display::DisplayObject>, SLOTS> _slotIcons;
    components::layout::Handle<components::VQButton> _thinkBtn;
    components::layout::Handle<components::VQButton> _closeBtn;
    components::layout::Handle<components::VQButton> _btnAuto;
    components::layout::Handle<engine::display::Image> _cellBg;
    components::layout::Handle<SkillTargetBlock> _target;
    components::layout::Handle<engine::text::TextField> _selectDesc;
    components::layout::Handle<engine::text::TextField> _txtPercent;
    components::layout::Handle<engine::text::TextField> _txtNeedCaption;
    components::layout::Handle<components::VQIconLabel> _txtNeed;
};

}
