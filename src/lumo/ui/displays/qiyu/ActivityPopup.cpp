#include "lumo/ui/displays/qiyu/ActivityPopup.h"

#include <utility>

#include "lumo/ui/common/ReturnPanelHandler.h"

namespace lumo::ui::displays::qiyu {

ActivityPopup::ActivityPopup(std::string atlas, BackKey backKey, int32_t bgType)
    : VQPopupWindow(true, bgType), _atlas(std::move(atlas)), _queued(backKey == BackKey::Closes)
{
    if (_queued)
        common::ReturnPanelHandler::inst().addToQueue(this, lifetimeToken());
}

void ActivityPopup::initialize()
{
    addAtlas(_atlas);
    VQPopupWindow::initialize();
}

void ActivityPopup::dispose()
{
    if (_queued) {
        _queued = false;
        common::ReturnPanelHandler::inst().removeFromQueue(lifetimeToken());
    }
    VQPopupWindow::dispose();
}

}
