#include "lumo/ui/displays/pop/NoticePopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using common::VQPopUpManager;
using lumo::common::Constants;

namespace {

runtime::Ref<NoticePopWindow>& alertSlot()
{
    static runtime::Ref<NoticePopWindow> slot;
    return slot;
}

[[maybe_unused]] const bool alertReset = (runtime::registerSingletonReset([] { alertSlot() = nullptr; }), true);

}

const std::vector<NoticePopWindow::TypeRow>& NoticePopWindow::types()
{
    // type, close button, cancel, ok, message centred, ok closes
    static const std::vector<TypeRow> table = {
        { 0, false, true, true, false, true },
        { 1, true, false, true, false, false },
        { 2, false, false, false, true, false },
        { -1, false, false, false, false, false },
        { 999, false, false, true, false, true },
    };
    return table;
}

const NoticePopWindow::TypeRow& NoticePopWindow::typeRow(int32_t type)
{
    static const TypeRow other { 0, false, false, true, false, false };
    for (auto& row : types()) {
        if (row.type == type)
            return row;
    }
    return other;
}

NoticePopWindow::NoticePopWindow(std::string title, std::string desc, std::function<void()> onOk, int32_t type)
    : SmallPopupWindow(type == 1), _titleStr(std::move(title)), _descStr(std::move(desc)), _onOkFun(std::move(onOk)),
      _type(type)
{
}

runtime::Ref<NoticePopWindow> NoticePopWindow::show(const std::string& desc, std::function<void()> onOk)
{
    if (auto last = std::exchange(alertSlot(), nullptr))
        last->closeWindow();
    auto window = runtime::make<NoticePopWindow>("", desc, std::move(onOk), 999);
    alertSlot() = window;
    VQPopUpManager::addPopUp(window, true);
    return window;
}

const runtime::Ref<NoticePopWindow>& NoticePopWindow::alert() { return alertSlot(); }

NoticePopWindow::Layout NoticePopWindow::layout() const { return { 170, 20, false, fonts::FontSize::H2() }; }

NoticePopWindow::Layout NoticePopWindow2::layout() const { return { 190, 40, true, fonts::FontSize::NORMAL() }; }

void NoticePopWindow::configUI()
{
    double u = Constants::uiScale();
    Layout look = layout();
    const TypeRow& row = typeRow(_type);
    double bgWidth = _bg ? _bg->width() : width();
    double bgHeight = _bg ? _bg->height() : height();
    if (_titleField)
        _titleField->setText(_titleStr);
    if (row.cancelButton) {
        _btnExit = components::layout::button(_atlas, "btn_upSkin1", "btn_upSkin1_down", "text_cancel", "text_cancel_down");
        _btnExit->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &NoticePopWindow::clickCancel));
        addChild(_btnExit);
    }
    _btnOk = components::layout::button(_atlas, "btn_upSkin2", "btn_upSkin2_down", "text_ok", "text_ok_down");
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, runtime::listener(this, &NoticePopWindow::clickOk));
    if (_type == 0)
        _btnOk->setX(bgWidth * 0.5 - _btnOk->width() - 40 * u);
    else
        _btnOk->setX(runtime::ecma::toInt32(bgWidth - _btnOk->width()) >> 1);
    _btnOk->setMy(look.okMy);
    if (_type == 2)
        _btnOk->setY(bgHeight - 20 * u);
    else
        addChild(_btnOk);
    if (_btnExit) {
        _btnExit->setX(bgWidth * 0.5 + 40 * u);
        _btnExit->setY(_btnOk->y());
        if (look.cancelLeft) {
            double okX = _btnOk->x();
            _btnOk->setX(_btnExit->x());
            _btnExit->setX(okX);
        }
    }
    double contentY = _contentSkin ? _contentSkin->y() : 0;
    double contentWidth = _contentSkin ? _contentSkin->width() : bgWidth;
    _desc = components::layout::text(runtime::ecma::toInt32(contentWidth - 80 * u), runtime::ecma::toInt32(_btnOk->y() - contentY - look.textGap * u), _descStr,
        look.fontSize, 0xFFFFFE, true);
    _desc->setHAlign("center");
    _desc->setVAlign(row.messageCentred ? "center" : "top");
    _desc->setX(40 * u);
    _desc->setY(contentY + 40 * u);
    _desc->setTouchable(false);
    addChild(_desc);
    // Type -1 shows the message alone.
    if (_type == -1) {
        for (auto* button : { &_btnOk, &_btnExit }) {
            if (*button)
                (*button)->removeFromParent(true);
            *button = nullptr;
        }
    }
    Loading::hideLoading();
}

void NoticePopWindow::clickOk()
{
    const TypeRow& row = typeRow(_type);
    if (!row.okButton)
        return;
    auto self = selfRef();
    if (_onOkFun) {
        auto onOk = _onOkFun;
        onOk();
    }
    if (!row.closesOnOk)
        return;
    closeWindow();
    if (_type == 999 && alertSlot().get() == this)
        alertSlot() = nullptr;
}

void NoticePopWindow::clickCancel()
{
    if (typeRow(_type).cancelButton)
        closeWindow();
}

// A dialog that is no longer a pop-up (cleared by the disconnect dialog) is left as it is,
// and the next parked dialog still comes.
void NoticePopWindow::closeWindow()
{
    auto self = selfRef();
    _closed = true;
    VQPopUpManager::removePopUp(this, true);
    if (_descStr != EXIT_GAME_MESSAGE)
        VQPopUpManager::popDelay();
}

bool NoticePopWindow::isDisposed() const { return _closed || VQToolkitControl::isDisposed() || _type != 0; }

void NoticePopWindow::dispose()
{
    _onOkFun = nullptr;
    SmallPopupWindow::dispose();
}

}
