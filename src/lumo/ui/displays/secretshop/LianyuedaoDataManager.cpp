/*
 * Sends the shop's requests to the cash shop module and keeps the last state received for the
 * page. When a state arrives, onOpenMystery stores it with its arrival time, brings the page up
 * and passes the record on; the page then calls back for the list rows made from that state.
 */
#include "lumo/ui/displays/secretshop/LianyuedaoDataManager.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CashshopProcessor.h"
#include "lumo/net/data/mystery/MysteryData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/secretshop/LianYueDaoPage.h"
#include "runtime/utils/Timing.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::secretshop {

using lumo::ui::data::support::hub;
using lumo::ui::data::support::send;

void LianyuedaoDataManager::requestOpenMystery()
{
    send([](net::client::VQClient& client) { client.modCashShop()->requestOpenMystery(); });
}

void LianyuedaoDataManager::requestRefreshMystery()
{
    send([](net::client::VQClient& client) { client.modCashShop()->requestRefreshMystery(); });
}

void LianyuedaoDataManager::requestGainMystery(int32_t id)
{
    send([id](net::client::VQClient& client) { client.modCashShop()->requestGainMystery(id); });
}

void LianyuedaoDataManager::onOpenMystery(const runtime::Value& record)
{
    // Both fields are set before the page is swapped in, because a new page reads the record in
    // initUI() and counts its time down from arenTime. They are kept even when there is no hub to
    // show them.
    data = record.as<net::data::mystery::MysteryData>();
    arenTime = runtime::utils::getTimer();
    if (!hub())
        return;
    hub()->ui()->swapPage("0902");
    // Looked up after the swap, so that the page now on stage gets the record.
    if (auto page = hub()->getUiFromStage<LianYueDaoPage>())
        page->setData("", record);
}

runtime::Ref<toolkit::data::ListCollection> LianyuedaoDataManager::getShenMiShangDaiListData(
    const runtime::Ref<net::data::mystery::MysteryData>& state, int32_t poolid, const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    auto rows = runtime::Value::newArray();
    // Without a state the list is empty, not null. Null goods are left out, so a row's position
    // can differ from the good's position in the state.
    if (state) {
        for (const auto& good : state->goods) {
            if (!good)
                continue;
            auto row = runtime::Value::newObject();
            row.set("id", good->id);
            row.set("state", good->state);
            row.set("itemId", good->itemId);
            row.set("num", good->num);
            row.set("costId", good->costId);
            row.set("costNum", good->costNum);
            row.set("extra", good->extra);
            row.set("atlas", runtime::Value(atlas));
            row.set("poolid", poolid);
            rows.push(row);
        }
    }
    return runtime::make<toolkit::data::ListCollection>(rows);
}

}
