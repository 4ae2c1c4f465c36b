/*
 * Builds the activity rows of the hub and fire lists and applies the activity replies to the
 * stored records. For a list, the rows function of each table entry decides from stored records,
 * switches and the player's level whether the activity shows and with how many rows;
 * appendActivities then makes the rows and notes where the activity starts. Replies change the
 * records under their ClientDataType keys, and the next list that is built reads them from there.
 * A prayer takes two steps: onXuyuanResult keeps the reply in _xuYuanResult and plays the effect,
 * and oneEffectStopHandler applies it when the effect stops.
 */
#include "lumo/ui/data/QiYuDataManager.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/textures/TextureAtlas.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/SwitchSetting.h"
#include "lumo/net/data/huodong/CanBaiItem.h"
#include "lumo/net/data/huodong/CanBaiQueryResult.h"
#include "lumo/net/data/huodong/CanBaiSignResult.h"
#include "lumo/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "lumo/net/data/huodong/ContinuousLoginQueryResult.h"
#include "lumo/net/data/huodong/LevelPrizeGainRes.h"
#include "lumo/net/data/huodong/LevelPrizeQueryRes.h"
#include "lumo/net/data/huodong/XuyuanData.h"
#include "lumo/net/data/huodong/XuyuanRes.h"
#include "lumo/net/data/huodong/ZhidianGainResult.h"
#include "lumo/net/data/huodong/ZhidianQueryResult.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/PageClass.h"
#include "lumo/ui/data/CanJuanDataManager.h"
#include "lumo/ui/data/TeamDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/data/support/TimeLeft.h"
#include "lumo/ui/displays/bag/ItemInfoWindow.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/equip/EquipInfoPanel.h"
#include "lumo/ui/displays/qiyu/CanBaiCell.h"
#include "lumo/ui/displays/qiyu/ConsumeRebateCell.h"
#include "lumo/ui/displays/qiyu/ContinuousLandingCell.h"
#include "lumo/ui/displays/qiyu/InvPrizeCell.h"
#include "lumo/ui/displays/qiyu/LaMianCell.h"
#include "lumo/ui/displays/qiyu/LevelPrizeCell.h"
#include "lumo/ui/displays/qiyu/MonthCardCell.h"
#include "lumo/ui/displays/qiyu/QiYuPage.h"
#include "lumo/ui/displays/qiyu/XuYuanCell.h"
#include "lumo/ui/displays/qiyu/XuYuanResultWindow.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiCell.h"
#include "lumo/ui/displays/qiyu/ZhiDianCell.h"
#include "lumo/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanCell.h"
#include "lumo/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "lumo/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "lumo/ui/displays/qiyu/luoxu/LuoXuCell.h"
#include "lumo/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "lumo/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "lumo/ui/displays/skill/SkillInfoPanel.h"
#include "runtime/Bind.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::huodong;
using components::PageClass;
using lumo::common::dat::DatTool;
using lumo::common::enum_::ItemType;
using runtime::Value;
using support::fieldOf;
namespace qiyu = displays::qiyu;

