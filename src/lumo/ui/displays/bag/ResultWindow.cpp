/*
 * Builds the parts common to the result windows from one layout table and fills in the text line.
 * The constructor obtains the texture pool, initialize registers the atlases, and a derived window
 * then calls buildResult and places OK and the list itself. A tap on OK goes through okTapped to
 * the virtual onOk, so a derived window can replace the default closing.
 */
#include "lumo/ui/displays/bag/ResultWindow.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::bag {

using namespace components::layout::vocabulary;

ResultWindow::ResultWindow(bool showCloseBtn, double lineHeight) : DecoratedPopupWindow(showCloseBtn, 1), _lineHeight(lineHeight)
{
    _poolId = bag().pool();
}

void ResultWindow::initialize()
{
    // Registered ahead of the base initialize; the skin row in `kLayout` takes its region from
    // ui_popupwindow2.
    addAtlas("ui_bag");
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

double ResultWindow::frameHeight() const { return _huaWen ? _huaWen->height() : _height; }

namespace {

const ResultWindow& win(const Ctx& c) { return c.owner<ResultWindow>(); }

}

// The text line is sized and placed from the row named "skin", so that name and those references
// must change together. Being 60 narrower than the skin and starting 40 inside its left edge, the
// line leaves 20 free on the right.
const components::layout::Row<ResultWindow> ResultWindow::kLayout[] = {
    { .name = "skin", .atlas = "ui_popupwindow2", .region = "contentSkin",
        .scale = pop::places::skinScale<ResultWindow>,
        .scaleY = [](const Ctx& c) { return c.it().scaleY() * win(c)._skinStretch; },
        .x = wholeCentredIn(owner),
        .y = pop::places::skinTop<ResultWindow>, .bind = to<&ResultWindow::_skin> },
    { .name = "line", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x442E13, .bold = true, .hAlign = "left",
        .vAlign = "top", .width = wholePx(widthOf("skin", -60)),
        .height = [](const Ctx& c) { return std::trunc(win(c)._lineHeight * c.u); },
        .x = alignLeft("skin", 40), .y = alignTop("skin", 50),
        .bind = to<&ResultWindow::_label> },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .downIcon = "text_ok_down", .tap = &ResultWindow::okTapped,
        .bind = to<&ResultWindow::_okBtn> },
    { .name = "list", .kind = Kind::Custom, .bind = to<&ResultWindow::_content>,
        .make = [](ResultWindow&, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto list = runtime::make<common::layerScrollController::LayerScrollContainer>();
            list->unTouchableAllLayer();
            list->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return list;
        } },
};

components::layout::Built ResultWindow::buildResult(const std::string& line, double skinStretch)
{
    // Stored before the build because the skin row's `scaleY` reads it while the table is laid
    // out.
    _skinStretch = skinStretch;
    auto built = components::layout::build(*this, kLayout);
    if (_label)
        _label->setText(line);
    return built;
}

}
