#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"

#include <algorithm>

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using common::VQPopUpManager;
using lumo::common::Constants;
using lumo::common::VQUtil;

NoticePopWindowForQMRT::NoticePopWindowForQMRT(std::string title, std::string desc, std::function<void()> onOk,
    int32_t type, bool sureCloseWin)
    : VQPopupWindow(true), _titleStr(std::move(title)), _descStr(std::move(desc)), _onOkFun(std::move(onOk)), _type(type),
      _sureCloseWin(sureCloseWin)
{
    if (type >= 1)
        _showCloseBtn = false;
    _height = 360 * Constants::uiScale();
}

void NoticePopWindowForQMRT::configUI()
{
    VQPopupWindow::configUI();
    double u = Constants::uiScale();
    setTitle(_titleStr);
    if (_type == 0) {
        _btnExit = components::layout::button(_atlas, "btn_upSkin1", "btn_upSkin1_down", "text_cancel");
        _btnExit->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &NoticePopWindowForQMRT::clickCancel));
        addChild(_btnExit);
    }
    _btnOk = components::layout::button(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_ok");
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &NoticePopWindowForQMRT::clickOk));
    if (_type == 1)
        _btnOk->setX(runtime::ecma::toInt32(_width - _btnOk->width()) >> 1);
    else if (_type == 0)
        _btnOk->setX(65 * u);
    else
        _btnOk->setX(0);
    _btnOk->setY(_type == 2 ? _height - 20 * u : _height - _btnOk->height() - 65 * u);
    if (_type <= 1)
        addChild(_btnOk);
    if (_btnExit) {
        _btnExit->setX(_width - _btnOk->x() - _btnExit->width());
        _btnExit->setY(_height - _btnExit->height() - 20 * u);
    }
    int32_t fontSize = VQUtil::getFontDPI(7);
    double textWidth = _width - 90 * u;
    double textHeight = std::max(VQUtil::getTextHeight(textWidth, _descStr, fontSize, true), 80 * u);
    _desc = components::layout::text(runtime::ecma::toInt32(textWidth), runtime::ecma::toInt32(textHeight), _descStr, fontSize, 0xFFFFFE, true);
    _desc->setVAlign(_type == 2 ? "center" : "top");
    _desc->setX(45 * u);
    _desc->setY(80 * u);
    // A long message may reach over the buttons; it must not take their touches.
    _desc->setTouchable(false);
    addChild(_desc);
}

void NoticePopWindowForQMRT::clickOk()
{
    auto self = selfRef();
    if (_onOkFun) {
        auto onOk = _onOkFun;
        onOk();
    }
    if (_sureCloseWin)
        closeWindow();
}

void NoticePopWindowForQMRT::clickCancel() { closeWindow(); }

void NoticePopWindowForQMRT::closeWindow()
{
    auto self = selfRef();
    _closed = true;
    Loading::hideLoading();
    VQPopUpManager::removePopUp(this, true);
    if (_descStr != EXIT_QUESTION)
        VQPopUpManager::popDelay();
}

void NoticePopWindowForQMRT::dispose()
{
    _onOkFun = nullptr;
    VQPopupWindow::dispose();
}

}
