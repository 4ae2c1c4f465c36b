#pragma once

#include "runtime/Object.h"
#include "lumo/net/Forward.h"

namespace lumo::net::client::listeners {

// Receives the replies of the player module.
class IPlayerListener {
public:
    virtual ~IPlayerListener() = default;

    virtual void onLoadPlayerRes(const runtime::Ref<lumo::net::data::player::PlayerData>& data) = 0;
    virtual void onLoadTeamRes(const runtime::Ref<lumo::net::data::player::TeamRes>& data) = 0;
    virtual void onUpdateStat(const runtime::Value& data) = 0;
    virtual void onPlayerRename(const runtime::Ref<lumo::net::data::account::ErrorCode>& data) = 0;
    virtual void onUserData(const runtime::Value& data) = 0;
    virtual void onHistoryData(const runtime::Ref<lumo::net::data::player::HistoryRes>& data) = 0;
    virtual void onHistoryItemUpdate(const runtime::Ref<lumo::net::data::player::HistoryItem>& data) = 0;
    virtual void onEnterGame() = 0;
    virtual void onUserChargeResult(const runtime::Ref<lumo::net::data::player::ChargeResult>& data) = 0;
    virtual void onFirstChargeResult(const runtime::Ref<lumo::net::data::player::FirstChargeRes>& data) = 0;
    virtual void onFirstChargeYuanbao(const runtime::Ref<lumo::net::data::player::FirstChargeYuanbaoRes>& data) = 0;
    virtual void onTiliRecoverRes(const runtime::Ref<lumo::net::data::player::TiliRecoverRes>& data) = 0;
    virtual void onDailyLoginRes(const runtime::Ref<lumo::net::data::player::DailyLoginRes>& data) = 0;
    virtual void onLoginGainRes(const runtime::Ref<lumo::net::data::player::LoginGainRes>& data) = 0;
    virtual void onFuseRes(const runtime::Ref<lumo::net::data::player::FuseRes>& data) = 0;
    virtual void onOpenBiguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) = 0;
    virtual void onRoleChuguanRes(const runtime::Ref<lumo::net::data::player::RoleBiguanRes>& data) = 0;
};

}
