#pragma once

#include <initializer_list>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::team {

// What the cultivation pages of the selected member (training, its result, break-through,
// transfer) stand on: the atlases they load, a bag pool for the pictures they show, and the
// member's head, which is drawn again once the pool's pictures are in. Tapping close goes back
// to the crew's cultivation hub.
class CrewMemberWindow : public lumo::ui::displays::UIWindow {
public:
    virtual void onClose();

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

    int32_t _poolid = -1;
    components::layout::Handle<components::RoleHeadCell> _cell;

private:
    std::vector<const char*> _atlases;
};

}
