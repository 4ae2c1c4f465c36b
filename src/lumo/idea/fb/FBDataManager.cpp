/*
 * Sends the dungeon module's requests and turns its replies into kept state, page swaps and data
 * pushes. A list or mission reply is stored first, then its page is swapped in, then the data is
 * pushed. getFBSubListData joins the kept mission progress with the FB table's record into display
 * rows. onUpdateMission patches one entry of that kept progress in place, so it does nothing until
 * a mission reply has arrived.
 */
#include "lumo/idea/fb/FBDataManager.h"

#include <algorithm>

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/GameUI.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/fb/FBPage.h"
#include "lumo/idea/fb/FBProcessor.h"
#include "lumo/idea/fb/FBSubPage.h"
#include "lumo/idea/fb/protocol/FBData.h"
#include "lumo/idea/fb/protocol/FBSubData.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/data/player/BuyTiliRes.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/VQUiType.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/TiLiAddPopWindow.h"
#include "runtime/Log.h"

namespace lumo::idea::fb {

using game::dataCenter::ClientDataType;
using net::client::VQClient;
using runtime::Value;
namespace support = ui::data::support;

namespace {

// The table's missions are a list; an object keyed "0", "1", ... reads the same.
Value elementAt(const Value& list, int32_t i)
{
    // An index past the end gives an empty Value, which getFBSubListData skips because it is not
    // an object.
    if (list.isArray())
        return i < int32_t(list.length()) ? list[uint32_t(i)] : Value();
    if (list.isObject())
        return list[std::to_string(i)];
    return Value();
}

Value returnRow(int32_t fbId, const Value& atlas)
{
    Value row = Value::newObject();
    row.set("bg", "txt_return");
    row.set("flag", "return");
    row.set("id", std::max(fbId, 1));
    row.set("atlas", atlas);
    row.set("state", 4);
    return row;
}

void swapTo(const char* code)
{
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage(code);
}

}

int32_t fbResetPrice(const Value& record, int32_t reTimes)
{
    // With 2 resets used, the extra is read under "3": a base of 50 and an extra of 20 give 70. No
    // record gives 0, and no extra for that reset leaves the base price.
    if (!record.isObject())
        return 0;
    const Value extra = record["reTimesCost"];
    const int32_t more = extra.isObject() ? extra[std::to_string(reTimes + 1)].toInt32() : 0;
    return record["reBaseCost"].toInt32() + more;
}

// The first test matters when the limit is 0: 0 fights of 0 is not used up. 3 of 3 is, 2 of 3 is
// not.
bool fbMissionUsedUp(int32_t challengeTimes, int32_t challenge) { return challengeTimes > 0 && challengeTimes >= challenge; }

FBDataManager* FBDataManager::current()
{
    const auto& center = support::center();
    return center ? center->fbDataM.get() : nullptr;
}

void FBDataManager::requestOpenFB()
{
    support::send([](VQClient& client) { client.fbProcessor()->requestOpen(); });
}

void FBDataManager::requestSubFB(int32_t fbId)
{
    support::send([fbId](VQClient& client) { client.fbProcessor()->requestQuery(fbId); });
}

void FBDataManager::resetSubFB(int32_t fbId)
{
    support::send([fbId](VQClient& client) { client.fbProcessor()->requestReset(fbId); });
}

void FBDataManager::requestFight(int32_t fbId, int32_t missionId, int32_t stares)
{
    const auto& center = support::center();
    // Only a known player with exactly 0 stamina is stopped here; without a data centre or player
    // the request still goes to send.
    if (center && center->player && center->player->tili == 0) {
        if (!center->tili)
            center->tili = runtime::make<net::data::player::BuyTiliRes>();
        auto window = runtime::make<ui::displays::pop::TiLiAddPopWindow>();
        tiliPop = window;
        ui::common::VQPopUpManager::addPopUp(window, true);
        return;
    }
    // Set before the fight is requested: 3 stars give round 0, 1 star gives 2. With 0 stars the
    // earlier value stays.
    if (stares > 0 && center && center->warData)
        center->warData->jumpRound = 3 - stares;
    support::send([fbId, missionId](VQClient& client) { client.fbProcessor()->requestFight(fbId, missionId); });
}

void FBDataManager::receiveFBResult(const runtime::Ref<protocol::FBData>& data)
{
    fbData = data;
    swapTo(ui::data::VQUiType::FB_PAGE);
    support::push(ClientDataType::FB_DATA, data);
}

void FBDataManager::receiveSubFBResult(const runtime::Ref<protocol::FBSubData>& data)
{
    fbSubData = data;
    // The page's static id is set before the swap, so the page opens on this dungeon; a null reply
    // resets it to 0.
    FBSubPage::fbId = data ? data->id : 0;
    swapTo(ui::data::VQUiType::FBSUB_PAGE);
    support::push(ClientDataType::FBSUB_DATA, data);
}

void FBDataManager::onUpdateMission(const runtime::Ref<protocol::FBSubMission>& data)
{
    if (!fbSubData || !data)
        return;
    // Missions are matched by number within the first chapter only. The whole kept reply is pushed
    // afterwards, even when none matched.
    if (!fbSubData->chapters.empty() && fbSubData->chapters[0]) {
        for (const auto& mission : fbSubData->chapters[0]->missions) {
            if (mission && mission->mission == data->mission) {
                mission->challenge = data->challenge;
                mission->star = data->star;
                mission->refreshCount = data->refreshCount;
                break;
            }
        }
    }
    support::push(ClientDataType::FBSUB_DATA, fbSubData);
}

runtime::ValueArray FBDataManager::getFBSubListData(int32_t fbId, const runtime::Ref<engine::textures::TextureAtlas>& atlasRef,
    int32_t poolid) const
{
    runtime::ValueArray rows;
    const Value atlas(atlasRef);
    const Value record = common::dat::DatTool::getDatObj("FB", Value(fbId));
    const bool chaptered = fbSubData && !fbSubData->chapters.empty() && fbSubData->chapters[0];
    if (!record.isObject() || !chaptered) {
        // When both are missing, the log names the kept missions.
        support::logSkipped("FBDataManager", chaptered ? "no table record for the dungeon" : "no kept missions");
        rows.push_back(returnRow(fbId, atlas));
        return rows;
    }
    const auto& progress = fbSubData->chapters[0]->missions;
    // One more than the missions with stars: stars 3, 1, 0, 0 show three rows. This counts stars
    // and does not locate them, so they are taken to run from the first mission without a gap.
    // With all missions starred the extra index finds no table entry and is skipped.
    int32_t shown = 1;
    for (const auto& p : progress)
        shown += (p && p->star != 0) ? 1 : 0;

    Value header = Value::newObject();
    header.set("bg", "title");
    header.set("atlas", atlas);
    header.set("title", record["desc"].isString() ? record["desc"] : Value(""));
    header.set("state", 1);
    rows.push_back(header);

    const Value missions = record["missions"];
    int32_t starred = 0;
    for (int32_t i = 0; i < shown; ++i) {
        const Value m = elementAt(missions, i);
        if (!m.isObject())
            continue;
        // Progress is paired with the table by position, not by mission number, so both lists must
        // share one order. A mission without progress shows zeros.
        const protocol::FBSubMission* p = i < int32_t(progress.size()) ? progress[size_t(i)].get() : nullptr;
        // Kept to 0 to 2 because it picks the background: a level of 5 becomes 2 and gives
        // "list_3".
        const int32_t advice = std::clamp(m["adviceLevel"].toInt32(), 0, 2);
        Value row = Value::newObject();
        row.set("adviceLevel", advice);
        row.set("bg", "list_" + std::to_string(advice + 1));
        // `challenge` here is the table's limit; the fights already made go into `challengeTimes`
        // below, the pair fbMissionUsedUp compares.
        for (const char* key : { "bossLevel", "challenge", "missionName", "missionDesc", "mobid", "tili" })
            row.set(key, m[key].isUndefined() ? Value(0) : m[key]);
        row.set("title", m["missionName"].isString() ? m["missionName"] : Value(""));
        row.set("atlas", atlas);
        row.set("id", i);
        row.set("chapter", std::max(fbId, 1));
        row.set("poolid", poolid);
        row.set("star", p ? p->star : 0);
        row.set("challengeTimes", p ? p->challenge : 0);
        row.set("refreshCount", p ? p->refreshCount : 0);
        row.set("state", 2);
        rows.push_back(row);
        starred += (p && p->star >= 1) ? 1 : 0;
    }
    // Only a trace depends on this count; the rows are the same either way.
    if (starred == record["count"].toInt32())
        runtime::trace(CLEARED_TRACE);
    rows.push_back(returnRow(fbId, atlas));
    return rows;
}

}
