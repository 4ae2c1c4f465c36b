/*
 * Runs a message dialog whose buttons, message alignment and close button follow from its type.
 * The constructor fixes the height, configUI builds the rows of kLayout, and the ok and cancel
 * taps end in closeWindow, ok only if _sureCloseWin is set. Closing marks the dialog closed, takes
 * it off the popup manager and lets the next parked dialog appear, except after the exit question.
 */
#include "lumo/ui/displays/pop/NoticePopWindowForQMRT.h"

#include <algorithm>

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "runtime/Ecma.h"
#include "lumo/ui/components/layout/Vocabulary.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using common::VQPopUpManager;
using lumo::common::Constants;
using lumo::common::VQUtil;

NoticePopWindowForQMRT::NoticePopWindowForQMRT(std::string title, std::string desc, std::function<void()> onOk,
    int32_t type, bool sureCloseWin)
    : PromptWindow(true), _titleStr(std::move(title)), _descStr(std::move(desc)), _onOkFun(std::move(onOk)), _type(type),
      _sureCloseWin(sureCloseWin)
{
    // Types 1 and up go without the frame's close button; type 0 keeps whatever the base window
    // has set.
    if (type >= 1)
        _showCloseBtn = false;
    _height = 360 * Constants::uiScale();
}

namespace {

using namespace components::layout::vocabulary;

}

// Type 0 asks (OK 65 units from the left, cancel as far from the right), type 1 tells (OK in
// the middle); type 2 shows the message alone, centred.
const components::layout::Row<NoticePopWindowForQMRT> NoticePopWindowForQMRT::kLayout[] = {
    { .name = "cancel", .kind = Kind::Button, .region = "btn_upSkin1", .down = "btn_upSkin1_down", .icon = "text_cancel",
        .x = [](const Ctx& c) { return c.owner<NoticePopWindowForQMRT>()._width - 65 * c.u - c.it().width(); },
        .y = fromBottom(20, owner),
        .when = [](const Ctx& c) { return c.owner<NoticePopWindowForQMRT>()._type == 0; },
        .tap = &NoticePopWindowForQMRT::clickCancel, .bind = to<&NoticePopWindowForQMRT::_btnExit> },
    { .name = "ok", .kind = Kind::Button, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_ok",
        .x = [](const Ctx& c) {
            auto& w = c.owner<NoticePopWindowForQMRT>();
            // For type 1 the spare width is cut to an integer and halved by a shift, so the button
            // lands on a whole pixel: width 641 and button 200 leave 441, which gives x = 220.
            return w._type == 1 ? double(runtime::ecma::toInt32(w._width - c.it().width()) >> 1) : w._type == 0 ? 65 * c.u : 0;
        },
        .y = fromBottom(65, owner),
        .when = [](const Ctx& c) { return c.owner<NoticePopWindowForQMRT>()._type <= 1; },
        .tap = &NoticePopWindowForQMRT::clickOk, .bind = to<&NoticePopWindowForQMRT::_btnOk> },
    // A long message may reach over the buttons; it must not take their touches.
    { .name = "desc", .kind = Kind::Custom, .x = 45, .y = 80, .bind = to<&NoticePopWindowForQMRT::_desc>,
        .make = [](NoticePopWindowForQMRT& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            const int32_t fontSize = VQUtil::getFontDPI(7);
            // 90 units are the 45 of this row's x on the left plus the same margin on the right.
            const double textWidth = w._width - 90 * c.u;
            // The box never gets lower than 80 units: with a unit of 1, text measuring 30 gets 80
            // and text measuring 200 gets 200.
            const double textHeight = std::max(VQUtil::getTextHeight(textWidth, w._descStr, fontSize, true), 80 * c.u);
            auto desc = components::layout::text(runtime::ecma::toInt32(textWidth), runtime::ecma::toInt32(textHeight), w._descStr,
                fontSize, 0xFFFFFE, true);
            desc->setVAlign(w._type == 2 ? "center" : "top");
            desc->setTouchable(false);
            return desc;
        } },
};

void NoticePopWindowForQMRT::configUI()
{
    VQPopupWindow::configUI();
    setTitle(_titleStr);
    components::layout::build(*this, kLayout, { .atlas = _atlas });
}

void NoticePopWindowForQMRT::clickOk()
{
    // Keeps the dialog alive to the end of the method, even if the callback or closeWindow drops
    // the last other reference.
    auto self = selfRef();
    if (_onOkFun) {
        // Calls a copy, because dispose() empties _onOkFun and would destroy the function while it
        // runs if the callback disposes this dialog.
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
    // Set before the removal, so code that runs during it already sees isDisposed() as true.
    _closed = true;
    Loading::hideLoading();
    VQPopUpManager::removePopUp(this, true);
    // Compares the whole text, so an exit dialog with other wording does bring up the next parked
    // one. _descStr is read after the removal, which is why self is held above.
    if (_descStr != EXIT_QUESTION)
        VQPopUpManager::popDelay();
}

void NoticePopWindowForQMRT::dispose()
{
    // Releases what the callback captured, including a reference back to this dialog if it holds
    // one.
    _onOkFun = nullptr;
    VQPopupWindow::dispose();
}

}
