/*
 * Keeps a dialog on the back-key queue from its constructor or its building until dispose, with
 * _queued recording that it stands there and its lifetime token naming it on leaving.
 */
#include "lumo/ui/displays/qiyu/ActivityPopup.h"

#include <utility>

#include "lumo/ui/common/ReturnPanelHandler.h"

namespace lumo::ui::displays::qiyu {

ActivityPopup::ActivityPopup(std::string atlas, BackKey backKey, int32_t bgType)
    : VQPopupWindow(true, bgType), _atlas(std::move(atlas)), _queueOnBuild(backKey == BackKey::ClosesOnceBuilt),
      _queued(backKey == BackKey::Closes)
{
    if (_queued)
        common::ReturnPanelHandler::inst().addToQueue(this, lifetimeToken());
}

void ActivityPopup::initialize()
{
    if (!_atlas.empty())
        addAtlas(_atlas);
    VQPopupWindow::initialize();
}

void ActivityPopup::initUI()
{
    // A second build finds _queued set, so the dialog never joins twice.
    if (_queueOnBuild && !_queued) {
        _queued = true;
        common::ReturnPanelHandler::inst().addToQueue(this, lifetimeToken());
    }
    VQPopupWindow::initUI();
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
