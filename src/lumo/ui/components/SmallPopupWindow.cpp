/*
 * Loads the dialog's atlas, then puts together frame, content skin, title line and close button
 * from initUI. Size queries answer with the frame's real size once it exists and with a scaled
 * default before that. configUI and the pending data follow only when these parts are in place,
 * and the loading indicator is hidden last.
 */
#include "lumo/ui/components/SmallPopupWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/Loading.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using common::Loading;
using lumo::common::Constants;
using lumo::common::VQUtil;

SmallPopupWindow::SmallPopupWindow(bool showCloseBtn) : PopupFrame(showCloseBtn) {}

void SmallPopupWindow::initialize()
{
    UIWindow::initialize();
    addAtlas("ui_small_popup_window");
    loadAtlas();
}

void SmallPopupWindow::initUI()
{
    VQToolkitControl::initUI();
    double u = Constants::uiScale();
    _atlas = getAtlas("ui_small_popup_window");
    if (auto frame = frameImage("bg")) {
        // Whoever placed the window did so by the default size; the frame keeps that centre.
        const double placedWidth = width(), placedHeight = height();
        frame->setScale(u);
        _bg = frame;
        addChildAt(_bg, 0);
        // _bg is set by now, so width() gives the frame's width. With 623 placed and a frame of
        // 600, x moves right by 11.5 and is then rounded to a whole unit.
        setX(std::round(x() + (placedWidth - width()) / 2));
        setY(std::round(y() + (placedHeight - height()) / 2));
    }
    _contentSkin = frameImage("contentSkin");
    if (_contentSkin) {
        _contentSkin->setScale(u);
        _contentSkin->setHeight(260 * u);
        // Cut to an integer before halving, so the skin sits on a whole unit: 101.7 left over
        // becomes 101, then 50.
        _contentSkin->setX(runtime::ecma::toInt32(width() - _contentSkin->width()) >> 1);
        _contentSkin->setMy(45);
        addChild(_contentSkin);
    }
    addTitleLine(width(), VQUtil::numberDPITransPC(30), 0xCBBA84, 10);
    if (_showCloseBtn)
        addCloseButton(width());
    configUI();
    flushPendingData();
    Loading::hideLoading();
}

double SmallPopupWindow::width()
{
    return _bg ? _bg->width() : 623 * Constants::uiScale();
}

double SmallPopupWindow::height()
{
    return _bg ? _bg->height() : 354 * Constants::uiScale();
}

void SmallPopupWindow::dispose()
{
    if (_contentSkin) {
        _contentSkin->removeFromParent(true);
        // With the pointer cleared, the content getters fall back to the frame or window size
        // instead of asking a disposed skin.
        _contentSkin = nullptr;
    }
    PopupFrame::dispose();
}

double SmallPopupWindow::frameWidth() { return _bg ? _bg->width() : width(); }

double SmallPopupWindow::contentY() const { return _contentSkin ? _contentSkin->y() : 0; }

double SmallPopupWindow::contentWidth() { return _contentSkin ? _contentSkin->width() : frameWidth(); }

double SmallPopupWindow::contentHeight() { return _contentSkin ? _contentSkin->height() : height(); }

}
