#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "runtime/Object.h"

namespace lumo::net::client::listeners {

// Receives the replies of the trial tower module.
class IBattleListener {
public:
    virtual ~IBattleListener() = default;

    virtual void onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& data) = 0;
    virtual void onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& data) = 0;
    virtual void onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& data) = 0;
    virtual void onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& data) = 0;
    virtual void onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& data) = 0;
    virtual void onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& data) = 0;
    virtual void onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& data) = 0;
    virtual void onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& data) = 0;
};

}
