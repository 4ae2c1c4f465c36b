#pragma once

#include <initializer_list>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// What the cultivation pages of the selected member (training, its result, break-through,
// transfer) stand on: the atlases they load, a bag pool for the pictures they show, and the
// member's head, which is drawn again once the pool's pictures are in, and the close button,
// whose tap by default goes back to the crew's cultivation hub. A page that shows the member's
// name, level and grade picture binds them here.
class CrewMemberWindow : public lumo::ui::displays::UIWindow {
public:
    virtual void onClose();
    components::VQButton* closeButton() const { return _closeBtn.get(); }

protected:
    explicit CrewMemberWindow(std::initializer_list<const char*> atlases);
    void initialize() override;
    // The pool's pictures arrived: by default the member's head is drawn again.
    virtual void imgFlatten();
    // The member's level after the shared level mark, in the label font, 150 wide.
    static runtime::Ref<engine::display::DisplayObject> levelLabel(uint32_t colour);
    // Grades 1 to 4 have a letter mark; another grade shows none.
    static bool hasGradeMark(int32_t grade) { return grade >= 1 && grade <= 4; }
    static runtime::Ref<engine::display::DisplayObject> gradeMark(int32_t grade);
    // The member record's name and level into the fields the page's table made.
    void showNameLevel(const runtime::Value& member);

    int32_t _poolid = -1;
    components::layout::Handle<components::RoleHeadCell> _cell;
    components::layout::Handle<components::VQButton> _closeBtn;
    components::layout::Handle<engine::text::TextField> _nameTxt;
    components::layout::Handle<components::VQIconLabel> _levelLabel;
    components::layout::Handle<engine::display::Image> _qualityIcon;

private:
    std::vector<const char*> _atlases;
};

}
