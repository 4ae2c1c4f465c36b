/*
 * Keeps the stake pairs of the rock-paper-scissors game and turns server replies into pushes on
 * the data centre. A pair list goes through onUpdateQueryResult into itemsData_; cacheCaiQuanData,
 * called when a throw is made, notes the time and keeps those pairs for onCaiQuanResult, which
 * refreshes the bag the stake came from. Both pair look-ups read caiQuanItemIndex at the moment of
 * the call, since only the pairs are cached and not the index. The static helpers sort an item id
 * into a kind and pick the name, uid or count source by it.
 */
#include "lumo/ui/data/CaiQuanDataManager.h"

#include <cstring>

#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/huodong/CaiQuanDoResult.h"
#include "lumo/net/data/huodong/CaiQuanQueryReuslt.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/SkillData.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "runtime/Ecma.h"
#include "runtime/utils/Timing.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using lumo::common::enum_::ItemType;
using net::data::huodong::CaiQuanDoResult;
using net::data::huodong::CaiQuanPairData;
using net::data::huodong::CaiQuanQueryReuslt;
using runtime::Value;

namespace {

constexpr const char* CAI_QUAN_LOG = "CaiQuanDataManager";
// A pair list that comes this soon after a throw waits, so the throw's result is seen first.
constexpr int32_t SETTLE_MS = 2000;
// Delay handed to the push of a list that lands inside that window: one arriving 500 ms after a
// throw is pushed with 1000, one arriving 2000 ms after it with 0.
constexpr int32_t SETTLE_DELAY = 1000;

// What a stake of an item takes, by the item's kind.
enum class Kind { Money, Equip, Item, Skill, Other };

// Money is tested first, by id alone. The type string may be null for an unknown id, in which case
// no comparison matches and the result is Other.
Kind kindOf(int32_t itemId)
{
    if (CaiQuanDataManager::isItemMoney(itemId))
        return Kind::Money;
    const char* type = ItemType::getItemTypeByItemid(itemId);
    auto is = [type](const char* kind) { return type && std::strcmp(type, kind) == 0; };
    if (is(ItemType::ZhuangBei))
        return Kind::Equip;
    if (is(ItemType::TeShu) || is(ItemType::FuZhu))
        return Kind::Item;
    if (is(ItemType::Skill))
        return Kind::Skill;
    return Kind::Other;
}

// Gives null both when no pairs are held, which is silent, and for an index outside 0 to 2, which
// is logged. Callers must test the result.
runtime::Ref<CaiQuanPairData> pairAt(const runtime::Ref<CaiQuanQueryReuslt>& pairs, int32_t index)
{
    if (!pairs)
        return nullptr;
    switch (index) {
    case 0:
        return pairs->pair0;
    case 1:
        return pairs->pair1;
    case 2:
        return pairs->pair2;
    default:
        support::logSkipped(CAI_QUAN_LOG, "pair index " + std::to_string(index) + " is not 0 to 2");
        return nullptr;
    }
}

}

runtime::Ref<CaiQuanPairData> CaiQuanDataManager::getCurrentCaiQuanData() const
{
    return pairAt(itemsData_, caiQuanItemIndex);
}

runtime::Ref<CaiQuanPairData> CaiQuanDataManager::getCachedCaiQuanData() const
{
    return pairAt(itemsDataCache_, caiQuanItemIndex);
}

// Keeps a reference to the pairs, not a copy. That is enough because onUpdateQueryResult puts a
// new record into itemsData_ and leaves the old one unedited.
void CaiQuanDataManager::cacheCaiQuanData()
{
    lastCaiQuanTimer_ = runtime::utils::getTimer();
    itemsDataCache_ = itemsData_;
    _thrown = true;
}

void CaiQuanDataManager::onUpdateQueryResult(const Value& record)
{
    auto pairs = record.as<CaiQuanQueryReuslt>();
    if (!pairs) {
        support::logSkipped(CAI_QUAN_LOG, "a pair list that is no pair record");
        return;
    }
    // The very same record object again changes nothing: the pick window stays open and no push
    // goes out.
    if (pairs == itemsData_)
        return;
    if (auto pick = common::VQPopUpManager::getPopUpByClassName<displays::qiyu::caiquan::CaiQuanPopWindow>())
        pick->closeWindow();
    itemsData_ = pairs;
    // lastCaiQuanTimer_ starts at 0, so without _thrown a list arriving while the timer is still
    // below 2000 would be held back although no throw was made.
    bool settling = _thrown && runtime::utils::getTimer() - lastCaiQuanTimer_ < SETTLE_MS;
    support::push(ClientDataType::CAI_QUAN_DATA, record, settling ? SETTLE_DELAY : 0);
}

