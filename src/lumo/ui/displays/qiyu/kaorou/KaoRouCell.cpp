/*
 * Routes the feast's keyed data to one of three sub-pages. setData turns the key into a page key,
 * keeps it with its data and redraws if the cell is built; otherwise initUI draws from what was
 * kept. updateView then either hands the data to the page already showing or replaces that page
 * with a new one.
 */
#include "lumo/ui/displays/qiyu/kaorou/KaoRouCell.h"

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/TeaQueryResult.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDataManager.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"

namespace lumo::ui::displays::qiyu::kaorou {

using game::dataCenter::ClientDataType;
using net::data::huodong::TeaQueryResult;
using runtime::Value;

namespace {

Value chosenMember()
{
    const auto& center = data::support::center();
    return center && center->kaorouData ? center->kaorouData->dianCanData : Value::null();
}

bool is(const std::string& key, const char* name) { return key == name; }

}

KaoRouCell::KaoRouCell() : ActivityCell(ATLAS, false, PAGE_CELL_HEIGHT), _type(ClientDataType::KAOROU_FIRST_PAGE.name) {}

std::string KaoRouCell::routeOf(const std::string& key, const Value& data, bool memberChosen)
{
    // Only the ordering reply is rerouted. With drinkCount 0 it goes to the exchange whether or
    // not a member is chosen; with 3 and no member it goes to the first page.
    if (!is(key, ClientDataType::KAOROU_DIANCAN_RES.name))
        return key;
    auto state = data.as<TeaQueryResult>();
    if (state && state->drinkCount < 1)
        return ClientDataType::KAOROU_DUIHUAN.name;
    if (!memberChosen)
        return ClientDataType::KAOROU_FIRST_PAGE.name;
    return key;
}

void KaoRouCell::setData(const std::string& key, const Value& data)
{
    // Null or otherwise false data is dropped, so the last key and data stay in force.
    if (data.isNullish() || !data.toBoolean())
        return;
    _type = routeOf(key, data, !chosenMember().isNullish());
    _data = data;
    if (built())
        updateView();
}

void KaoRouCell::initUI() { updateView(); }

void KaoRouCell::releaseDisplay() { _currentPage = nullptr; }

void KaoRouCell::removePage()
{
    if (!_currentPage)
        return;
    // Moved out first, so _currentPage is already empty while the page leaves the tree, and the
    // local reference keeps the page alive until that is done.
    auto page = std::move(_currentPage);
    page->removeFromParent(true);
}

void KaoRouCell::showPage(const runtime::Ref<components::VQToolkitControl>& page)
{
    removePage();
    _currentPage = page;
    addChild(page);
}

void KaoRouCell::updateView()
{
    // These hold references of their own, so an ordering page that gets itself replaced from
    // inside its setData lives until this call returns.
    auto ordering = std::dynamic_pointer_cast<KaoRouDianCanPage>(_currentPage);
    auto exchange = std::dynamic_pointer_cast<KaoRouDuiHuanPage>(_currentPage);
    if (is(_type, ClientDataType::KAOROU_FIRST_PAGE.name)) {
        showPage(runtime::make<KaoRouFirstPage>());
    } else if (is(_type, ClientDataType::KAOROU_DIANCAN.name)) {
        if (ordering)
            ordering->updateRoleCell(_data);
        else
            showPage(runtime::make<KaoRouDianCanPage>(_data));
    } else if (is(_type, ClientDataType::KAOROU_DIANCAN_RES.name) || is(_type, ClientDataType::KAOROU_KAICHI_RES.name)) {
        // A new ordering page asks for the state itself; it is built from the member kept.
        if (ordering)
            ordering->setData(_type, _data);
        else
            showPage(runtime::make<KaoRouDianCanPage>(chosenMember()));
    } else if (is(_type, ClientDataType::KAOROU_DUIHUAN.name)) {
        // This key only opens the exchange; one already showing is left as it is, and new data
        // reaches it under the reply key below.
        if (!exchange)
            showPage(runtime::make<KaoRouDuiHuanPage>(_data));
    } else if (is(_type, ClientDataType::KAOROU_DUIHUAN_RES.name)) {
        if (exchange)
            exchange->setData(_type, _data);
        else
            showPage(runtime::make<KaoRouDuiHuanPage>(_data));
    }
}

}
