/*
 * Relays battle replies to the xueZhanData manager held by the data center. Each callback traces
 * the record and then calls the manager method of the same name, passing the record on unchanged.
 * Nothing is sent to the interface from here, so any screen update has to start in the manager.
 * The data center must already hold that manager when the first reply arrives.
 */
#include "lumo/game/mod/ModBattle.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/battle/BattleGateInfo.h"
#include "lumo/net/data/battle/BattleNodeBuff.h"
#include "lumo/net/data/battle/BattleNodePrize.h"
#include "lumo/net/data/battle/BattleOpenInfo.h"
#include "lumo/net/data/battle/BattlePaiHang.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/net/data/battle/BattleYestodayBuff.h"
#include "lumo/ui/data/XueZhanDataManager.h"

namespace lumo::game::mod {

// Opening data is given to the manager as it came; no earlier battle state is cleared on this
// side.
void ModBattle::onOpenResult(const runtime::Ref<lumo::net::data::battle::BattleOpenInfo>& record)
{
    trace("ModBattle.onOpenResult ", record);
    center()->xueZhanData->onOpenResult(record);
}

void ModBattle::onShowGate(const runtime::Ref<lumo::net::data::battle::BattleGateInfo>& record)
{
    trace("ModBattle.onShowGate ", record);
    center()->xueZhanData->onShowGate(record);
}

// The parameter is a general BattleResult, but this path always reports it as a failure. The
// record is not examined to confirm that.
void ModBattle::onBattleFail(const runtime::Ref<lumo::net::data::battle::BattleResult>& record)
{
    trace("ModBattle.onBattleFail ", record);
    center()->xueZhanData->onBattleFail(record);
}

// The spelling Yestoday is shared by the record type, the callback and the manager method, so
// correcting it in one place alone breaks the build.
void ModBattle::onShowYestodayBuff(const runtime::Ref<lumo::net::data::battle::BattleYestodayBuff>& record)
{
    trace("ModBattle.onShowYestodayBuff ", record);
    center()->xueZhanData->onShowYestodayBuff(record);
}

void ModBattle::onShowNodeBuff(const runtime::Ref<lumo::net::data::battle::BattleNodeBuff>& record)
{
    trace("ModBattle.onShowNodeBuff ", record);
    center()->xueZhanData->onShowNodeBuff(record);
}

void ModBattle::onPaiHang(const runtime::Ref<lumo::net::data::battle::BattlePaiHang>& record)
{
    trace("ModBattle.onPaiHang ", record);
    center()->xueZhanData->onPaiHang(record);
}

void ModBattle::onShowNodePrize(const runtime::Ref<lumo::net::data::battle::BattleNodePrize>& record)
{
    trace("ModBattle.onShowNodePrize ", record);
    center()->xueZhanData->onShowNodePrize(record);
}

// Handles the prizes for the ranking, while onPaiHang delivers the ranking itself. The two are
// independent calls, and neither waits for the other.
void ModBattle::onShowPaihangPrize(const runtime::Ref<lumo::net::data::battle::BattlePaihangPrize>& record)
{
    trace("ModBattle.onShowPaihangPrize ", record);
    center()->xueZhanData->onShowPaihangPrize(record);
}

}