namespace {

constexpr const char* QI_YU_LOG = "QiYuDataManager";
constexpr int32_t EFFECT_XUYUAN = 11;
// Soul and face ids of the prayer celebration are role ids plus this.
constexpr int32_t FACE_OFFSET = 42000000;

// The level prizes (gold), in their order.
struct LevelPrize {
    int32_t id;
    int32_t level;
    int32_t prize;
};
// Replies and claimed lists name a prize by its level and not by its id, so the levels must stay
// distinct. The entry { 4, 15, 300 } is prize 4, for level 15, worth 300.
constexpr LevelPrize LEVEL_PRIZES[] = { { 1, 3, 50 }, { 2, 5, 60 }, { 3, 10, 100 }, { 4, 15, 300 }, { 5, 21, 300 },
    { 6, 26, 500 }, { 7, 30, 600 }, { 8, 33, 800 }, { 9, 35, 1000 } };
// Taken from the table, so that adding a prize also moves the point at which the activity counts
// as finished.
constexpr size_t LEVEL_PRIZE_COUNT = std::size(LEVEL_PRIZES);
constexpr int32_t MAX_LOGIN_DAYS = 366;

// What an activity row decides by.
struct Context {
    const QiYuDataManager& manager;
    int32_t level;
};

// The data of each row an activity shows: none, one undefined entry for a plain row, or one
// entry per row of an activity that has several.
using Entries = std::vector<Value>;
const Entries ONE_ROW { Value() };

// One entry of an activity table. The looks are fixed, while `rows` is asked again for each list
// that is built, and an empty answer hides the activity.
struct Activity {
    const char* type;
    const char* icon;
    const char* text;
    // A function and not a class value, so the page class is fetched only when a row is really
    // made.
    PageClass (*cell)();
    std::function<Entries(const Context&)> rows;
    // The index map key of the activity's first row; null for none.
    const char* indexKey = nullptr;
    // An icon that depends on the row's data.
    std::function<const char*(const Value& data)> iconOf = {};
};

Entries when(bool shown)
{
    return shown ? ONE_ROW : Entries {};
}

bool present(const Value& v)
{
    return !v.isNullish();
}

bool switchOn(bool net::data::SwitchSetting::*flag)
{
    // As long as no settings are there, a switch counts as off.
    return game::GlobalVars::setting && (*game::GlobalVars::setting).*flag;
}

Value levelsOf(const Value& record)
{
    // Undefined unless both the record and its level list exist, so callers can tell "not known
    // yet" from an empty list by testing for an array.
    auto res = record.as<LevelPrizeQueryRes>();
    return res && res->levels ? Value(res->levels) : Value();
}

// One row per entry of a list: {<entryKey>: the entry, index: its position}.
Entries perEntry(const Value& list, const char* entryKey)
{
    Entries entries;
    // A list that is missing gives no entries, just like an empty one, and so hides the activity.
    if (!list.isArray())
        return entries;
    int32_t i = 0;
    for (const auto& entry : list.asArray())
        entries.push_back(support::makeRow({ { entryKey, entry }, { "index", i++ } }));
    return entries;
}

Value zhidianList(const Value& record)
{
    auto res = record.as<ZhidianQueryResult>();
    if (!res)
        return Value();
    // Wraps the typed tasks in an array value, which is what perEntry can walk. The order is kept,
    // so a row's index is the task's position in zhidians, the position by which onGainResult
    // removes it.
    Value list = Value::newArray();
    for (const auto& z : res->zhidians)
        list.push(Value(z));
    return list;
}

const std::vector<Activity>& hubActivities()
{
    // Built on the first call and kept for later ones; only the functions inside are run for each
    // list. The order of the entries is the order of the activities in the list.
    static const std::vector<Activity> rows {
        { ClientDataType::LA_MIAN_DATA.name, "qiyu_lamian_icon", "qiyu_lamian_text", &PageClass::of<qiyu::LaMianCell>,
            [](const Context&) { return ONE_ROW; }, ClientDataType::LA_MIAN_DATA.name },
        { ClientDataType::CONTINUOUS_LANDING_RESULT.name, "qiyu_landing_icon", "qiyu_landing_text", &PageClass::of<qiyu::ContinuousLandingCell>,
            [](const Context&) { return perEntry(support::storedValue(ClientDataType::CONTINUOUS_LANDING_RESULT), "huodongInfo"); },
            ClientDataType::CONTINUOUS_LANDING_RESULT.name,
            [](const Value& data) {
                // The login event has a row per event, and the one with the id "new" gets its own
                // icon. An id that is missing or no string falls back to the usual icon.
                Value id = fieldOf(data["huodongInfo"], "huoDongId");
                return id.isString() && id.asString() == "new" ? "qiyu_landing2_icon" : "qiyu_landing_icon";
            } },
        { ClientDataType::CONSUME_REBATE_QUERY.name, "qiyu_consume_icon", "qiyu_consume_text", &PageClass::of<qiyu::ConsumeRebateCell>,
            [](const Context& c) {
                Value query = support::storedValue(ClientDataType::CONSUME_REBATE_QUERY);
                // Needs the manager's CONSUME flag at 1, a stored query reply and a remaining
                // amount other than 0.
                return when(c.manager.CONSUME == 1 && present(query) && fieldOf(query, "remain").toNumber() != 0);
            } },
        { ClientDataType::ZHAOCAI_QUERY.name, "qiyu_zhaocai_icon", "qiyu_zhaocai_text", &PageClass::of<qiyu::ZhaoCaiCell>,
            [](const Context&) {
                Value draw = support::storedValue(ClientDataType::ZHAOCAI_QUERY);
                // Both times come from the stored reply. The row goes away when no time is left or
                // when the reply's own count in `left` has run out.
                double left = support::secondsLeft(fieldOf(draw, "endTime").toNumber(), fieldOf(draw, "initTime").toNumber());
                return when(present(draw) && left > 0 && fieldOf(draw, "left").toNumber() > 0);
            } },
        { ClientDataType::TANBAO_OPEN.name, "qiyu_tanbao_icon", "qiyu_tanbao_text", &PageClass::of<qiyu::tanbao::TanBaoCell>,
            [](const Context& c) { return when(c.level >= c.manager.TANBAO_LEVEL); } },
        { ClientDataType::INVITATION_CODE_QUERY.name, "qiyu_invprize_icon", "qiyu_invprize_text", &PageClass::of<qiyu::InvPrizeCell>,
            [](const Context&) {
                // The server switch alone is not enough: the row waits until a query reply is
                // stored.
                return when(switchOn(&net::data::SwitchSetting::openInv) && present(support::storedValue(ClientDataType::INVITATION_CODE_QUERY)));
            } },
        { ClientDataType::MONTH_CARD_QUERY.name, "qiyu_monthcard_icon", "qiyu_monthcard_text", &PageClass::of<qiyu::MonthCardCell>,
            [](const Context&) {
                return when(switchOn(&net::data::SwitchSetting::openMonthCard) && present(support::storedValue(ClientDataType::MONTH_CARD_QUERY)));
            } },
        { ClientDataType::LANGHUANFUDI_QUERY.name, "qiyu_xunbao_icon", "qiyu_xunbao_text", &PageClass::of<qiyu::langhuanfudi::LangHunFuDiCell>,
            [](const Context&) {
                Value digs = support::storedValue(ClientDataType::LANGHUANFUDI_QUERY);
                return when(present(digs) && fieldOf(digs, "left").toNumber() > 0);
            } },
        { ClientDataType::LEVEL_PRIZE_DATA.name, "qiyu_lvprize_icon", "qiyu_huodong_text", &PageClass::of<qiyu::LevelPrizeCell>,
            [](const Context&) {
                Value levels = levelsOf(support::storedValue(ClientDataType::LEVEL_PRIZE_DATA));
                // Hidden until the claimed levels have arrived, and again when all are claimed:
                // with nine prizes, eight claimed levels still show the row and nine do not.
                return when(levels.isArray() && levels.length() < LEVEL_PRIZE_COUNT);
            },
            ClientDataType::LEVEL_PRIZE_DATA.name },
        { ClientDataType::CAI_QUAN_DATA.name, "qiyu_caiquan_icon", "qiyu_caiquan_text", &PageClass::of<qiyu::caiquan::CaiQuanCell>,
            [](const Context& c) { return when(c.level >= c.manager.CAIQUAN_LEVEL); }, ClientDataType::CAI_QUAN_DATA.name },
        { ClientDataType::XU_YUAN_DATA.name, "qiyu_xuyuan_icon", "qiyu_xuyuan_text", &PageClass::of<qiyu::XuYuanCell>,
            [](const Context&) {
                const auto& center = support::center();
                // Data center and team data are tested first, as a list may be asked for before
                // they exist; the activity is then left out.
                return when(center && center->teamData && center->teamData->hasPlayer(1));
            },
            ClientDataType::XU_YUAN_DATA.name },
        { ClientDataType::CANBAI_QUERY_RESULT.name, "qiyu_canbai_icon", "qiyu_canbai_text", &PageClass::of<qiyu::CanBaiCell>,
            [](const Context&) { return ONE_ROW; } },
        { ClientDataType::KAOROU_FIRST_PAGE.name, "qiyu_kaorou_icon", "qiyu_kaorou_text", &PageClass::of<qiyu::kaorou::KaoRouCell>,
            [](const Context& c) { return when(c.level >= c.manager.KAOROU_LEVEL); } },
        { ClientDataType::XIULIAN_OPEN.name, "qiyu_xiulian_icon", "qiyu_xiulian_text", &PageClass::of<qiyu::xiulian::XiuLianCell>,
            [](const Context& c) { return when(c.level >= QiYuDataManager::XIULIAN_LEVEL); } },
        { ClientDataType::ZHIDIAN_DATA.name, "qiyu_zhidian_icon", "qiyu_zhidian_text", &PageClass::of<qiyu::ZhiDianCell>,
            [](const Context&) { return perEntry(zhidianList(support::storedValue(ClientDataType::ZHIDIAN_DATA)), "zhiDian"); }, ClientDataType::ZHIDIAN_DATA.name },
    };
    return rows;
}

const std::vector<Activity>& fireActivities()
{
    static const std::vector<Activity> rows {
        { ClientDataType::LUOXULAIXI_OPEN.name, "qiyu_luoxu_icon", "qiyu_luoxu_text", &PageClass::of<qiyu::luoxu::LuoXuCell>,
            [](const Context& c) { return when(c.level >= QiYuDataManager::LUOXULAIXI_LEVEL); } },
        { ClientDataType::XUE_ZHAN_INDEX.name, "qiyu_xingzhan_icon", "qiyu_xingzhan_text", &PageClass::of<qiyu::XueZhanCell>,
            [](const Context& c) { return when(c.level >= QiYuDataManager::XUT_ZHAN_LEVEL); }, ClientDataType::XUE_ZHAN_INDEX.name },
    };
    return rows;
}

void markIndex(const Value& indexMap, const char* key, size_t position)
{
    // The caller's map is changed in place. A caller that passes no object, or an activity without
    // a key, gets no position.
    if (key && indexMap.isObject())
        indexMap.set(key, static_cast<int32_t>(position));
}

void appendActivities(runtime::ValueArray& list, const std::vector<Activity>& activities, const Context& context,
    const Value& indexMap)
{
    for (const auto& activity : activities) {
        Entries entries = activity.rows(context);
        // Nothing is written to the index map for a hidden activity, so a map that is used again
        // keeps the position it had for that key.
        if (entries.empty())
            continue;
        // Must run before the rows are added, since the current size is the position of the first
        // one. With one row for the first activity and two for the second, the second is marked at
        // 1 and the third at 2 + 1 = 3.
        markIndex(indexMap, activity.indexKey, list.size());
        for (const auto& data : entries) {
            const char* icon = activity.iconOf ? activity.iconOf(data) : activity.icon;
            Value row = support::makeRow({ { "type", activity.type }, { "icon", icon }, { "text", activity.text },
                { "color", 4 } });
            // Plain rows get no "data" field at all, as opposed to one holding undefined.
            if (!data.isUndefined())
                row.set("data", data);
            row.set("page", support::cellClass(activity.cell()));
            list.push_back(std::move(row));
        }
    }
}

}

