/*
 * Supplies what the member choosing pages share: atlas loading, the sort toggle, the ranking
 * pop-up and access to the list's selected row. A derived page implements showRows, which onRank
 * calls after flipping the order, and can pass its rows to showList.
 */
#include "lumo/ui/displays/team/CrewChoicePage.h"

#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/listRender/SelectRoleListRender.h"
#include "lumo/ui/displays/pop/RankPopWindow.h"
#include "runtime/Ecma.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::team {

void CrewChoicePage::initialize()
{
    addAtlas(kAtlas);
    UIWindow::initialize();
    loadAtlas();
}

int32_t CrewChoicePage::promptFont() { return lumo::common::VQUtil::getFontDPI(9); }

void CrewChoicePage::onRank()
{
    _isOrder = !_isOrder;
    showRows();
}

void CrewChoicePage::onSelect() { common::VQPopUpManager::addPopUp(runtime::make<pop::RankPopWindow>(0), true); }

// Null covers a missing list, no selection (a negative index) and a list without a data provider,
// so callers need a single test.
runtime::Value CrewChoicePage::selectedRow() const
{
    if (!_list || _list->selectedIndex() < 0 || !_list->dataProvider())
        return runtime::Value::null();
    return _list->dataProvider()->getItemAt(_list->selectedIndex());
}

void CrewChoicePage::showList(const runtime::Ref<toolkit::data::ListCollection>& rows)
{
    if (!_list)
        return;
    _list->setDataProvider(rows);
    _list->setItemRendererType(toolkit::controls::ItemRendererType::of<components::listRender::SelectRoleListRender>());
    // The prompt counts a null collection as empty, the same as one of length 0.
    if (_promptText)
        _promptText->setVisible(!rows || rows->length() == 0);
}

}
