/*
 * Connects taps on the two kinds of shell row to their actions: the cell opens an information
 * window, and the button leads to the level-up page or to an exchange request. Both read the row's
 * current record at the time of the tap.
 */
#include "lumo/ui/displays/rendao/RenDaoOwenListRender.h"

#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "engine/textures/TextureAtlas.h"
#include "runtime/Bind.h"

namespace lumo::ui::displays::rendao {

namespace {

constexpr const char* OWNED_RETURN_PAGE = "0503";

}

void RenDaoOwenListRender::cellTapped()
{
    if (record())
        common::VQPopUpManager::addPopUp(runtime::make<RenDaoInfoPopWindow>(record(), ""), true);
}

void RenDaoOwenListRender::buttonPressed()
{
    if (auto* shells = RenDaoManager::current())
        shells->switchRenDaoShengJiPage(record(), OWNED_RETURN_PAGE);
}

void JingQiListRender::cellTapped()
{
    if (!record())
        return;
    // Hands the window the row's atlas and price along with the record, as extra values for its
    // exchange form.
    runtime::Value other = runtime::Value::newObject();
    other.set("atlas", runtime::Value(std::static_pointer_cast<runtime::Object>(record()->atlas)));
    other.set("jingqi", record()->jingqi);
    common::VQPopUpManager::addPopUp(runtime::make<RenDaoInfoPopWindow>(record(), "duihuan", other), true);
}

// Nothing is sent here: the request goes out from the callback, once the player confirms.
void JingQiListRender::buttonPressed()
{
    auto hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    hub->addPopNoticeWindow("提示", confirmText(record()->name), runtime::bind(this, [this] {
        // The kind on offer now, read when the player confirms.
        if (!record())
            return;
        // Copied to a local so that the inner callback carries the number itself and does not
        // depend on the row.
        const int32_t itemid = record()->itemid;
        data::support::send([itemid](net::client::VQClient& client) { client.modSpirit()->requestExchangeSpirit(itemid); });
    }), 0);
}

}
