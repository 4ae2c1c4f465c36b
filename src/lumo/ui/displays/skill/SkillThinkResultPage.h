/*
 * Declares a window whose content depends on two sources: the skill chosen in the data manager,
 * read when the layout is built, and the level-up reply, handled by onLevelUp. kLayout holds the
 * fixed widgets, while kResult is built again for each reply to place the success or failure
 * picture.
 */
#pragma once

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::skill {

class SkillTargetBlock;

// The outcome of one comprehension: success or failure, the skill, and its level and attribute
// before and after; continue comprehends the same skill again, close goes back.
class SkillThinkResultPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.skill::SkillThinkResultPage";
    using Row = components::layout::Row<SkillThinkResultPage>;

    SkillThinkResultPage();
    std::string className() const override { return NAME; }
    // Also passes the manager's pending result on before the window itself is torn down, so an
    // override has to call this one.
    void dispose() override;

    components::VQButton* goOnButton() const { return _thinkBtn.get(); }
    components::VQButton* closeButton() const { return _closeBtn.get(); }
    components::VQIconLabel* levelRight() const { return _levelRight.get(); }
    components::VQIconLabel* attrRight() const { return _attrRight.get(); }
    components::VQIconLabel* attrLeft() const { return _attrLeft.get(); }
    // Empty until onLevelUp has drawn an outcome.
    engine::display::Image* result() const { return _imgResult.get(); }
    // False before the first reply is handled as well as after a failure, so it does not tell the
    // two apart.
    bool succeeded() const { return _succeeded; }
    SkillTargetBlock* target() const { return _target.get(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    friend struct ResultParts;
    static const Row kLayout[];
    static const Row kResult[];
    void onLevelUp(const runtime::Value& data);
    void onGoOn();
    void onClose();
    void imgFlatten();

    // The skill as initUI found it, used by the factories in kLayout. onLevelUp works on the
    // manager's selectThinkSkill instead.
    runtime::Value _t = runtime::Value::null();
    int32_t _poolid = -1;
    // Must be set before kResult is built, as its rows choose by it.
    bool _succeeded = false;
    components::layout::Handle<components::VQButton> _thinkBtn;
    components::layout::Handle<components::VQButton> _closeBtn;
    components::layout::Handle<SkillTargetBlock> _target;
    components::layout::Handle<components::VQIconLabel> _levelRight;
    components::layout::Handle<components::VQIconLabel> _attrLeft;
    components::layout::Handle<components::VQIconLabel> _attrRight;
    components::layout::Handle<engine::display::Image> _imgResult;
};

}
