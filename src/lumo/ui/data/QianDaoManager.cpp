/*
 * Keeps the last daily login state and feeds the gift window from it, and separately shows the
 * announcement window and stores the day it was shown. A login state must arrive before a claim
 * result, because claims edit the list inside the stored record and dayState reads that same list
 * when getQianDaoData builds its rows. Days are 1-based in claim requests and results but 0-based
 * in the list and the rows. The announcement goes through the notice manager, which gets
 * showGongGao as a callback.
 */
#include "lumo/ui/data/QianDaoManager.h"

#include "lumo/common/LocalParams.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/GameClient.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/PlayerProcessor.h"
#include "lumo/net/data/player/DailyLoginRes.h"
#include "lumo/net/data/player/LoginGainRes.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/qiandao/QianDayData.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Log.h"
#include "toolkit/data/ListCollection.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/notice/GongGaoPopWindow.h"
#include "runtime/Bind.h"
#include "runtime/Date.h"

namespace lumo::ui::data {

namespace {

constexpr const char* kShownDayKey = "gonggao";
// A claim names a day of a run of at most a year.
constexpr int32_t MAX_DAY = 366;

using net::data::player::DailyLoginRes;
using net::data::player::LoginGainRes;
using runtime::Value;

// The state list of a login state; null when the record holds none.
runtime::ValueArray* statesOf(const Value& record)
{
    // The pointer leads into the record's own list, so writing through it changes the stored
    // state, and it must not be kept once the record is replaced.
    auto res = record.as<DailyLoginRes>();
    return res ? &*res->loginStat : nullptr;
}

}

void QianDaoManager::requestQianDao(int32_t day)
{
    auto& client = game::GameClient::inst().client();
    if (client)
        client->modPlayer()->requestGainLoginGift(day);
}

void QianDaoManager::onQianDaoResult(const Value& record)
{
    // The kind is checked before the assignment, so a wrong record leaves the previous state in
    // place.
    if (!record.as<DailyLoginRes>()) {
        runtime::trace("QianDaoManager: a daily login state of another kind, ignored");
        return;
    }
    _qianDaoDays = record;
    if (platforms::PlatformConstants::platformFlag == -1) {
        openQianDaoPage();
        return;
    }
    if (auto states = statesOf(_qianDaoDays)) {
        for (const auto& state : *states) {
            // One entry equal to 1 is enough to open the window; entries that are not numbers are
            // passed over.
            if (state.isNumber() && state.toNumber() == 1) {
                openQianDaoPage();
                return;
            }
        }
    }
}

void QianDaoManager::onLoginGainRes(const Value& record)
{
    auto res = record.as<LoginGainRes>();
    if (!res)
        return;
    auto states = statesOf(_qianDaoDays);
    if (!states) {
        runtime::trace("QianDaoManager: a gift claim result before any login state, ignored");
        return;
    }
    // The upper bound also limits how far the padding below can grow the list, at most to 366
    // entries.
    if (res->day < 1 || res->day > MAX_DAY) {
        runtime::trace("QianDaoManager: a gift claim result for day " + std::to_string(res->day) + ", ignored");
        return;
    }
    // With three states listed, a result for day 5 gives index 4: zeros are added at 3 and 4, then
    // slot 4 takes the status.
    size_t index = static_cast<size_t>(res->day - 1);
    // Days between the list's end and the claimed day read as locked.
    while (states->size() <= index)
        states->push_back(Value(0));
    (*states)[index] = Value(res->status);
    // The redraw comes after the write so that the window can pick up the new status.
    if (pop)
        pop->updateListData();
}

void QianDaoManager::openQianDaoPage()
{
    // A set pop counts as an open window, so it has to be null again before another is made.
    if (pop)
        return;
    pop = runtime::make<displays::qiandao::QianDaoPopWindow>();
    common::VQPopUpManager::addPopUp(pop, true);
}

int32_t QianDaoManager::dayState(int32_t index) const
{
    auto states = statesOf(_qianDaoDays);
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (!states || index < 0 || static_cast<size_t>(index) >= states->size())
        return 0;
    return (*states)[static_cast<size_t>(index)].toInt32();
}

runtime::Ref<toolkit::data::ListCollection> QianDaoManager::getQianDaoData(
    const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t poolid) const
{
    auto collection = runtime::make<toolkit::data::ListCollection>();
    Value table = lumo::common::dat::DatTool::getDatObj("Huodong", Value("LoginPrize"));
    // Rows are numbered by position and the table's keys are ignored: the second entry gets p = 1
    // and shows the state that a claim result for day 2 writes.
    Value rows = Value::newArray();
    // The table's days in its own order; a table of another form gives no rows.
    auto addDay = [&](int32_t p, const Value& gifts) {
        auto day = runtime::make<displays::qiandao::QianDayData>();
        day->day = p;
        day->isQianDao = dayState(p);
        day->atlas = atlas;
        day->poolid = poolid;
        auto addGift = [&](const Value& gift) {
            // An entry that is not an object is dropped, but its day still gets a row, which keeps
            // later days aligned with their states.
            if (!gift.isObject())
                return;
            Value item = Value::newObject();
            item.set("itemid", gift["itemid"].toInt32());
            item.set("count", gift["quantity"].toInt32());
            item.set("poolid", poolid);
            day->items.push(item);
        };
        if (gifts.isArray()) {
            for (const auto& gift : gifts.asArray())
                addGift(gift);
        } else if (gifts.isObject()) {
            for (const auto& [key, gift] : gifts.asObject().entries())
                addGift(gift);
        }
        rows.push(Value(day));
    };
    int32_t p = 0;
    if (table.isArray()) {
        for (const auto& gifts : table.asArray())
            addDay(p++, gifts);
    } else if (table.isObject()) {
        for (const auto& [key, gifts] : table.asObject().entries())
            addDay(p++, gifts);
    }
    collection->setData(rows);
    return collection;
}

double QianDaoManager::now() const { return localClock ? localClock() : runtime::Date::now(); }

std::string QianDaoManager::dateKey(double epochMs)
{
    runtime::Date day(epochMs);
    auto part = [](double value) { return std::to_string(static_cast<int32_t>(value)); };
    // Months count from 0, hence the + 1. Parts are not padded, so 5 March 2024 gives "2024.3.5";
    // the key suits equality tests, not sorting.
    return part(day.getFullYear()) + "." + part(day.getMonth() + 1) + "." + part(day.getDate());
}

void QianDaoManager::openNoticePopWindow(bool repeat, int32_t playerLevel)
{
    const auto& data = support::center();
    auto notices = data ? data->noticeData : nullptr;
    if (!notices)
        return;
    auto shown = lumo::common::LocalParams::getInstance().readString(kShownDayKey);
    // With no stored key the day counts as new. The key is not written here but in showGongGao, so
    // a day on which the window never opens stays new.
    bool newDay = !shown || *shown != dateKey(now());
    notices->callShowGongGao(newDay, repeat, playerLevel, runtime::bind(this, &QianDaoManager::showGongGao));
}

void QianDaoManager::showGongGao()
{
    _noticePopOpened = true;
    common::VQPopUpManager::addPopUp(runtime::make<displays::notice::GongGaoPopWindow>("公 告"), true);
    lumo::common::LocalParams::getInstance().writeString(kShownDayKey, dateKey(now()), true);
}

}
