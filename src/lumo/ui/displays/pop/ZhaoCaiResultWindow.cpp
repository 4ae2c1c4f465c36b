/*
 * Shows the outcome of a draw: a picture, a sentence setting the cost against the gain, and the
 * gain as a number image. initialize adds the atlas, configUI builds the rows from it and writes
 * the sentence, and the ok button closes the window. Rows are placed from the window's decoration
 * image, so nothing is built when that image is absent. A null result counts as cost 0 and gain 0.
 */
#include "lumo/ui/displays/pop/ZhaoCaiResultWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::pop {

using namespace components::layout::vocabulary;
using lumo::common::Constants;

namespace zhaocai_result_units {

// Dereferences the image without a test; configUI returns before the build when it is null.
engine::display::DisplayObject& zhaoCaiDecoration(const Ctx& c)
{
    return *c.owner<ZhaoCaiResultWindow>().huaWen();
}
// Drops the fraction, then halves and rounds down again: 579.6 becomes 579 and then 289, a whole
// pixel.
double zhaoCaiHalf(double value) { return double(int32_t(value) >> 1); }
// Serves both the gold icon and the gain text that ends where the icon begins, so the two work
// from the same left edge.
double goldX(const Ctx& c, engine::display::DisplayObject& gold)
{
    return zhaoCaiHalf(c.owner<ZhaoCaiResultWindow>().width() - gold.width());
}

}

using namespace zhaocai_result_units;

const components::layout::Row<ZhaoCaiResultWindow> ZhaoCaiResultWindow::kLayout[] = {
    { .name = "pane", .kind = Kind::Custom, .x = [](const Ctx& c) { return zhaoCaiDecoration(c).x() + 20 * c.u; },
        .y = [](const Ctx& c) { return zhaoCaiDecoration(c).y() + 20 * c.u; },
        .make = [](ZhaoCaiResultWindow& w, const Ctx& c) -> DisplayRef {
            auto pane = runtime::make<toolkit::core::ToolkitControl>();
            auto& deco = *w.huaWen();
            // The pane begins 20 units in from the decoration's left and top. Taking 40 off the
            // width leaves 20 free on the right, and taking 53 off the height leaves 33 at the
            // bottom.
            pane->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, deco.width() - 40 * c.u, deco.height() - 53 * c.u));
            return pane;
        } },
    // Covers the pane.
    { .name = "icon", .region = "icon",
        .scale = [](const Ctx& c) {
            const auto& clip = *static_cast<toolkit::core::ToolkitControl&>(c["pane"]).clipRect();
            double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
            // The larger ratio fills both directions. A clip of 600 by 300 and a picture of 300 by
            // 200 give 2 and 1.5; at 2 the picture is 600 by 400, and the clip hides the extra
            // 100.
            return std::max(clip.width / w, clip.height / h);
        },
        .parent = "pane" },
    { .name = "plate", .region = "textSkin", .x = [](const Ctx& c) { return zhaoCaiDecoration(c).x() + zhaoCaiDecoration(c).width() - c.it().width(); },
        .y = [](const Ctx& c) { return zhaoCaiDecoration(c).y() + 40 * c.u; } },
    { .name = "message", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0x000000, .hAlign = "left", .vAlign = "center",
        .width = wholePx(widthOf("plate", -40)), .height = wholePx(heightOf("plate")),
        .x = alignLeft("plate", 30), .y = alignTop("plate", -20) },
    { .name = "ok", .kind = Kind::Button, .region = "ok_btn_up", .down = "ok_btn_down",
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) { return zhaoCaiDecoration(c).y() + zhaoCaiDecoration(c).height() - c.it().height() - 30 * c.u; },
        .tap = &ZhaoCaiResultWindow::okHandler },
    // The gain text ends where the centred gold icon begins, one row above the button; the icon
    // stands a little below the text's top and the amount won after it.
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold",
        .x = [](const Ctx& c) { return goldX(c, c.it()); },
        .y = alignTop("gain", 5), .late = true },
    { .name = "gain", .region = "text", .x = [](const Ctx& c) { return goldX(c, c["gold"]) - c.it().width(); },
        .y = above("ok", 20) },
    { .name = "amount", .kind = Kind::Custom, .scale = components::layout::px(0.7),
        .x = rightOf("gold", 10), .y = alignTop("gain"), .late = true,
        .make = [](ZhaoCaiResultWindow& w, const Ctx&) -> DisplayRef {
            return ui::common::VQCommonUI::getNumberImage(w._data ? w._data->ybCount : 0, "red_");
        } },
};

ZhaoCaiResultWindow::ZhaoCaiResultWindow(runtime::Ref<net::data::huodong::ZhaoCaiResult> data)
    : VQPopupWindow(true, 0), _data(std::move(data))
{
}

std::string ZhaoCaiResultWindow::message(int32_t cost, int32_t gain)
{
    std::string price = std::to_string(cost);
    if (cost > gain)
        price.pop_back();
    return "呀~~~！，船长您的" + price + "元宝变成" + std::to_string(gain) + "元宝了，真是赚翻啦！";
}

void ZhaoCaiResultWindow::initialize()
{
    addAtlas(ATLAS);
    VQPopupWindow::initialize();
}

void ZhaoCaiResultWindow::configUI()
{
    VQPopupWindow::configUI();
    if (!huaWen())
        return;
    // Rows that name no atlas of their own take their regions from this one.
    auto built = components::layout::build(*this, kLayout, { .atlas = getAtlas(ATLAS) });
    int32_t cost = _data ? _data->cost : 0, won = _data ? _data->ybCount : 0;
    // Kept apart from the field, so messageText() has the sentence even when the cast below finds
    // no text field.
    _message = message(cost, won);
    if (auto field = std::dynamic_pointer_cast<engine::text::TextField>(built["message"]))
        field->setText(_message);
}

void ZhaoCaiResultWindow::okHandler() { closeWindow(); }

}
