/*
 * Builds a dungeon's entry window from a runtime value and wires its two buttons. The layout rows
 * measure from the frame's panel and from one another by name, so box precedes desc and enter
 * precedes reset. Entering goes straight to the dungeon data manager and closes the window.
 * Resetting first checks the daily limit, then asks for confirmation at the price from the FB
 * table, and sends only from the confirmation's callback.
 */
#include "lumo/idea/fb/EnterFBWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/idea/fb/FBDataManager.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::idea::fb {

using lumo::ui::components::layout::Ctx;
using namespace lumo::ui::components::layout::vocabulary;
using lumo::ui::components::layout::Kind;
using lumo::ui::components::layout::to;
using runtime::Value;

namespace {

EnterFBWindow& entryWindow(const Ctx& c) { return c.owner<EnterFBWindow>(); }
// Drops the fraction toward zero: 123.7 becomes 123.
double windowWhole(double v) { return double(runtime::ecma::toInt32(v)); }
// The left half of the window, whose middle the enter button takes.
double half(const Ctx& c) { return double(runtime::ecma::toInt32(entryWindow(c).width()) >> 1); }

}

// The panel is the frame's decoration; the two buttons sit in the middle of each half.
const EnterFBWindow::Row EnterFBWindow::kLayout[] = {
    { .name = "box", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .x = [](const Ctx& c) { return panel(c).x() + (panel(c).width() - c.it().width()) / 2; },
        .y = [](const Ctx& c) { return panel(c).y() + 30 * c.u; } },
    { .name = "desc", .kind = Kind::Text, .size = lumo::ui::fonts::FontSize::H2, .color = 0x442E13, .hAlign = "left",
        .vAlign = "top", .width = [](const Ctx& c) { return windowWhole(c["box"].width() - 40 * c.u); },
        .height = [](const Ctx& c) { return windowWhole(c["box"].height() - 40 * c.u); },
        .x = alignLeft("box", 20), .y = alignTop("box", 50),
        .bind = to<&EnterFBWindow::_desc> },
    { .name = "enter", .kind = Kind::Button, .shared = &lumo::ui::GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_enter",
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(half(c) - c.it().width()) >> 1); },
        .y = [](const Ctx& c) { return panel(c).y() + panel(c).height() - c.it().height() - 50 * c.u; },
        .tap = &EnterFBWindow::onEnterFB, .bind = to<&EnterFBWindow::_enterBtn> },
    { .name = "reset", .kind = Kind::Button, .shared = &lumo::ui::GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_reset", .x = [](const Ctx& c) { return c["enter"].x() + half(c); },
        .y = alignTop("enter"), .tap = &EnterFBWindow::onResetFB,
        .bind = to<&EnterFBWindow::_resetBtn> },
};

// Dereferences the panel unchecked, so the rows may be built only after configUI has found
// `_huaWen` set.
engine::display::DisplayObject& EnterFBWindow::panel(const Ctx& c) { return *c.owner<EnterFBWindow>()._huaWen; }

// Anything but an object is replaced by an empty one, so the lookups by key have an object to
// read.
EnterFBWindow::EnterFBWindow(Value data, bool showCloseBtn)
    : VQPopupWindow(showCloseBtn, 0)
    , _data(data.isObject() ? std::move(data) : Value::newObject())
{
}

void EnterFBWindow::initialize()
{
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

// `reTimes` counts the resets already made, without the one being offered.
std::string EnterFBWindow::resetText(int32_t price, int32_t reTimes)
{
    return "是否花费" + std::to_string(price) + "元宝重置副本?\n今天已重置" + std::to_string(reTimes) + "次";
}

void EnterFBWindow::configUI()
{
    VQPopupWindow::configUI();
    // Dropped before the panel check, so an early return leaves no handle from a previous run.
    lumo::ui::components::layout::drop(_desc);
    lumo::ui::components::layout::drop(_enterBtn);
    lumo::ui::components::layout::drop(_resetBtn);
    // The frame's decoration is the panel the rows measure from.
    if (!_huaWen)
        return;
    lumo::ui::components::layout::build(*this, kLayout, { .atlas = getAtlas("ui_popupwindow2") });
    // A missing or non-string field shows as empty text instead of being converted.
    if (_desc)
        _desc->setText(_data["gainDesc"].isString() ? _data["gainDesc"].toString() : "");
    setTitle(_data["title"].isString() ? _data["title"].toString() : "");
}

void EnterFBWindow::onEnterFB()
{
    // The reply to this request, not this window, opens the mission page, through
    // receiveSubFBResult.
    if (auto* m = FBDataManager::current())
        m->requestSubFB(fbId());
    closeWindow();
}

void EnterFBWindow::onResetFB()
{
    auto hub = lumo::ui::components::VQToolkitControl::hub();
    if (!hub)
        return;
    const int32_t reTimes = _data["reTimes"].toInt32();
    // With 9 resets used the tenth is still offered; with 10 only the notice appears.
    if (reTimes >= MAX_RESETS) {
        hub->addSystemNotice(RESET_LIMIT);
        return;
    }
    const Value record = lumo::common::dat::DatTool::getDatObj("FB", Value(fbId()));
    const int32_t id = fbId();
    // The callback captures the id by value and not the window, and looks the manager up again, so
    // it does not depend on this window still existing when the player confirms.
    hub->addPopNoticeWindow("提示", resetText(fbResetPrice(record, reTimes), reTimes), [id] {
        if (auto* m = FBDataManager::current())
            m->resetSubFB(id);
    }, 0);
}

}
