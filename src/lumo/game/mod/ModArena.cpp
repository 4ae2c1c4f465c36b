/*
 * Routes arena replies from the network layer to the place that deals with them, keeping no state
 * of its own. Replies that pages show as they stand go through the hub under a ClientDataType key,
 * which stores them and reaches the registered pages. Scores, fight results and prizes go to the
 * data centre's pkData instead, which decides what follows.
 */
#include "lumo/game/mod/ModArena.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/game/mod/ModSupport.h"
#include "lumo/net/data/arena/ArenaChallenge.h"
#include "lumo/net/data/arena/ArenaFightResult.h"
#include "lumo/net/data/arena/ArenaPanel.h"
#include "lumo/net/data/arena/ArenaPrize.h"
#include "lumo/net/data/arena/ArenaScore.h"
#include "lumo/net/data/arena/Attributes.h"
#include "lumo/net/data/arena/BuyYiZhiRes.h"
#include "lumo/net/data/arena/ReportList.h"
#include "lumo/net/data/arena/WorldPrizeRes.h"
#include "lumo/net/data/fight/FightReport.h"
#include "lumo/ui/data/PkDataManager.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::game::mod {

void ModArena::onArenaPanel(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& record)
{
    trace("ModArena.onArenaPanel ", record);
    // Checked before sending, since an immediate send stores the record itself. The first panel is
    // delivered at once; later ones wait 1000, and the hub merges those that come close together.
    // Replies at 0 and 400 then give one delivery at 1400, with the newer record. Until that
    // delivery the data centre still holds the old panel.
    bool stored = center()->getDataByType(ClientDataType::ARENA_PANEL_DATA) != nullptr;
    hub()->sendDataToUI(ClientDataType::ARENA_PANEL_DATA, record, stored ? 1000 : 0);
}

void ModArena::onArenaScore(const runtime::Ref<lumo::net::data::arena::ArenaScore>& record)
{
    trace("ModArena.onArenaScore ", record);
    center()->pkData->onArenaScore(record);
}

void ModArena::onArenaFightResult(const runtime::Ref<lumo::net::data::arena::ArenaFightResult>& record)
{
    trace("ModArena.onArenaFightResult ", record);
    center()->pkData->onArenaFightResult(record);
}

void ModArena::onArenaPrizePanel(const runtime::Ref<lumo::net::data::arena::ArenaScore>& record)
{
    trace("ModArena.onArenaPrizePanel ", record);
    // This record has the same type as the one in onArenaScore, so the compiler would not notice
    // if the two pkData calls were swapped.
    center()->pkData->onArenaPrizePanel(record);
}

void ModArena::onArenaGainPrizeResult(const runtime::Ref<lumo::net::data::arena::ArenaPrize>& record)
{
    trace("ModArena.onArenaGainPrizeResult ", record);
    center()->pkData->onArenaGainPrizeResult(record);
}

void ModArena::onArenaGainTzfResult(const runtime::Ref<lumo::net::data::arena::ArenaChallenge>& record)
{
    trace("ModArena.onArenaGainTzfResult ", record);
    center()->pkData->onArenaGainTzfResult(record);
}

void ModArena::onArenaQueryBuyYiZhiResult(const runtime::Ref<lumo::net::data::arena::BuyYiZhiRes>& record)
{
    trace("ModArena.onArenaQueryBuyYiZhiResult ", record);
    center()->pkData->onArenaQueryBuyYiZhiResult(record);
}

void ModArena::onOpenWorldPlayers(const runtime::Ref<lumo::net::data::arena::ArenaPanel>& record)
{
    trace("ModArena.onOpenWorldPlayers ", record);
    // The record type is that of onArenaPanel, but the separate key keeps the two panels from
    // overwriting each other. With no delay given, it is stored and delivered before this returns.
    hub()->sendDataToUI(ClientDataType::KUAFU_PK_PLAYER, record);
}

void ModArena::onOpenWorldReports(const runtime::Ref<lumo::net::data::arena::ReportList>& record)
{
    trace("ModArena.onOpenWorldReports ", record);
    hub()->sendDataToUI(ClientDataType::KUAFU_PK_ZHANBAO, record);
}

void ModArena::onOpenWorldReport(const runtime::Ref<lumo::net::data::fight::FightReport>& record)
{
    trace("ModArena.onOpenWorldReport ", record);
}

void ModArena::onOpenWorldStatus(const runtime::Ref<lumo::net::data::arena::Attributes>& record)
{
    trace("ModArena.onOpenWorldStatus ", record);
    // Goes straight to pkData, so this method stores nothing under a hub key and no registered
    // page is called from here.
    center()->pkData->showJiLiPopWindow(record);
}

void ModArena::onGainWorldPrizeRes(const runtime::Ref<lumo::net::data::arena::WorldPrizeRes>& record)
{
    trace("ModArena.onGainWorldPrizeRes ", record);
    center()->pkData->onKuaFuPrizeResult(record);
}

}
