/*
 * Reads and writes client data through the game hub, and keeps the stored line-up in step with
 * single owned items. The accessors test each link from hub to data centre to record on every
 * call, so before these exist reads give zero, empty or undefined and writes do nothing. The three
 * line-up edits differ only in the slot list they name; one template reads the line-up, finds the
 * holder, edits the slot and stores the line-up again.
 */
#include "lumo/ui/data/support/StoredItems.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/net/data/player/SpiritData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "runtime/Log.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data::support {

using namespace lumo::net::data::player;

const runtime::Ref<game::handlers::GameHandle>& hub()
{
    return game::handlers::GameHandle::getInstance();
}

const runtime::Ref<game::dataCenter::DataCenter>& center()
{
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const runtime::Ref<game::dataCenter::DataCenter> none;
    return hub() ? hub()->data() : none;
}

int32_t playerLevel()
{
    return center() && center()->player ? center()->player->level : 0;
}

std::string memberName(int32_t position)
{
    if (position < 0)
        return {};
    return center() && center()->teamData ? center()->teamData->getMemberName(position) : std::string();
}

runtime::Value storedValue(AnyDataKey key)
{
    return center() ? center()->storedValue(key) : runtime::Value();
}

void detail::storeNamed(const char* key, const runtime::Value& data)
{
    if (center())
        center()->saveClintData(std::string(key), data);
}

void detail::pushNamed(const char* key, const runtime::Value& data, int32_t delay)
{
    if (hub())
        hub()->sendDataToUI(std::string(key), data, delay);
}

void logSkipped(std::string_view who, std::string_view why)
{
    std::string line("[");
    line.append(who).append("] ").append(why);
    runtime::trace(line);
}

runtime::Ref<TeamMember> teamMemberAt(const TeamRes& team, int32_t pos, std::string_view who)
{
    const auto* members = team.team ? &team.team->members : nullptr;
    // The order matters: the list must exist and the position lie within it before the entry is
    // read. With 5 members, position 5 stops at the size test; a null entry counts as no member.
    if (!members || pos < 0 || static_cast<size_t>(pos) >= members->size() || !(*members)[static_cast<size_t>(pos)]) {
        logSkipped(who, "no line-up member at position " + std::to_string(pos));
        return nullptr;
    }
    return (*members)[static_cast<size_t>(pos)];
}

namespace {

template <class T>
Edited editSlots(net::data::RecordList<T> TeamMember::*slots, const runtime::Ref<T>& item, Mark mark,
    WhenMissing missing, std::string_view who)
{
    // Only -1 passes silently as unheld; any other position without a member is logged by
    // teamMemberAt.
    if (!item || item->teamMember == -1)
        return Edited::Unchanged;
    Stored<TeamRes> team(ClientDataType::TEAM_RES);
    if (!team)
        return Edited::Unchanged;
    auto member = teamMemberAt(*team, item->teamMember, who);
    if (!member)
        return Edited::Unchanged;
    int32_t pos = item->memberPos;
    // An item with teamMember 2 and memberPos 1 replaces the third member's first entry whose
    // memberPos is 1. Without a match `missing` alone decides, so Remove with Append would add the
    // item.
    Edited edited = editFirst((*member).*slots, [pos](const T& held) { return held.memberPos == pos; }, item, mark, missing);
    team.store();
    return edited;
}

}

Edited editTeamMemberSkills(const runtime::Ref<SkillData>& skill, Mark mark, WhenMissing missing, std::string_view who)
{
    return editSlots(&TeamMember::skills, skill, mark, missing, who);
}

Edited editTeamMemberEquips(const runtime::Ref<EquipData>& equip, Mark mark, WhenMissing missing, std::string_view who)
{
    return editSlots(&TeamMember::equips, equip, mark, missing, who);
}

Edited editTeamMemberSpirits(const runtime::Ref<SpiritData>& spirit, Mark mark, WhenMissing missing, std::string_view who)
{
    return editSlots(&TeamMember::spirits, spirit, mark, missing, who);
}

}
