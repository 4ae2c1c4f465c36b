/*
 * Shows one head of a crew strip and turns a tap on it into a line-up position. setData() puts
 * either a slot picture or a RoleHeadCell into _dis, which flatten() and dispose() then work on.
 * onTouch() converts the list index through tappedPosition(), records the result, and either shows
 * the lock notice or selects that position on the crew page and dispatches CHANGE.
 */
#include "lumo/ui/components/listRender/HeadListRender.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/FormationData.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/PageHooks.h"
#include "lumo/ui/components/RoleHeadCell.h"
#include "lumo/ui/data/RoleDataManger.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::components::listRender {

using lumo::common::Constants;

namespace {

// True only when the stored team result has a formation whose open field is 1; missing data counts
// as closed.
bool subTeamOpen()
{
    auto team = HeadListRender::stored(ClientDataType::TEAM_RES);
    return team && team->formation && team->formation->open == 1;
}

}

HeadListRender::HeadListRender() : VQListRender(true)
{
}

void HeadListRender::setData(const runtime::Value& value)
{
    // Cleared before takeItem() so that a refused item leaves no old content for flatten() or
    // dispose() to act on.
    _dis = nullptr;
    if (!takeItem(value))
        return;
    // A texture in bgImage takes precedence, and role_id is then not read here; the picture needs
    // the UI scale set by hand.
    if (auto texture = value["bgImage"].as<engine::textures::Texture>()) {
        auto image = runtime::make<engine::display::Image>(texture);
        image->setScale(Constants::uiScale());
        _dis = image;
    } else {
        _dis = runtime::make<RoleHeadCell>(value["role_id"].toInt32(), value["poolid"].toInt32(), false);
    }
    addChild(_dis);
}

void HeadListRender::flatten()
{
    // A slot picture, or no content at all, makes the cast null and is passed over.
    if (auto cell = std::dynamic_pointer_cast<RoleHeadCell>(_dis))
        cell->flatten();
}

double HeadListRender::width()
{
    return 110 * Constants::uiScale();
}

int32_t HeadListRender::tappedPosition() const
{
    // Entries that are not crew slots shift the index away from the line-up position. For example,
    // a lock with pos "team" at index 6 gives 4 while the substitute team is open and 5 while it
    // is closed.
    int32_t position = _index;
    const std::string type = _data["type"].isString() ? _data["type"].toString() : std::string();
    const std::string pos = _data["pos"].isString() ? _data["pos"].toString() : std::string();
    const bool open = subTeamOpen();
    if (open && type == "subTeam" && pos == "normal")
        position += 1;
    if (open && type == "lock" && pos == "normal")
        position -= 1;
    if (type == "lock" && pos == "team")
        position -= open ? 2 : 1;
    return position;
}

std::string HeadListRender::lockNotice(int32_t position)
{
    runtime::Value table = lumo::common::dat::DatTool::getDatObj("Exp", runtime::Value("Player"));
    // Levels are tried in ascending order, so the first match is the lowest. Position 5 looks for
    // a team_limit of exactly 6; if no level up to 26 has it, the notice for 27 is returned.
    for (int32_t level = 1; level <= 26; ++level) {
        runtime::Value row = lumo::common::VQUtil::getFromObject(table, runtime::Value::newArray({ runtime::Value(level) }));
        if (row.isObject() && row["team_limit"].isNumber() && row["team_limit"].toNumber() == position + 1)
            return std::to_string(level) + LOCKED_AT;
    }
    return "27" + std::string(LOCKED_BEYOND);
}

void HeadListRender::onTouch(engine::events::TouchEvent&)
{
    const auto& data = center();
    if (!data || !_data.isObject())
        return;
    const int32_t position = tappedPosition();
    // Recorded for a locked slot too, since the lock test comes later.
    if (data->roleData)
        data->roleData->selectRolePos = position;
    const std::string type = _data["type"].isString() ? _data["type"].toString() : std::string();
    // An item without a role is taken as locked unless its type is one of these three; the notice
    // then ends the tap with no page change and no event.
    if (_data["role_id"].toInt32() == 0 && type != "open" && type != "chenghao" && type != "subTeam") {
        hub()->addSystemNotice(lockNotice(position));
        return;
    }
    // When the first call reports false, page "02" is opened and the same position is handed over
    // again.
    if (!PageHooks::callSelectTeamRole(position)) {
        hub()->ui()->swapPage("02");
        PageHooks::callSelectTeamRole(position);
    }
    // Listeners get the adjusted position here, not the raw list index.
    runtime::Value change = runtime::Value::newObject();
    change.set("index", position);
    dispatchEventWith(engine::events::Event::CHANGE, false, change);
}

void HeadListRender::dispose()
{
    VQListRender::dispose();
    // Clearing the reference lets a second dispose() skip this step.
    if (_dis) {
        _dis->removeFromParent(true);
        _dis = nullptr;
    }
}

}
