#include "lumo/ui/displays/pop/InfoPopWindow.h"

#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/TiliRecoverRes.h"
#include "lumo/ui/data/InfoPopDataManager.h"

namespace lumo::ui::displays::pop {

InfoPopWindow::InfoPopWindow(runtime::Ref<engine::textures::TextureAtlas> atlas,
    runtime::Ref<net::data::player::TiliRecoverRes> res)
    : VQPopupWindow(true)
    , _titleAtlas(std::move(atlas))
    , _res(std::move(res))
{
}

void InfoPopWindow::dispose()
{
    const auto& hub = game::handlers::GameHandle::getInstance();
    if (hub && hub->data() && hub->data()->infoPopData) {
        auto& manager = *hub->data()->infoPopData;
        if (manager.pop.lock().get() == this)
            manager.pop.reset();
    }
    VQPopupWindow::dispose();
}

}
