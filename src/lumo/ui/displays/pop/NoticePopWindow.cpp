/*
 * Shows message dialogs whose buttons and closing behaviour follow from a numeric type looked up
 * in one table. show() makes a type 999 alert and keeps it in a single slot, closing the previous
 * alert first. configUI() builds the rows, which ask the type table which buttons to create and
 * layout() where to put them. A click on ok runs the callback and then closes if the type says so,
 * and closing brings up the next delayed dialog.
 */
#include "lumo/ui/displays/pop/NoticePopWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Singletons.h"

namespace lumo::ui::displays::pop {

using common::Loading;
using common::VQPopUpManager;
using lumo::common::Constants;

namespace {

// The slot owns the alert it holds, so an alert lives at least until it is replaced or cleared
// here.
runtime::Ref<NoticePopWindow>& alertSlot()
{
    static runtime::Ref<NoticePopWindow> slot;
    return slot;
}

// The variable exists only so that the registration runs during static initialisation; the reset
// drops the reference and does not close the dialog.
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
    // An unlisted type gets ok alone, and that ok runs the callback but leaves the dialog open,
    // unlike 999.
    static const TypeRow other { 0, false, false, true, false, false };
    for (auto& row : types()) {
        if (row.type == type)
            return row;
    }
    return other;
}

NoticePopWindow::NoticePopWindow(std::string title, std::string desc, std::function<void()> onOk, int32_t type)
    : PromptWindow(type == 1), _titleStr(std::move(title)), _descStr(std::move(desc)), _onOkFun(std::move(onOk)),
      _type(type)
{
}

runtime::Ref<NoticePopWindow> NoticePopWindow::show(const std::string& desc, std::function<void()> onOk)
{
    // The slot is emptied before the old alert closes, because closing can bring up a delayed
    // dialog and code run by that must not find the old alert. `last` keeps it alive meanwhile.
    if (auto last = std::exchange(alertSlot(), nullptr))
        last->closeWindow();
    auto window = runtime::make<NoticePopWindow>("", desc, std::move(onOk), 999);
    // Filled before the window is added, so alert() already returns the new one while addPopUp()
    // runs.
    alertSlot() = window;
    VQPopUpManager::addPopUp(window, true);
    return window;
}

const runtime::Ref<NoticePopWindow>& NoticePopWindow::alert() { return alertSlot(); }

NoticePopWindow::Layout NoticePopWindow::layout() const { return { 170, 20, false, fonts::FontSize::H2() }; }

NoticePopWindow::Layout NoticePopWindow2::layout() const { return { 190, 40, true, fonts::FontSize::NORMAL() }; }

namespace {

using namespace components::layout::vocabulary;

}

// Measures the background when there is one, so the buttons are centred on the visible frame;
// otherwise the window's own size serves.
double NoticePopWindow::frameWidth() { return _bg ? _bg->width() : width(); }

double NoticePopWindow::frameHeight() { return _bg ? _bg->height() : height(); }

// OK alone in the middle of the frame; with cancel (type 0) the two stand 40 units either side
// of it, cancel right unless the layout puts it left. Type 2 and -1 show the message alone.
const components::layout::Row<NoticePopWindow> NoticePopWindow::kLayout[] = {
    { .name = "ok", .kind = Kind::Button, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_ok",
        .downIcon = "text_ok_down",
        .x = [](const Ctx& c) {
            auto& w = c.owner<NoticePopWindow>();
            if (w._type != 0)
                return double(runtime::ecma::toInt32(w.frameWidth() - c.it().width()) >> 1);
            // For a frame 600 wide, a button 160 wide and a unit of 1, ok stands at 100 and cancel
            // at 340; with cancelLeft, ok takes 340.
            return w.layout().cancelLeft ? w.frameWidth() * 0.5 + 40 * c.u : w.frameWidth() * 0.5 - c.it().width() - 40 * c.u;
        },
        .y = [](const Ctx& c) { return c.owner<NoticePopWindow>().layout().okMy * c.r; },
        .when = [](const Ctx& c) { return typeRow(c.owner<NoticePopWindow>()._type).okButton; },
        .tap = &NoticePopWindow::clickOk, .bind = to<&NoticePopWindow::_btnOk> },
    { .name = "cancel", .kind = Kind::Button, .region = "btn_upSkin1", .down = "btn_upSkin1_down", .icon = "text_cancel",
        .downIcon = "text_cancel_down",
        .x = [](const Ctx& c) {
            // Position and stacking both refer to "ok", so a type with a cancel button needs the
            // ok button as well, as type 0 has.
            auto& w = c.owner<NoticePopWindow>();
            return w.layout().cancelLeft ? w.frameWidth() * 0.5 - c["ok"].width() - 40 * c.u : w.frameWidth() * 0.5 + 40 * c.u;
        },
        .y = alignTop("ok"), .below = "ok",
        .when = [](const Ctx& c) { return typeRow(c.owner<NoticePopWindow>()._type).cancelButton; },
        .tap = &NoticePopWindow::clickCancel, .bind = to<&NoticePopWindow::_btnExit> },
    // The message fills the content from 40 units in down to the buttons' line, a gap above
    // them; a text too long for that space is drawn smaller, never over the buttons nor past
    // the frame.
    { .name = "desc", .kind = Kind::Custom, .x = 40,
        .y = [](const Ctx& c) {
            auto& w = c.owner<NoticePopWindow>();
            return (w._contentSkin ? w._contentSkin->y() : 0) + 40 * c.u;
        },
        .bind = to<&NoticePopWindow::_desc>, .make = [](NoticePopWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            const Layout look = w.layout();
            // Repeats the sum in `.y` above; change both together or the text height no longer
            // matches its position.
            const double top = (w._contentSkin ? w._contentSkin->y() : 0) + 40 * c.u;
            const double contentWidth = w._contentSkin ? w._contentSkin->width() : w.frameWidth();
            // Type 2 has no buttons, so its text may run to 20 units above the frame's bottom.
            const double buttonsY = w._type == 2 ? w.frameHeight() - 20 * c.u : look.okMy * c.r;
            auto desc = components::layout::text(runtime::ecma::toInt32(contentWidth - 80 * c.u),
                std::max(0, runtime::ecma::toInt32(buttonsY - top - look.textGap * c.u)), w._descStr, look.fontSize, 0xFFFFFE, true);
            desc->setHAlign("center");
            desc->setVAlign(typeRow(w._type).messageCentred ? "center" : "top");
            desc->setAutoScale(true);
            desc->setTouchable(false);
            return desc;
        } },
};

void NoticePopWindow::configUI()
{
    if (_titleField)
        _titleField->setText(_titleStr);
    // The button rows name regions but no atlas, so the one passed here is what they draw from.
    components::layout::build(*this, kLayout, { .atlas = _atlas });
    Loading::hideLoading();
}

void NoticePopWindow::clickOk()
{
    const TypeRow& row = typeRow(_type);
    if (!row.okButton)
        return;
    // The callback or the closing may release the last other reference, and members are still read
    // afterwards.
    auto self = selfRef();
    if (_onOkFun) {
        // Runs a copy, because the callback can lead to dispose(), which clears _onOkFun and would
        // destroy the function while it is executing.
        auto onOk = _onOkFun;
        onOk();
    }
    if (!row.closesOnOk)
        return;
    closeWindow();
    // The callback may have called show() and put another alert in the slot; the comparison keeps
    // that one from being dropped.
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
    // Set before the removal, so isDisposed() already answers true to code that runs during it.
    _closed = true;
    VQPopUpManager::removePopUp(this, true);
    // Closing the exit-game question brings up no delayed dialog.
    if (_descStr != EXIT_GAME_MESSAGE)
        VQPopUpManager::popDelay();
}

// Only type 0 can answer false, and only until it closes; a type 999 alert answers true even while
// it is showing, so this cannot tell whether an alert is up.
bool NoticePopWindow::isDisposed() const { return _closed || VQToolkitControl::isDisposed() || _type != 0; }

void NoticePopWindow::dispose()
{
    // Releases what the callback captured, which breaks the cycle if it holds a reference to this
    // window.
    _onOkFun = nullptr;
    SmallPopupWindow::dispose();
}

}
