/*
 * Builds a popup's frame, ornament, title line and close button from a shared atlas, and lets the
 * size change before or after that. The fields _width and _height hold the wanted size; initUI and
 * configSize apply it to the frame, and updateDisplayList, deferred through callater, fits the
 * ornament to it.
 */
#include "lumo/ui/components/VQPopupWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "runtime/Listener.h"
#include "toolkit/display/Scale9Image.h"

namespace lumo::ui::components {

using common::Loading;
using lumo::common::Constants;
using lumo::common::VQUtil;

// The height is capped by the stage. On a stage 1000 high, a scale of 1 gives 874, while a scale
// of 2 would give 1748 and is cut to 1000.
VQPopupWindow::VQPopupWindow(bool showCloseBtn, int32_t)
    : PopupFrame(showCloseBtn), _width(Constants::StageWidth() - 20 * Constants::uiScale()),
      _height(std::min<double>(Constants::StageHeight, 874 * Constants::uiScale()))
{
}

void VQPopupWindow::initialize()
{
    UIWindow::initialize();
    loadAtlas();
}

void VQPopupWindow::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _atlas = GameUI::atlas_popupwindow;
    if (_atlas && _atlas->getTexture("popup_bg")) {
        // The rectangle marks the part that stretches; the borders around it keep their size.
        auto frame = VQUtil::getScale9Image("popup_bg", runtime::Value(std::static_pointer_cast<runtime::Object>(_atlas)),
            runtime::geom::Rectangle(80, 80, 463, 714));
        frame->setWidth(_width);
        frame->setHeight(_height);
        _bg = frame;
        // Position 0 keeps the frame behind the other children.
        addChildAt(_bg, 0);
    }
    _huaWen = frameImage("contentHuaWeb");
    if (_huaWen) {
        _huaWen->setMx(4);
        _huaWen->setMy(60);
        _huaWen->setWidth(_width - 9 * u);
        // The height depends on y, so the position must be set first: with a height of 874, y at
        // 60 and a scale of 1, it is 759.
        _huaWen->setHeight(_height - _huaWen->y() - 55 * u);
        addChild(_huaWen);
    }
    addTitleLine(_width, VQUtil::numberDPITransPC(40), 0x000000, 20);
    if (_showCloseBtn)
        addCloseButton(_bg ? _bg->width() : _width);
    Loading::hideLoading();
    configUI();
    flushPendingData();
    callater([this] { updateDisplayList(); });
}

void VQPopupWindow::setShowCloseBtn(bool value)
{
    if (value == _showCloseBtn)
        return;
    _showCloseBtn = value;
    if (!value || _closeBtn)
        return;
    _closeBtn = makeButton("", "btn_close_upskin", "btn_close_downskin");
    double frameWidth = _bg ? _bg->width() : _width;
    // One eighth of the button sticks out past the corner: 80 wide on a frame of 600, it sits at x
    // = 530 and ends at 610.
    _closeBtn->setX(frameWidth - _closeBtn->width() * 7 / 8);
    _closeBtn->setY(-_closeBtn->height() / 8);
    addChild(_closeBtn);
    _closeBtn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &VQPopupWindow::onCloseHandler));
}

void VQPopupWindow::configSize(double w, double h)
{
    _width = w;
    _height = h;
    // Before the frame exists the size is only stored, and initUI picks it up.
    if (!_bg)
        return;
    _bg->setWidth(_width);
    _bg->setHeight(_height);
    if (_titleField)
        _titleField->setWidth(_width);
    callater([this] { updateDisplayList(); });
}

void VQPopupWindow::updateDisplayList()
{
    // The deferred call may come after dispose has cleared the ornament, or the atlas may have had
    // none.
    if (!_huaWen)
        return;
    double u = Constants::uiScale();
    _huaWen->setWidth(_width - 9 * u);
    _huaWen->setHeight(_height - _huaWen->y() - 55 * u);
}

void VQPopupWindow::closeWindow()
{
    // Closing may release the last reference, so one is held until the method ends.
    auto self = selfRef();
    PopupFrame::closeWindow();
    Loading::hideLoading();
}

void VQPopupWindow::dispose()
{
    _huaWen = nullptr;
    PopupFrame::dispose();
}

}
