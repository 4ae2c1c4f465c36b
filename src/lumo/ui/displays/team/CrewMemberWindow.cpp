/*
 * Gives the member pages their common start and their shared pieces: atlases, picture pool, head
 * redraw, name, level and grade. The constructor stores the atlas names and takes the pool, and
 * initialize later registers those names and starts the load.
 */
#include "lumo/ui/displays/team/CrewMemberWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/text/BitmapFont.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

// Only the pointers to the names are kept, so they must outlive the window, as string literals do.
// The listener names a virtual method, so a page's own imgFlatten is the one that runs.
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

runtime::Ref<engine::display::DisplayObject> CrewMemberWindow::levelLabel(uint32_t colour)
{
    auto font = fonts::FontManager::labelFont();
    auto label = runtime::make<components::VQIconLabel>(150, fonts::FontSize::LITTLE_SMALL(), colour, font ? font->name() : std::string());
    label->setTouchable(false);
    label->setIcon("icon_level", runtime::Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
    return label;
}

// Grade 3 gives "icon_apt_3". Callers test hasGradeMark first, as grades outside 1 to 4 have no
// mark.
runtime::Ref<engine::display::DisplayObject> CrewMemberWindow::gradeMark(int32_t grade)
{
    return components::layout::image(GameUI::atlas_icon, "icon_apt_" + std::to_string(grade));
}

// Each field is optional: a page whose table made no name or level element is left alone.
void CrewMemberWindow::showNameLevel(const runtime::Value& member)
{
    if (_nameTxt)
        _nameTxt->setText(data::support::textOf(data::support::fieldOf(member, "name")));
    if (_levelLabel)
        _levelLabel->setText(data::support::textOf(data::support::fieldOf(member, "level")));
}

void CrewMemberWindow::onClose()
{
    hub()->ui()->swapPage("0101");
}

}