// ---- activity rows

runtime::ValueArray QiYuDataManager::getQiYuAcitivities(const Value& indexMap) const
{
    runtime::ValueArray list;
    appendActivities(list, hubActivities(), Context { *this, support::playerLevel() }, indexMap);
    return list;
}

runtime::ValueArray QiYuDataManager::getFireAcitivities(const Value& indexMap) const
{
    runtime::ValueArray list;
    appendActivities(list, fireActivities(), Context { *this, support::playerLevel() }, indexMap);
    Value bag = support::storedValue(ClientDataType::CAN_JUAN_BAG_DATA);
    if (!present(bag))
        return list;
    // These rows come from another manager and not from the table, so their position is marked by
    // hand, again before they are added.
    markIndex(indexMap, "canjuan", list.size());
    const auto& center = support::center();
    if (center && center->canjuanData) {
        for (auto& row : center->canjuanData->getCanJuanList(bag))
            list.push_back(std::move(row));
    }
    return list;
}

// ---- level prizes

void QiYuDataManager::onLevelPrizeQueryResult(const Value& res)
{
    support::push(ClientDataType::LEVEL_PRIZE_DATA, res);
}

runtime::ValueArray QiYuDataManager::getLevelPrizeList() const
{
    Value levels = levelsOf(support::storedValue(ClientDataType::LEVEL_PRIZE_DATA));
    runtime::ValueArray rows;
    for (const auto& prize : LEVEL_PRIZES) {
        // Claimed prizes stay in the list and are told apart by "geted", so there is a row for
        // each table entry at all times.
        rows.push_back(support::makeRow({ { "id", prize.id }, { "level", prize.level }, { "prize", prize.prize },
            { "geted", support::levelIn(levels, prize.level) } }));
    }
    return rows;
}

