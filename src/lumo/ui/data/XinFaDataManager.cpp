/*
 * Sends the mind-method query and upgrade, stores the list under XIN_FA_LIST_DATA and turns such a
 * list into display rows. An upgrade goes round in steps: the request marks the role bag as
 * changed, the reply puts the new record into the stored list, swaps the page and asks for the
 * role bag again. A reply of the wrong type is logged and leaves the stored list as it was. The
 * rows join each record with the "Jue" table, which is looked up by level.
 */
#include "lumo/ui/data/XinFaDataManager.h"

#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/JueProcessor.h"
#include "lumo/net/data/player/JueData.h"
#include "lumo/net/data/player/JueListData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "toolkit/data/ListCollection.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using namespace lumo::net::data::player;
using lumo::common::VQUtil;
using runtime::Value;

namespace {

constexpr const char* XIN_FA_LOG = "XinFaDataManager";

// Position of the attribute in ATTRS, so "atk" gives 2; a missing or unknown text gives -1. The
// loop condition also tests `attr`, so an empty optional is not dereferenced.
int32_t attrIndex(const std::optional<std::string>& attr)
{
    for (size_t i = 0; attr && i < XinFaDataManager::ATTRS.size(); ++i) {
        if (*attr == XinFaDataManager::ATTRS[i])
            return static_cast<int32_t>(i);
    }
    return -1;
}

}

int32_t XinFaDataManager::vigourOf(const std::array<int32_t, 5>& table, int32_t grade)
{
    // The sign is tested before the cast, because a negative grade would become a huge index. With
    // SoulToVigArr, grade 2 gives 3 and grade 5 gives 0.
    return grade >= 0 && static_cast<size_t>(grade) < table.size() ? table[static_cast<size_t>(grade)] : 0;
}

void XinFaDataManager::requestQueryJueInfo()
{
    support::send([](net::client::VQClient& client) { client.modJue()->requestQueryJueInfo(); });
}

void XinFaDataManager::requestUpgradeJue(const std::string& jue, const Value& roles)
{
    // The given-up crew members and souls leave the role bag: the bag asked for after the
    // reply must not be an answer already on its way.
    _roleBag.changed();
    support::send([&](net::client::VQClient& client) { client.modJue()->requestUpgradeJue(jue, roles); });
}

void XinFaDataManager::onJueInfoList(const Value& list)
{
    if (!list.as<JueListData>()) {
        support::logSkipped(XIN_FA_LOG, "a mind-method list reply without a list");
        return;
    }
    support::push(ClientDataType::XIN_FA_LIST_DATA, list);
}

void XinFaDataManager::onUpgradeJue(const Value& jueValue)
{
    auto jue = jueValue.as<JueData>();
    if (!jue)
        support::logSkipped(XIN_FA_LOG, "an upgrade reply without a mind-method record; the stored list stays");
    else if (support::Stored<JueListData> list { ClientDataType::XIN_FA_LIST_DATA }) {
        // The attribute is the key here: the held record with the same `attr` as the reply is the
        // one to be replaced.
        support::editFirst(list->juelist, [&](const JueData& held) { return held.attr == jue->attr; }, jue,
            support::Mark::Put, support::WhenMissing::Skip);
        list.store();
    }
    // The page swap and the bag request stand outside the branches above, so they also run after a
    // reply without a record.
    if (auto hub = support::hub(); hub && hub->ui())
        hub->ui()->swapPage("0104");
    _roleBag.request();
}

runtime::Ref<toolkit::data::ListCollection> XinFaDataManager::getJueList(const Value& listValue)
{
    auto list = listValue.as<JueListData>();
    // A value that is no list gives an empty collection, so callers need no null test.
    if (!list)
        return support::collectionOf({});
    Value table = lumo::common::dat::DatTool::getDatObj("Jue", Value("Jue"));
    runtime::ValueArray rows;
    rows.reserve(list->juelist.size());
    for (size_t i = 0; i < list->juelist.size(); ++i) {
        const auto& jue = list->juelist[i];
        if (!jue) {
            support::logSkipped(XIN_FA_LOG, "mind-method entry " + std::to_string(i) + " is no record");
            continue;
        }
        Value attr = jue->attr ? Value(*jue->attr) : Value::null();
        Value level(jue->level);
        // For level 3 and "atk", `soulMax` is looked up with the keys 3 and "req_vig", and `value`
        // with 3 and "atk". A record without an attribute still gets a row, with type -1 and a
        // null value.
        rows.push_back(support::makeRow({
            { "level", level },
            { "soul", jue->vigour },
            { "type", attrIndex(jue->attr) },
            { "attr", attr },
            { "soulMax", VQUtil::getFromObject(table, Value::newArray({ level, Value("req_vig") })) },
            { "value", jue->attr ? VQUtil::getFromObject(table, Value::newArray({ level, attr })) : Value::null() },
        }));
    }
    return support::collectionOf(std::move(rows));
}

}
