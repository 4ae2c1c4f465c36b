/*
 * Turns banghui replies from the network listener into messages for the interface. Each callback
 * traces its record and then, with one exception, hands that same record to hub()->sendDataToUI
 * under a ClientDataType key, which is what identifies the reply on the other side. The exception
 * copies a value into the data center and sends nothing. The callbacks do not call one another and
 * hold no state of their own, so the stored id is the only thing here that outlives a reply.
 */
#include "lumo/game/mod/ModBanghui.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/banghui/BangApplyRes.h"
#include "lumo/net/data/banghui/BangCaiquanResult.h"
#include "lumo/net/data/banghui/BangCaiquanStatus.h"
#include "lumo/net/data/banghui/BangContribRes.h"
#include "lumo/net/data/banghui/BangContribStatus.h"
#include "lumo/net/data/banghui/BangEvents.h"
#include "lumo/net/data/banghui/BangPrizes.h"
#include "lumo/net/data/banghui/BangRes.h"
#include "lumo/net/data/banghui/BangWarJoinStatus.h"
#include "lumo/net/data/banghui/BangWarLingStatus.h"
#include "lumo/net/data/banghui/BangWarMemberList.h"
#include "lumo/net/data/banghui/BangWarPrize.h"
#include "lumo/net/data/banghui/BangWarPrizeStatus.h"
#include "lumo/net/data/banghui/BangWarRankList.h"
#include "lumo/net/data/banghui/BanghuiDetail.h"
#include "lumo/net/data/banghui/BanghuiList.h"
#include "lumo/net/data/banghui/BanghuiMemberList.h"
#include "lumo/net/data/banghui/BanghuiOpenInfo.h"
#include "lumo/net/data/banghui/ChangeRankRes.h"
#include "lumo/ui/displays/family/familyFight/FFFightReport.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

// The record's fields are not read here, so a reply with nothing in it still produces a
// FAMILY_OPEN message. The same holds for the other forwarding callbacks.
void ModBanghui::onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& record)
{
    trace("ModBanghui.onOpenBanghui ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_OPEN, record);
}

// The full list and the search result arrive as the same BanghuiList type. Only the key separates
// them: this one goes out as FAMILY_RANK_LIST, the search as FAMILY_JOIN_SEARCH_RES.
void ModBanghui::onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record)
{
    trace("ModBanghui.onBanghuiList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_RANK_LIST, record);
}

// Keeps its own key so that a search result does not reach the interface as if it were the ranking
// list.
void ModBanghui::onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record)
{
    trace("ModBanghui.onBanghuiSearchRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_JOIN_SEARCH_RES, record);
}

// Uses BanghuiMemberList for current members. onApplyList sends the same type for applicants, so a
// handler cannot rely on the record type to know which list it was given.
void ModBanghui::onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record)
{
    trace("ModBanghui.onMemberList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER, record);
}

void ModBanghui::onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& record)
{
    trace("ModBanghui.onBanghuiDetail ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_DETAIL, record);
}

// FAMILY_SHENGQING marks these entries as applicants. Sending them as FAMILY_MEMBER would compile
// just as well but would present them as members.
void ModBanghui::onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record)
{
    trace("ModBanghui.onApplyList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_SHENGQING, record);
}

void ModBanghui::onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& record)
{
    trace("ModBanghui.onContribStatus ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_JIANSHE, record);
}

// Carries the outcome of a contribution, while onContribStatus carries the state. The record types
// differ, so the two keys must stay paired with their own callbacks.
void ModBanghui::onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& record)
{
    trace("ModBanghui.onContribRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_JIANSHE_RES, record);
}

// Status, result and start reply of caiquan travel under three separate keys with three separate
// record types. A handler for one key cannot read the record of another.
void ModBanghui::onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& record)
{
    trace("ModBanghui.onCaiquanStatus ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_OPEN, record);
}

void ModBanghui::onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& record)
{
    trace("ModBanghui.onCaiquanResult ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_PRIZE, record);
}

// BangRes is a general reply type that is also used by onBanghuiIdRes and onChangeNoticeRes. Its
// value has to be read in the light of the key it was sent under.
void ModBanghui::onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onStartCaiquanRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_START_CAIQUAN, record);
}

// Updates shared state instead of notifying the interface. Code that shows the family id must read
// it from the data center, because no message announces that it changed.
void ModBanghui::onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onBanghuiIdRes ", record);
    // The record is dereferenced here, unlike in the forwarding callbacks, so it must not be null.
    // Each reply overwrites the previous id without comparing the two, so the latest one wins.
    center()->familyId = record->value;
}

// BangEvents is sent here under the caiquan record key, and onBanghuiPrizeDistributeList sends the
// same type under a different one. Changes to BangEvents therefore concern both displays.
void ModBanghui::onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record)
{
    trace("ModBanghui.onBanghuiEvents ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_CAIQUAN_ZHANJI, record);
}

// Forwards the whole BangRes rather than its value, leaving the receiver to decide how to present
// success or failure.
void ModBanghui::onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onChangeNoticeRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_CHANGE_NOTICE_RES, record);
}

void ModBanghui::onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& record)
{
    trace("ModBanghui.onBanghuiApplyRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_APPLY_RES, record);
}

// The reply to a rank change goes out as FAMILY_MEMBER_RES, not under a key named after ranks.
// Search for that key to find what reacts to it.
void ModBanghui::onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& record)
{
    trace("ModBanghui.onChangeRankRes ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_MEMBER_RES, record);
}

// This key differs from the one in onBanghuiWarPrizeStatus by little more than its ending, yet the
// records are of different types. Swapping the keys would compile and give each handler a record
// it does not expect.
void ModBanghui::onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& record)
{
    trace("ModBanghui.onBanghuiWarPrize ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_GUANZHAN_AND_LINGJIANG, record);
}

// The record type belongs to the ui::displays namespace, not to net::data like the others here, so
// changing that display class also changes this network callback.
void ModBanghui::onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& record)
{
    trace("ModBanghui.onBanghuiWarReplay ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_GUANZHAN_RES, record);
}

void ModBanghui::onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& record)
{
    trace("ModBanghui.onBanghuiWarPrizeStatus ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_GUANZHAN_LINGJIANG_VIEW, record);
}

// FAMILY_CHUANGGUAN_OPEN carries the join status, whereas the list of joiners is sent separately
// by onBanghuiWarJoinerList as FAMILY_BUZHEN_OPEN.
void ModBanghui::onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& record)
{
    trace("ModBanghui.onBanghuiWarJoinStatus ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_CHUANGGUAN_OPEN, record);
}

void ModBanghui::onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& record)
{
    trace("ModBanghui.onBanghuiWarLingStatus ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_ADDBUFF_VIEW, record);
}

// A war ranking has its own BangWarRankList type and key, so it does not mix with the general list
// sent by onBanghuiList.
void ModBanghui::onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& record)
{
    trace("ModBanghui.onBanghuiWarRankList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANKONG_RES, record);
}

void ModBanghui::onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& record)
{
    trace("ModBanghui.onBanghuiWarJoinerList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_BUZHEN_OPEN, record);
}

void ModBanghui::onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& record)
{
    trace("ModBanghui.onBanghuiPrizeList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN_OPEN, record);
}

// The double underscore in the key is part of the enumerator's name and must be kept.
void ModBanghui::onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record)
{
    trace("ModBanghui.onBanghuiPrizeDistributeList ", record);
    hub()->sendDataToUI(ClientDataType::FAMILY_ZHANLI_PIN__FENPEI_JILU, record);
}

}
