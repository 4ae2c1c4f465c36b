#include "lumo/game/mod/ModBanghui.h"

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

namespace lumo::game::mod {

void ModBanghui::onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& record)
{
    trace("ModBanghui.onOpenBanghui ", record);
    hub()->sendDataToUI("familyopen", record);
}

void ModBanghui::onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record)
{
    trace("ModBanghui.onBanghuiList ", record);
    hub()->sendDataToUI("familyRankList", record);
}

void ModBanghui::onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record)
{
    trace("ModBanghui.onBanghuiSearchRes ", record);
    hub()->sendDataToUI("familyJoinSearchRes", record);
}

void ModBanghui::onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record)
{
    trace("ModBanghui.onMemberList ", record);
    hub()->sendDataToUI("familyMember", record);
}

void ModBanghui::onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& record)
{
    trace("ModBanghui.onBanghuiDetail ", record);
    hub()->sendDataToUI("familyDetail", record);
}

void ModBanghui::onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record)
{
    trace("ModBanghui.onApplyList ", record);
    hub()->sendDataToUI("familyGuanli", record);
}

void ModBanghui::onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& record)
{
    trace("ModBanghui.onContribStatus ", record);
    hub()->sendDataToUI("familyJianShe", record);
}

void ModBanghui::onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& record)
{
    trace("ModBanghui.onContribRes ", record);
    hub()->sendDataToUI("familyJianSheRes", record);
}

void ModBanghui::onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& record)
{
    trace("ModBanghui.onCaiquanStatus ", record);
    hub()->sendDataToUI("familyCaiQuanOpen", record);
}

void ModBanghui::onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& record)
{
    trace("ModBanghui.onCaiquanResult ", record);
    hub()->sendDataToUI("familyCaiQuanPrize", record);
}

void ModBanghui::onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onStartCaiquanRes ", record);
    hub()->sendDataToUI("familyStartCaiQuan", record);
}

void ModBanghui::onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onBanghuiIdRes ", record);
    center()->familyId = record->value;
}

void ModBanghui::onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record)
{
    trace("ModBanghui.onBanghuiEvents ", record);
    hub()->sendDataToUI("familyCaiQuanZhanJi", record);
}

void ModBanghui::onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record)
{
    trace("ModBanghui.onChangeNoticeRes ", record);
    hub()->sendDataToUI("familyChangeNoticeRes", record);
}

void ModBanghui::onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& record)
{
    trace("ModBanghui.onBanghuiApplyRes ", record);
    hub()->sendDataToUI("FamilyApplyRes", record);
}

void ModBanghui::onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& record)
{
    trace("ModBanghui.onChangeRankRes ", record);
    hub()->sendDataToUI("familyMemberRes", record);
}

void ModBanghui::onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& record)
{
    trace("ModBanghui.onBanghuiWarPrize ", record);
    hub()->sendDataToUI("familyGuanZhanAndLingJiang", record);
}

void ModBanghui::onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& record)
{
    trace("ModBanghui.onBanghuiWarReplay ", record);
    hub()->sendDataToUI("familyGuanZhanRes", record);
}

void ModBanghui::onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& record)
{
    trace("ModBanghui.onBanghuiWarPrizeStatus ", record);
    hub()->sendDataToUI("familyGuanZhanOrLingJiangView", record);
}

void ModBanghui::onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& record)
{
    trace("ModBanghui.onBanghuiWarJoinStatus ", record);
    hub()->sendDataToUI("familyChuangGuanOpen", record);
}

void ModBanghui::onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& record)
{
    trace("ModBanghui.onBanghuiWarLingStatus ", record);
    hub()->sendDataToUI("familyAddBuffView", record);
}

void ModBanghui::onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& record)
{
    trace("ModBanghui.onBanghuiWarRankList ", record);
    hub()->sendDataToUI("familyZhanKuangRes", record);
}

void ModBanghui::onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& record)
{
    trace("ModBanghui.onBanghuiWarJoinerList ", record);
    hub()->sendDataToUI("familyBuZhenOpen", record);
}

void ModBanghui::onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& record)
{
    trace("ModBanghui.onBanghuiPrizeList ", record);
    hub()->sendDataToUI("familyZhanLiPinOpen", record);
}

void ModBanghui::onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record)
{
    trace("ModBanghui.onBanghuiPrizeDistributeList ", record);
    hub()->sendDataToUI("familyZhanLiPinFenPeiJiLu", record);
}

}