void QiYuDataManager::onLevelPrizeGainResult(const Value& resValue)
{
    // Done before the checks, so that a refused or malformed reply also takes the loading screen
    // away.
    common::Loading::hideLoading();
    auto res = resValue.as<LevelPrizeGainRes>();
    support::Stored<LevelPrizeQueryRes> claimed(ClientDataType::LEVEL_PRIZE_DATA);
    // The last condition drops a reply for a level that is already claimed, so a repeated one
    // neither adds the level twice nor shows the notice again.
    if (!res || !res->suc || !claimed || !claimed->levels || support::levelIn(Value(claimed->levels), res->level))
        return;
    claimed->levels->push_back(Value(res->level));
    // The reply carries the level only, so the amount is looked up for the notice: level 15 gives
    // 300. A level that is not in the table leaves it at 0.
    int32_t amount = 0;
    for (const auto& prize : LEVEL_PRIZES) {
        if (prize.level == res->level)
            amount = prize.prize;
    }
    if (auto hub = support::hub())
        hub->addSystemNotice("获得" + std::to_string(amount) + "元宝");
    // The claim of the last open prize ends the activity. The page, if it is on stage, hides its
    // part, and the method returns without pushing LEVEL_GAIN_RES.
    if (claimed->levels->size() >= LEVEL_PRIZE_COUNT) {
        if (auto hub = support::hub()) {
            if (auto page = hub->getUiFromStage<qiyu::QiYuPage>())
                page->hideHuoDongPage();
        }
        return;
    }
    claimed.store();
    support::push(ClientDataType::LEVEL_GAIN_RES, resValue);
}

