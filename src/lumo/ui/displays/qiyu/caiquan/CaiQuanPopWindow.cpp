#include "lumo/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"

#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CaiQuanProcessor.h"
#include "lumo/net/data/huodong/CaiQuanPairData.h"
#include "lumo/ui/data/CaiQuanDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/StoredItems.h"

namespace lumo::ui::displays::qiyu::caiquan {

void CaiQuanPopWindow::pick(int32_t hand)
{
    auto self = selfRef();
    const auto& data = ui::data::support::center();
    if (!data)
        return;
    auto& stakes = *data->caiQuanData;
    stakes.lastCaiQuan = hand;
    auto pair = stakes.getCurrentCaiQuanData();
    auto uid = pair ? ui::data::CaiQuanDataManager::getItemUid(pair->fromId) : std::nullopt;
    if (!uid) {
        ui::data::support::hub()->addSystemNotice(NO_ITEM);
        return;
    }
    int32_t index = stakes.caiQuanItemIndex;
    ui::data::support::send(
        [&](net::client::VQClient& client) {
            stakes.cacheCaiQuanData();
            closeWindow();
            client.modCaiquan()->requestCaiQuanAtIndex(index, *uid);
        },
        ui::data::support::Indicator {});
}

}
