/*
 * Shows a popup with a title and a block of help text, both read from one data object. The
 * constructor only stores that object; configUI lets the base window set itself up, builds the
 * skin and text from the layout table, then fills them in. The table measures everything from
 * decoration(), so the content follows the ornament's position and size.
 */
#include "lumo/ui/components/VQHelpWindow.h"

#include "lumo/ui/components/layout/Builder.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::components {

using lumo::common::Constants;

VQHelpWindow::VQHelpWindow(runtime::Value data, bool showCloseBtn, int32_t bgType)
    : VQPopupWindow(showCloseBtn, bgType), _data(std::move(data))
{
}

void VQHelpWindow::initialize()
{
    VQPopupWindow::initUI();
    // Nothing is left to load once it is built; a wait for the window reads this flag.
    _atlasLoadComplete = true;
}

namespace {

using layout::Ctx;
using layout::Kind;
using layout::to;

}

// The content skin in the middle of the ornament, 30 units down and 60 shorter; the text 20
// units into it. Without the skin the text keeps to the ornament.
const layout::Row<VQHelpWindow> VQHelpWindow::kLayout[] = {
    { .name = "skin", .shared = &GameUI::atlas_popupwindow2, .region = "contentSkin",
        .height = [](const Ctx& c) { return c.owner<VQHelpWindow>().decoration().height - 60 * c.u; },
        .x = [](const Ctx& c) {
            // An ornament at x 50 and 500 wide with a skin 400 wide puts the skin at 50 + 50 =
            // 100.
            const auto deco = c.owner<VQHelpWindow>().decoration();
            return deco.x + (deco.width - c.it().width()) * 0.5;
        },
        .y = [](const Ctx& c) { return c.owner<VQHelpWindow>().decoration().y + 30 * c.u; }, .touchable = true },
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x442E13, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) {
            // At u = 1 a skin 400 wide leaves 360 for the text, 20 free on either side. With no
            // skin, an ornament 400 wide leaves 320, starting 40 in.
            return (c.has("skin") ? c["skin"].width() : c.owner<VQHelpWindow>().decoration().width - 40 * c.u) - 40 * c.u;
        },
        .height = [](const Ctx& c) { return c.owner<VQHelpWindow>().decoration().height - 40 * c.u; },
        .x = [](const Ctx& c) { return (c.has("skin") ? c["skin"].x() : c.owner<VQHelpWindow>().decoration().x + 20 * c.u) + 20 * c.u; },
        .y = [](const Ctx& c) { return (c.has("skin") ? c["skin"].y() : c.owner<VQHelpWindow>().decoration().y + 30 * c.u) + 20 * c.u; },
        .bind = to<&VQHelpWindow::_desc> },
};

VQHelpWindow::Box VQHelpWindow::decoration()
{
    // Without an ornament the window's own area takes its place, so the table needs no case for
    // it.
    if (!_huaWen)
        return { 0, 0, _width, _height };
    return { _huaWen->x(), _huaWen->y(), _huaWen->width(), _huaWen->height() };
}

void VQHelpWindow::configUI()
{
    VQPopupWindow::configUI();
    // Drops the text of an earlier run, so configuring again does not leave two on top of each
    // other.
    layout::drop(_desc);
    layout::build(*this, kLayout);
    // Without data the window opens empty.
    if (_desc)
        _desc->setText(_data["text"].isUndefined() ? "" : _data["text"].toString());
    // An undefined title is replaced by an empty one, since converting it directly would show the
    // word "undefined".
    setTitle(_data["title"].isUndefined() ? "" : _data["title"].toString());
}

void VQHelpWindow::dispose()
{
    VQPopupWindow::dispose();
    if (_desc) {
        _desc->removeFromParent(true);
        _desc = nullptr;
    }
}

}