// ---- master coaching

void QiYuDataManager::onQueryResult(const Value& res)
{
    // Set before the push, so that code reading the new tasks afterwards finds the time that
    // belongs to them.
    zhiDianQueryTime = support::clockNow();
    support::push(ClientDataType::ZHIDIAN_DATA, res);
}

void QiYuDataManager::onGainResult(const Value& resValue)
{
    auto res = resValue.as<ZhidianGainResult>();
    // A reply of another type gets -1, which fails the range test below and is logged instead of
    // erasing a task.
    int32_t index = res ? res->index : -1;
    if (support::Stored<ZhidianQueryResult> list { ClientDataType::ZHIDIAN_DATA }) {
        auto& tasks = list->zhidians;
        // Erasing outside the vector would be undefined behaviour, hence both bounds. Removing
        // position 1 of three tasks moves the third one up to position 1, so positions taken
        // before the removal no longer hold.
        if (index >= 0 && static_cast<size_t>(index) < tasks.size())
            tasks.erase(tasks.begin() + index);
        else
            support::logSkipped(QI_YU_LOG, "no coaching task at position " + std::to_string(index));
    }
    // The result window opens and the page is told the position even when no task was removed.
    common::VQPopUpManager::addPopUp(runtime::make<qiyu::ZhiDianResultWindow>(resValue), true);
    if (auto hub = support::hub()) {
        if (auto page = hub->getUiFromStage<qiyu::QiYuPage>())
            page->finishedOneZhiDian(index);
    }
}

// ---- prayer for souls

int32_t QiYuDataManager::getTargeRoleId(int32_t roleId)
{
    Value souls = DatTool::getDatObj("XuYuan", Value("soul"));
    // An empty optional means "no match, go on", which keeps a matching entry whose gain is 0
    // apart from no match.
    auto visit = [&](const Value& entry) -> std::optional<int32_t> {
        if (entry.isObject() && entry["source"].toNumber() == roleId)
            return entry["gain"].toInt32();
        return std::nullopt;
    };
    // The table section may be an array or an object keyed by text, and both are searched in their
    // own order until the first match.
    if (souls.isArray()) {
        for (const auto& entry : souls.asArray()) {
            if (auto gain = visit(entry))
                return *gain;
        }
    } else if (souls.isObject()) {
        for (const auto& [key, entry] : souls.asObject().entries()) {
            if (auto gain = visit(entry))
                return *gain;
        }
    }
    // Without a match the caller adds its offset to 0, so face2 is then the bare FACE_OFFSET.
    return 0;
}

