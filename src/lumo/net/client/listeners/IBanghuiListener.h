#pragma once

#include "lumo/net/data/banghui/RecordClasses.h"
#include "runtime/Object.h"

namespace lumo::ui::displays::family::familyFight {
class FFFightReport;
}

namespace lumo::net::client::listeners {

// Receives the replies of the guild module.
class IBanghuiListener {
public:
    virtual ~IBanghuiListener() = default;

    virtual void onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& data) = 0;
    virtual void onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) = 0;
    virtual void onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& data) = 0;
    virtual void onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) = 0;
    virtual void onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& data) = 0;
    virtual void onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& data) = 0;
    virtual void onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& data) = 0;
    virtual void onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& data) = 0;
    virtual void onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& data) = 0;
    virtual void onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& data) = 0;
    virtual void onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) = 0;
    virtual void onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) = 0;
    virtual void onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) = 0;
    virtual void onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& data) = 0;
    virtual void onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& data) = 0;
    virtual void onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& data) = 0;
    virtual void onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& data) = 0;
    virtual void onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& data) = 0;
    virtual void onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& data) = 0;
    virtual void onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& data) = 0;
    virtual void onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& data) = 0;
    virtual void onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& data) = 0;
    virtual void onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& data) = 0;
    virtual void onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& data) = 0;
    virtual void onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& data) = 0;
};

}
