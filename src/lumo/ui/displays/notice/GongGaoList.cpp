#include "lumo/ui/displays/notice/GongGaoList.h"

#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/displays/notice/GongGaoItemRender.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;

GongGaoList::GongGaoList(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

void GongGaoList::initialize()
{
    FrameBuiltLayerList::initialize();
    scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    auto& hub = game::handlers::GameHandle::getInstance();
    _items = hub && hub->data() && hub->data()->noticeData ? hub->data()->noticeData->gonggao() : runtime::Value();
    // Anything but a list of announcements shows an empty list.
    startBuild(_items.isArray() ? static_cast<int32_t>(_items.length()) : 0);
}

runtime::Ref<common::layerScrollController::LayerElementBase> GongGaoList::buildElement(int32_t index)
{
    auto card = common::layerScrollController::LayerElementBase::create<GongGaoItemRender>(_items[size_t(index)], _atlas);
    card->setY(index == 0 ? 0 : _nextY);
    _nextY = card->y() + card->renderHeight() + lumo::common::VQUtil::numberDPITransPC(3);
    return card;
}

double GongGaoList::bottomGap() const { return 39 * Constants::RationScreenHeight; }

void GongGaoList::dispose()
{
    _items = runtime::Value();
    _atlas = nullptr;
    FrameBuiltLayerList::dispose();
}

}