void QiYuDataManager::onXuyuanResult(const Value& resValue)
{
    auto res = resValue.as<XuyuanRes>();
    // Kept because oneEffectStopHandler needs the reply after the effect, when this call is long
    // over.
    _xuYuanResult = resValue;
    if (!res) {
        support::logSkipped(QI_YU_LOG, "a prayer result without its record");
        return;
    }
    // The effect takes its pictures by face id: a soulId of 15 becomes face1 42000015. face2 is
    // the role that the table names for that soul, and face3 is the one really received.
    Value data = support::makeRow({ { "face1", res->soulId + FACE_OFFSET },
        { "face2", getTargeRoleId(res->soulId) + FACE_OFFSET }, { "face3", res->souleGet + FACE_OFFSET },
        { "count", res->count } });
    _effectSet.play(EFFECT_XUYUAN, data, runtime::bind(this, &QiYuDataManager::oneEffectStopHandler));
}

void QiYuDataManager::effectloadok()
{
    _effectSet.start(0);
}

void QiYuDataManager::oneEffectStopHandler(int32_t)
{
    // The slot is cleared by hand here, before the result window goes up.
    _effectSet.clear();
    // Opened before the state is checked, so the player sees the result even if there is no stored
    // state to update.
    common::VQPopUpManager::addPopUp(runtime::make<qiyu::XuYuanResultWindow>(_xuYuanResult), true);
    auto result = _xuYuanResult.as<XuyuanRes>();
    support::Stored<XuyuanData> state(ClientDataType::XU_YUAN_DATA);
    if (!state || !result) {
        support::logSkipped(QI_YU_LOG, "no prayer state to update");
        return;
    }
    // The two counts change only now, at the end of the effect, and not when the reply came in.
    // The rest of the stored state is left as it is.
    state->freeCount = result->freeCount;
    state->vipCount = result->vipCount;
    state.push();
}

// ---- ship care

void QiYuDataManager::onCanBaiQueryResult(const Value& res)
{
    support::push(ClientDataType::CANBAI_QUERY_RESULT, res);
}

namespace {

// The pop-up of a found item by its kind.
runtime::Ref<components::VQPopupWindow> foundItemWindow(int32_t itemId, int32_t quantity)
{
    const char* kind = ItemType::getItemTypeByItemid(itemId);
    // The kind can be null, and a std::string must not be built from a null pointer.
    std::string k = kind ? kind : "";
    if (k == ItemType::Skill) {
        auto skill = runtime::make<net::data::player::SkillData>();
        skill->itemid = itemId;
        // What the quantity means depends on the kind: a found 3 is the level of a skill, the
        // strength of a piece of equipment, or the count of the other items.
        skill->level = quantity;
        return runtime::make<displays::skill::SkillInfoPanel>(skill, 100, "意外收获", Value::null(), true, true);
    }
    if (k == ItemType::ZhuangBei) {
        auto equip = runtime::make<net::data::player::EquipData>();
        equip->itemid = itemId;
        equip->strength = quantity;
        return runtime::make<displays::equip::EquipInfoPanel>(equip, 2, "意外收获");
    }
    if (k == ItemType::FuZhu || k == ItemType::TeShu || k == ItemType::LiBao) {
        auto item = runtime::make<net::data::player::ItemData>();
        item->itemid = itemId;
        item->quantity = quantity;
        return runtime::make<displays::bag::ItemInfoWindow>(
            support::makeRow({ { "itemData", Value(item) } }), "哈哈！捡到宝啦！", false);
    }
    // Other kinds have no window; the caller tests for null and then opens nothing.
    return nullptr;
}

}

void QiYuDataManager::onCanBaiSignResult(const Value& resValue)
{
    common::Loading::hideLoading();
    auto res = resValue.as<CanBaiSignResult>();
    if (!res)
        return;
    // Without a stored care record the notice and the update are left out, but a found item is
    // still shown further down.
    if (support::Stored<CanBaiQueryResult> care { ClientDataType::CANBAI_QUERY_RESULT }) {
        // The notice has to be put together before the fields are overwritten below: care->days is
        // still the count before this signing, hence the + 1. With 4 days stored and an item
        // found, it speaks of 5 days. A nonzero `again` takes precedence over a found item.
        std::string notice;
        if (res->again != 0)
            notice = "每日养护，不可中断。";
        else if (res->item && res->item->itemid != 0)
            notice = "连续" + std::to_string(care->days + 1) + "天，定有收获。";
        else
            notice = "连续养护可获得宝物、神秘饰品、高级技能等你拿。";
        if (auto hub = support::hub())
            hub->addSystemNotice(notice);
        care->id = res->id;
        care->days = res->days;
        care->can = res->can;
        care.push();
    }
    if (!res->item)
        return;
    if (auto window = foundItemWindow(res->item->itemid, res->item->quantity))
        common::VQPopUpManager::addPopUp(window, true);
}

