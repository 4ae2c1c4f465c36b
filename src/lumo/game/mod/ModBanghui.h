/*
 * Declares the receiver for banghui replies, which plugs into the network layer through
 * IBanghuiListener. It has no data members: records pass through the callbacks, and the one value
 * that is kept lives in the data center. Several record types are used by more than one callback,
 * so the choice of method carries meaning that the parameter type does not.
 */
#pragma once

#include "lumo/net/client/listeners/IBanghuiListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The two bases play different parts: runtime::Object supplies className, and IBanghuiListener
   supplies the callbacks. Because of override, a signature that drifts from the interface fails to
   compile instead of silently becoming a new method. */
class ModBanghui : public runtime::Object, public net::client::listeners::IBanghuiListener {
public:
    /* A fixed string that does not follow the C++ name, so renaming the class leaves it unchanged. */
    std::string className() const override { return "lumo.game.mod::ModBanghui"; }

    void onOpenBanghui(const runtime::Ref<lumo::net::data::banghui::BanghuiOpenInfo>& record) override;
    void onBanghuiList(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record) override;
    /* Same parameter type as onBanghuiList, but sent to the interface under a different key. */
    void onBanghuiSearchRes(const runtime::Ref<lumo::net::data::banghui::BanghuiList>& record) override;
    void onMemberList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record) override;
    void onBanghuiDetail(const runtime::Ref<lumo::net::data::banghui::BanghuiDetail>& record) override;
    void onApplyList(const runtime::Ref<lumo::net::data::banghui::BanghuiMemberList>& record) override;
    void onContribStatus(const runtime::Ref<lumo::net::data::banghui::BangContribStatus>& record) override;
    void onContribRes(const runtime::Ref<lumo::net::data::banghui::BangContribRes>& record) override;
    void onCaiquanStatus(const runtime::Ref<lumo::net::data::banghui::BangCaiquanStatus>& record) override;
    void onCaiquanResult(const runtime::Ref<lumo::net::data::banghui::BangCaiquanResult>& record) override;
    void onStartCaiquanRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record) override;
    /* The only callback here that stores something: it replaces familyId in the data center and
       sends no UI message. */
    void onBanghuiIdRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record) override;
    void onBanghuiEvents(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record) override;
    void onChangeNoticeRes(const runtime::Ref<lumo::net::data::banghui::BangRes>& record) override;
    void onBanghuiApplyRes(const runtime::Ref<lumo::net::data::banghui::BangApplyRes>& record) override;
    void onChangeRankRes(const runtime::Ref<lumo::net::data::banghui::ChangeRankRes>& record) override;
    void onBanghuiWarPrize(const runtime::Ref<lumo::net::data::banghui::BangWarPrize>& record) override;
    /* Takes a display-side report type, which ties this header's interface to the UI namespace. */
    void onBanghuiWarReplay(const runtime::Ref<lumo::ui::displays::family::familyFight::FFFightReport>& record) override;
    void onBanghuiWarPrizeStatus(const runtime::Ref<lumo::net::data::banghui::BangWarPrizeStatus>& record) override;
    void onBanghuiWarJoinStatus(const runtime::Ref<lumo::net::data::banghui::BangWarJoinStatus>& record) override;
    void onBanghuiWarLingStatus(const runtime::Ref<lumo::net::data::banghui::BangWarLingStatus>& record) override;
    void onBanghuiWarRankList(const runtime::Ref<lumo::net::data::banghui::BangWarRankList>& record) override;
    void onBanghuiWarJoinerList(const runtime::Ref<lumo::net::data::banghui::BangWarMemberList>& record) override;
    void onBanghuiPrizeList(const runtime::Ref<lumo::net::data::banghui::BangPrizes>& record) override;
    /* Uses BangEvents like onBanghuiEvents, though the two end up under separate keys. */
    void onBanghuiPrizeDistributeList(const runtime::Ref<lumo::net::data::banghui::BangEvents>& record) override;};

}
