#include "lumo/ui/displays/notice/GongGaoPopWindow.h"

#include "lumo/common/Constants.h"
#include "lumo/ui/common/ReturnPanelHandler.h"
#include "lumo/ui/displays/notice/GongGaoList.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::notice {

using lumo::common::Constants;

GongGaoPopWindow::GongGaoPopWindow(std::string title) : VQPopupWindow(true), _title(std::move(title))
{
    _height = Constants::StageHeight - 35 * Constants::uiScale();
    _poolid = bag().pool(runtime::listener(this, &GongGaoPopWindow::faceLoadComplete));
}

void GongGaoPopWindow::initialize()
{
    addAtlas("ui_bag");
    VQPopupWindow::initialize();
}

void GongGaoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle(_title);
    _thisAtlas = getAtlas("ui_bag");
    _content = runtime::make<GongGaoList>(_thisAtlas);
    _content->setX(30 * u);
    _content->setY(100 * u);
    _content->setWidth(width() - 70 * u);
    _content->setHeight(Constants::MainBoardHeight() - _content->y() - 40 * Constants::RationScreenHeight);
    addChild(_content);
}

void GongGaoPopWindow::closeWindow() { VQPopupWindow::closeWindow(); }

void GongGaoPopWindow::faceLoadComplete() {}

void GongGaoPopWindow::returnToLastPnl() { closeWindow(); }

void GongGaoPopWindow::dispose()
{
    // The list goes first, so that a build still under way stops before the frame goes.
    if (_content) {
        _content->removeFromParent(true);
        _content = nullptr;
    }
    _thisAtlas = nullptr;
    VQPopupWindow::dispose();
    common::ReturnPanelHandler::inst().removeFromQueue(this);
}

}
