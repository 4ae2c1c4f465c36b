/*
 * Supplies the announcements held by the notice manager and turns each into a card placed under
 * the one before. The running position is kept in _nextY, so cards have to be built in index
 * order.
 */
#include "lumo/ui/displays/notice/GongGaoList.h"

#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/displays/notice/GongGaoItemRender.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;

runtime::ValueArray GongGaoList::items() const
{
    auto& hub = game::handlers::GameHandle::getInstance();
    auto list = hub && hub->data() && hub->data()->noticeData ? hub->data()->noticeData->gonggao() : runtime::Value();
    // Anything but a list of announcements shows an empty list.
    return list.isArray() ? list.asArray() : runtime::ValueArray();
}

runtime::Ref<common::layerScrollController::LayerElementBase> GongGaoList::buildElement(int32_t index)
{
    auto card = common::layerScrollController::LayerElementBase::create<GongGaoItemRender>(_items[size_t(index)], _atlas);
    // Index 0 restarts at the top, whatever an earlier run left in _nextY. If that card is 110
    // high and the gap comes to 3, the next stands at 113.
    card->setY(index == 0 ? 0 : _nextY);
    _nextY = card->y() + card->renderHeight() + lumo::common::VQUtil::numberDPITransPC(3);
    return card;
}

double GongGaoList::bottomGap() const { return 39 * Constants::RationScreenHeight; }

}
