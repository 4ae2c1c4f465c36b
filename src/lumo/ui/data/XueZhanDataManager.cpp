/*
 * Passes the trial tower's replies to the hub by data key, or feeds and opens pop-ups with them.
 * The rank window is held weakly, so a ranking reply that arrives after it has gone is dropped. A
 * ranking prize waits in `_prizeData` until it is shown once, either on arrival or by a later call
 * of showPaiHangRizeWindow. After a fight, onBattleEnd raises the flag for the hub pages and
 * requests the tower again.
 */
#include "lumo/ui/data/XueZhanDataManager.h"

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/BattleProcessor.h"
#include "lumo/net/data/battle/BattlePaihangPrize.h"
#include "lumo/net/data/battle/BattleResult.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/displays/fire/FirePage.h"
#include "lumo/ui/displays/qiyu/XueZhanCell.h"
#include "lumo/ui/displays/qiyu/XueZhanRankWindow.h"
#include "lumo/ui/displays/qiyu/XueZhanResultCell.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::data {

using common::VQPopUpManager;
using namespace lumo::net::data::battle;

void XueZhanDataManager::onOpenResult(const runtime::Value& record)
{
    support::push(ClientDataType::XUE_ZHAN_INDEX, record);
}

void XueZhanDataManager::onShowGate(const runtime::Value& record)
{
    support::push(ClientDataType::XUE_ZHAN_GATE_INFO, record);
}

void XueZhanDataManager::onShowYestodayBuff(const runtime::Value& record)
{
    support::push(ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER, record);
}

void XueZhanDataManager::onShowNodeBuff(const runtime::Value& record)
{
    support::push(ClientDataType::XUE_ZHAN_NODE_BUFFER, record);
}

void XueZhanDataManager::onShowNodePrize(const runtime::Value& record)
{
    support::push(ClientDataType::XUE_ZHAN_NODE_PRIZE, record);
}

void XueZhanDataManager::onPaiHang(const runtime::Value& record)
{
    if (auto window = _rankWindow.lock())
        window->setData("", record);
}

void XueZhanDataManager::onBattleFail(const runtime::Value& record)
{
    // Takes the loading indicator down before the result opens.
    support::replyArrived();
    VQPopUpManager::addPopUp(runtime::make<displays::qiyu::XueZhanResultCell>(record.as<BattleResult>()), true);
}

void XueZhanDataManager::onShowPaihangPrize(const runtime::Value& record)
{
    support::replyArrived();
    // Stored before the hub is tested, so the prize is kept for a later showPaiHangRizeWindow call
    // when there is no hub or another page is in view. A newer prize replaces one not yet shown.
    _prizeData = record.as<BattlePaihangPrize>();
    if (!support::hub())
        return;
    // The tower is a page of the fight hub: the prize shows at once only while it is in view.
    auto hubPage = support::hub()->getUiFromStage<displays::fire::FirePage>();
    if (hubPage && std::dynamic_pointer_cast<displays::qiyu::XueZhanCell>(hubPage->curentPageView()))
        showPaiHangRizeWindow();
}

void XueZhanDataManager::showRankWindow()
{
    // There is one reference for the rank window, so the earlier window is closed before the new
    // one takes its place; otherwise closeRankWindow could no longer reach it.
    closeRankWindow();
    auto window = runtime::make<displays::qiyu::XueZhanRankWindow>();
    _rankWindow = window;
    VQPopUpManager::addPopUp(window, true);
}

void XueZhanDataManager::closeRankWindow()
{
    // The reference is emptied before the removal, so code that runs during the removal already
    // finds no rank window. The window may still be alive without being on show, hence the isPopUp
    // test.
    auto window = _rankWindow.lock();
    _rankWindow.reset();
    if (window && VQPopUpManager::isPopUp(window.get()))
        VQPopUpManager::removePopUp(window.get(), true);
}

void XueZhanDataManager::showPaiHangRizeWindow()
{
    if (!_prizeData)
        return;
    // Taken out of the member before the window opens, so a second call finds no prize and opens
    // nothing.
    auto prize = std::move(_prizeData);
    _prizeData = nullptr;
    VQPopUpManager::addPopUp(runtime::make<displays::pop::XueZhanRankPrizeWindow>(prize), true);
}

void XueZhanDataManager::onBattleEnd(bool win)
{
    // Set before the swap, so that a page shown by it can already read the flag. Only a win swaps
    // the page, but the request below goes out after a defeat too.
    inBattle = true;
    if (win && support::hub())
        support::hub()->ui()->swapPage("09");
    support::send([](net::client::VQClient& client) { client.modBattle()->requestOpen(); }, support::Indicator {});
}

}