void CaiQuanDataManager::onCaiQuanResult(const Value& record)
{
    auto result = record.as<CaiQuanDoResult>();
    if (!result || !result->success)
        return;
    auto played = getCachedCaiQuanData();
    if (!played) {
        support::logSkipped(CAI_QUAN_LOG, "a throw result with no throw made");
        return;
    }
    // The kind comes from fromId of the cached pair, as a newer list may already have replaced the
    // current one. Money and Other stakes refresh no bag.
    switch (kindOf(played->fromId)) {
    case Kind::Equip:
        support::refreshBag(support::Bag::Equip);
        break;
    case Kind::Item:
        support::refreshBag(support::Bag::Item);
        break;
    case Kind::Skill:
        support::refreshBag(support::Bag::Skill);
        break;
    case Kind::Money:
    case Kind::Other:
        break;
    }
    // Set before the push, so that whatever reacts to it already finds the new lastResult.
    lastResult = result->rand;
    support::push(ClientDataType::CAI_QUAN_RESULT, record);
}

bool CaiQuanDataManager::isItemMoney(int32_t itemId)
{
    return itemId == YIN_BI || itemId == YUAN_BAO;
}

std::string CaiQuanDataManager::getItemName(int32_t itemId)
{
    if (itemId == YUAN_BAO)
        return "元宝";
    if (itemId == YIN_BI)
        return "银币";
    Value name;
    switch (kindOf(itemId)) {
    case Kind::Equip:
    case Kind::Skill:
        name = support::fieldOf(lumo::common::dat::DatTool::getItemObj(itemId), "name");
        break;
    case Kind::Item:
        // Records of this kind hold their name one level deeper, under "info", unlike equipment
        // and skills.
        name = support::fieldOf(support::fieldOf(lumo::common::dat::DatTool::getItemObj(itemId), "info"), "name");
        break;
    default:
        break;
    }
    if (name.isString())
        return name.asString();
    // With no name in the tables the id itself is shown, so 12345 gives "12345" and the caller
    // always gets some text.
    return runtime::ecma::numberToString(itemId);
}

std::optional<std::string> CaiQuanDataManager::getItemUid(int32_t itemId)
{
    const auto& data = support::center();
    runtime::Ref<net::data::player::ItemData> found;
    switch (kindOf(itemId)) {
    case Kind::Money:
        // An empty string means that money needs no uid; nullopt further down means that nothing
        // suitable is owned. Callers must keep the two apart.
        return std::string();
    case Kind::Equip:
        found = data ? data->equipData->getEquipDataByItemId(itemId, 1, -1) : nullptr;
        break;
    case Kind::Item:
        found = data ? data->bagData->getItemInBag(itemId) : nullptr;
        break;
    case Kind::Skill:
        found = data ? data->skillData->getSkillData(itemId, 1, -1) : nullptr;
        break;
    case Kind::Other:
        break;
    }
    if (!found)
        return std::nullopt;
    return found->uid;
}

bool CaiQuanDataManager::hasItemWithLevel1(int32_t itemId, int32_t count)
{
    const auto& data = support::center();
    if (!data)
        return false;
    switch (kindOf(itemId)) {
    case Kind::Money: {
        // A missing player record counts as holding 0, so a count of 0 passes and 1 fails. A
        // missing data centre has already given false for every count.
        double held = !data->player ? 0 : itemId == YUAN_BAO ? data->player->yuanbao : data->player->yinbi;
        return count <= held;
    }
    case Kind::Equip:
        return data->equipData->getEquipCountByItemId(itemId, 1, -1) >= count;
    case Kind::Item:
        return data->bagData->getItemCount(itemId) >= count;
    // One skill of the kind, whatever the count asked.
    case Kind::Skill:
        return data->skillData->getSkillData(itemId, 1, -1) != nullptr;
    case Kind::Other:
        return false;
    }
    return false;
}

}
