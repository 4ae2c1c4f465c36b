/*
 * Shows a dialog with a rules text and two buttons, and runs a stored callback when the player
 * agrees. The base class sets up the frame first; configUI then clears what an earlier build
 * bound, lays out kLayout and fills the text with a price from the data table. Rows are placed
 * from the ornament, the background and the rows before them, with fallbacks where the ornament or
 * background is absent. The callback lives until dispose, which releases it ahead of the base
 * teardown.
 */
#include "lumo/ui/displays/pop/CangMingWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Strings.h"
#include "toplevel/Lang.h"
#include "lumo/ui/displays/pop/DialogPlaces.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;

// The window's friend: free functions such as huaWenY and the placing templates reach its
// non-public members through here.
struct CangMingParts {
    static engine::display::Image* huaWen(const Ctx& c) { return c.owner<CangMingWindow>()._huaWen.get(); }
    static double height(const Ctx& c) { return c.owner<CangMingWindow>()._height; }
    static double frameWidth(const Ctx& c)
    {
        auto& w = c.owner<CangMingWindow>();
        // Without a background the buttons are centred on the window's own width instead.
        return w._bg ? w._bg->width() : w._width;
    }
};

namespace {

// Gives 0 when there is no ornament. The panel's y adds this value and its height subtracts it, so
// the panel ends 70 * c.u above the window's bottom either way: at scale 1, height 800 and
// ornament y 60, it runs from 90 for 640, to 730.
double huaWenY(const Ctx& c) { return CangMingParts::huaWen(c) ? CangMingParts::huaWen(c)->y() : 0; }

}

// The rules sit on a content panel under the ornament; OK stands left of the middle, cancel
// right, two button heights above the window's bottom.
const components::layout::Row<CangMingWindow> CangMingWindow::kLayout[] = {
    { .name = "contentSkin", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .width = widthOf(owner, -50),
        .height = [](const Ctx& c) { return CangMingParts::height(c) - huaWenY(c) - 100 * c.u; },
        .x = [](const Ctx& c) {
            auto* ornament = CangMingParts::huaWen(c);
            // Centres the panel on the ornament: ornament x 100 and width 600 with a panel 500
            // wide gives 100 + 50 = 150.
            return ornament ? ornament->x() + (ornament->width() - c.it().width()) / 2 : 0;
        },
        .y = [](const Ctx& c) { return huaWenY(c) + 30 * c.u; } },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = widthOf("contentSkin", -40),
        .height = heightOf("contentSkin", -40),
        .x = alignLeft("contentSkin", 20),
        .y = alignTop("contentSkin", 10), .bind = to<&CangMingWindow::_desc> },
    { .name = "ok", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = places::leftOfMiddle<CangMingParts::frameWidth>,
        .y = [](const Ctx& c) { return CangMingParts::height(c) - 2 * c.it().height(); },
        .tap = &CangMingWindow::onOk, .bind = to<&CangMingWindow::_btnOk> },
    { .name = "cancel", .kind = Kind::Button, .atlas = "ui_small_popup_window", .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_cancel", .downIcon = "text_cancel_down",
        .x = places::rightOfMiddle<CangMingParts::frameWidth>,
        .y = alignTop("ok"), .tap = &CangMingWindow::closeWindow,
        .bind = to<&CangMingWindow::_btnExit> },
};

CangMingWindow::CangMingWindow(bool flag, int32_t type, std::function<void()> onOk)
    : PromptWindow(flag)
    , _type(type)
    , _onOkFun(std::move(onOk))
{
}

std::string CangMingWindow::description(int32_t cost)
{
    const std::string price = std::to_string(cost);
    // The second pass runs over the first one's result, which is harmless because a number's
    // digits cannot form "{1}".
    return runtime::str::replaceAll(runtime::str::replaceAll(Lang::LUOXUCELL_AUTO_NOTICE, "{0}", price), "{1}", price);
}

void CangMingWindow::initialize()
{
    // The rows of kLayout refer to these two atlases by name.
    addAtlas("ui_popupwindow2");
    addAtlas("ui_small_popup_window");
    VQPopupWindow::initialize();
}

void CangMingWindow::configUI()
{
    VQPopupWindow::configUI();
    // A second build keeps one text and one pair of buttons.
    using Piece = engine::display::DisplayObject*;
    for (Piece old : { Piece(_desc.get()), Piece(_btnOk.get()), Piece(_btnExit.get()) }) {
        if (old)
            old->removeFromParent(true);
    }
    // Cleared after the removal, which needs the old pointers, and before the build, so that the
    // test of _desc below sees what this build bound.
    _desc = nullptr;
    _btnOk = nullptr;
    _btnExit = nullptr;
    components::layout::build(*this, kLayout);
    // The price comes from the "tuoguan" record; the cast to an integer drops a fraction, so 12.9
    // reads as 12.
    runtime::Value record = lumo::common::dat::DatTool::getDatObj("WorldBoss", runtime::Value("tuoguan"));
    if (_desc)
        _desc->setText(description(static_cast<int32_t>(data::support::tableNumber(record, "cost"))));
    setTitle(TITLE);
    common::Loading::hideLoading();
}

void CangMingWindow::onOk()
{
    // The request may open or close windows: the callback and this window outlive it.
    auto self = selfRef();
    // dispose empties _onOkFun, so if the call leads there, this copy keeps the running function
    // and its captures alive.
    auto ok = _onOkFun;
    // An empty callback is allowed; OK then just closes the window.
    if (ok)
        ok();
    closeWindow();
}

void CangMingWindow::dispose()
{
    _onOkFun = nullptr;
    if (auto desc = _desc.ref())
        desc->removeFromParent(true);
    _desc = nullptr;
    VQPopupWindow::dispose();
}

}
