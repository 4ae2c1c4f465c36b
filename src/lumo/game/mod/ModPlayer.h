/*
 * Declares the listener for player-level replies: loading, stat changes, settings, history,
 * charges, login rewards and role results. The implementation spreads them over several managers
 * and the UI.
 */
#pragma once

#include "lumo/net/client/listeners/IPlayerListener.h"
#include "runtime/Object.h"

namespace lumo::game::mod {

/* The class holds no player data itself, so callers that need current values must read them from
   the data center or its managers. */
class ModPlayer : public runtime::Object, public net::client::listeners::IPlayerListener {
public:
    std::string className() const override { return "lumo.game.mod::ModPlayer"; }

    void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& record) override;
    void onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& record) override;
    /* The stat change is a dynamic Value, so its field names are not checked at compile time. */
    void onUpdateStat(const runtime::Value& record) override;
    void onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& record) override;
    /* This Value may be null or lack a config object; the implementation saves it in either case
       and skips the later setup. */
    void onUserData(const runtime::Value& record) override;
    void onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& record) override;
    void onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& record) override;
    /* The only callback without a payload, so it serves purely as a signal. */
    void onEnterGame() override;
    void onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& record) override;
    void onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& record) override;
    void onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& record) override;
    void onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& record) override;
    void onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& record) override;
    void onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& record) override;
    void onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& record) override;
    void onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& record) override;
    void onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& record) override;};

}
