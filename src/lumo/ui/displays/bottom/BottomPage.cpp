/*
 * Holds the bottom menu and the home bar, both taken from the game hub's UI cache. Only the menu
 * is added at once; the home bar is attached and detached by showIndexButtons and
 * hideIndexButtons.
 */
#include "lumo/ui/displays/bottom/BottomPage.h"

#include "lumo/common/Constants.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/displays/bottom/BottomView.h"
#include "lumo/ui/displays/bottom/IndexBottomView.h"

namespace lumo::ui::displays::bottom {

using lumo::common::Constants;

BottomPage::BottomPage()
{
    initUI();
}

void BottomPage::initUI()
{
    auto& hub = game::handlers::GameHandle::getInstance();
    if (!hub)
        return;
    _bottomButons = hub->getUiFromCache<BottomView>();
    _bottomButons->setY(Constants::StageHeight - _bottomButons->height());
    addChild(_bottomButons);
    // Needs the y set above: a stage height of 960 and a menu 100 high give 860.
    Constants::setMainBoardHeight(static_cast<int32_t>(_bottomButons->y()));
    _indexButtons = hub->getUiFromCache<IndexBottomView>();
}

void BottomPage::showIndexButtons()
{
    if (!_indexButtons)
        return;
    addChild(_indexButtons);
    _indexButtons->showGuideView();
}

void BottomPage::hideIndexButtons()
{
    // Passing false detaches the bar without disposing it, so it can be shown again.
    if (_indexButtons)
        _indexButtons->removeFromParent(false);
}

void BottomPage::showGuideView()
{
    if (_bottomButons)
        _bottomButons->showGuideView();
    if (_indexButtons && _indexButtons->stage())
        _indexButtons->showGuideView();
}

void BottomPage::dispose()
{
    if (_bottomButons)
        _bottomButons->dispose();
    // The bar may be detached at this point, so it is disposed here and not left to the base
    // class.
    if (_indexButtons)
        _indexButtons->dispose();
    _bottomButons = nullptr;
    _indexButtons = nullptr;
    Sprite::dispose();
}

}
