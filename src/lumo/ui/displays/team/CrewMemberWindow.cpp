#include "lumo/ui/displays/team/CrewMemberWindow.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

CrewMemberWindow::CrewMemberWindow(std::initializer_list<const char*> atlases) : UIWindow(SPECIAL), _atlases(atlases)
{
    _poolid = bag().pool(runtime::listener(this, &CrewMemberWindow::imgFlatten));
}

void CrewMemberWindow::initialize()
{
    UIWindow::initialize();
    for (const char* atlas : _atlases)
        addAtlas(atlas);
    loadAtlas();
}

void CrewMemberWindow::imgFlatten()
{
    if (auto cell = _cell.ref())
        cell->flatten();
}

void CrewMemberWindow::onClose()
{
    hub()->ui()->swapPage("0101");
}

}