// ---- consecutive-login prizes

namespace {

// The members of an object, each given `index` = its key, ordered by that key as a number.
runtime::ValueArray indexedMembers(const Value& object, std::string_view skipKey = {})
{
    runtime::ValueArray members;
    if (!object.isObject())
        return members;
    for (const auto& [key, value] : object.asObject().entries()) {
        // Only objects are members; plain values beside them are passed over.
        if (key == skipKey || !value.isObject())
            continue;
        // Written into the member itself and not into a copy, so the reply's own objects carry an
        // "index" field from here on.
        value.set("index", key);
        members.push_back(value);
    }
    static constexpr support::SortKey BY_INDEX[] = { { "index" } };
    // Sorting by number matters from ten members on: the keys 1, 2 and 10 stay in that order,
    // while as text 10 would come before 2.
    support::sortRows(members, BY_INDEX);
    return members;
}

Value gainStateOf(const Value& gainInfo, size_t day)
{
    // Days count from 1 and are looked up as text. A day that has no state, or a missing state
    // object, gives 0, so a row has a gainState in any case.
    Value state = gainInfo.isObject() ? gainInfo[std::to_string(day)] : Value();
    return state.isNullish() ? Value(0) : state;
}

}

runtime::Ref<toolkit::data::ListCollection> QiYuDataManager::getContinuousLandingList(
    const Value& infoValue, const Value& atlas, int32_t poolId) const
{
    auto info = infoValue.as<ContinuousLoginQueryResult>();
    runtime::ValueArray rows;
    if (!info)
        return support::collectionOf({});
    auto days = indexedMembers(info->actions);
    for (size_t i = 0; i < days.size(); ++i) {
        // The outer call has just written "index" into the day object; skipping that key keeps it
        // from being taken for one of the day's items.
        Value items = Value::newArray(indexedMembers(days[i], "index"));
        // The day is the position in the sorted list plus 1 and not the original key, so the
        // numbering has no gaps, and the same number selects the gain state.
        rows.push_back(support::makeRow({ { "day", static_cast<int32_t>(i + 1) }, { "items", items },
            { "gainState", gainStateOf(info->gainInfo, i + 1) }, { "atlas", atlas }, { "poolId", poolId },
            { "huoDongId", info->huoDongId ? Value(*info->huoDongId) : Value::null() } }));
    }
    return support::collectionOf(std::move(rows));
}

void QiYuDataManager::onLoginGains()
{
    // Until gains have been put into loginGains as an array there is nothing to show.
    if (!loginGains.isArray())
        return;
    Value items = Value::newArray();
    for (const auto& g : loginGains.asArray()) {
        Value type = fieldOf(g, "type");
        std::string kind = type.isString() ? type.asString() : "";
        auto item = runtime::make<net::data::player::ItemData>();
        // The two currencies are named by their type and get the item ids -2 and -1; for the other
        // types the gain's own id is used.
        item->itemid = kind == "yinBi" ? -2 : kind == "yuanBao" ? -1 : fieldOf(g, "id").toInt32();
        item->quantity = fieldOf(g, "count").toInt32();
        items.push(Value(item));
    }
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(runtime::make<displays::bag::LiBaoInfoWindow>(items, "bag"), true);
}

runtime::Ref<toolkit::data::ListCollection> QiYuDataManager::updateGetPrizeState(const Value& resultValue) const
{
    auto result = resultValue.as<ContinuousLoginPrizeResult>();
    runtime::ValueArray rows;
    // A day count past any event's length is a damaged reply, not a year of rows.
    int32_t days = result ? std::clamp(result->days, 0, MAX_LOGIN_DAYS) : 0;
    // Reports a count that the clamp changed: 400 days are logged and cut to 366, a negative count
    // is logged and gives no rows.
    if (result && days != result->days)
        support::logSkipped(QI_YU_LOG, "a prize state of " + std::to_string(result->days) + " days");
    // The count is above 0 only when there is a result, so the loop body never meets a null one.
    // These rows hold nothing but the gain state, in day order.
    for (int32_t i = 0; i < days; ++i)
        rows.push_back(support::makeRow({ { "gainState", gainStateOf(result->gainInfo, static_cast<size_t>(i + 1)) } }));
    return support::collectionOf(std::move(rows));
}

}
