/*
 * Shows a list of items in two columns under a title and a line picked by the mode word. configUI
 * builds the pieces, places them by kPlacement and then draws the rows straight away. Closing
 * passes control to sureFun, if one was set.
 */
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"

#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Words.h"
#include "lumo/ui/displays/bag/LiBaoItemRanderer.h"

namespace lumo::ui::displays::bag {

using lumo::common::Constants;

namespace {

constexpr LiBaoInfoWindow::Mode MODES[] = {
    { "bag", "获得物品", "恭喜您获得" },
    { "libao", "预览物品", "礼包包含以下物品：" },
    { "dongtailibao", "预览物品", "您可获得以下随机一种" },
    { "getlibao", "预览物品", "您已经获得以下物品" },
};
// Its empty word is not compared with anything; modeOf returns this entry once the table has no
// match.
constexpr LiBaoInfoWindow::Mode OTHER_MODE { "", "预览物品", "恭喜您获得" };
constexpr double LINE_HEIGHT = 60;
constexpr double RIGHT_COLUMN_X = 250;
constexpr double ROW_GAP = 15;

}

// Matches the whole word exactly and returns a reference to constant data, which stays valid for
// as long as the caller wants it.
const LiBaoInfoWindow::Mode& LiBaoInfoWindow::modeOf(std::string_view winType)
{
    for (const auto& mode : MODES) {
        if (winType == mode.word)
            return mode;
    }
    return OTHER_MODE;
}

LiBaoInfoWindow::LiBaoInfoWindow(runtime::Value items, std::string winType)
    : ResultWindow(true, LINE_HEIGHT), _items(std::move(items)), _winType(std::move(winType))
{
}

using components::layout::Ctx;
using components::layout::centredIn;
using components::layout::owner;

namespace {

// Used for the list's y and again in its height, so the foot stays put if the offset changes.
// Without a line the list starts 55 units down.
double listY(const Ctx& c) { return (c.has("line") ? c["line"].y() : 0) + 55 * c.u; }

}

// OK at the frame's foot, the list from under the line down to 40 units above the skin's foot.
const components::layout::Row<LiBaoInfoWindow> LiBaoInfoWindow::kPlacement[] = {
    { .name = "ok", .x = centredIn(owner),
        .y = [](const Ctx& c) {
            auto& w = c.owner<LiBaoInfoWindow>();
            return w.decorationY() + w.frameHeight() - c.it().height() - 50 * c.u;
        } },
    { .name = "list",
        .width = [](const Ctx& c) {
            auto& w = c.owner<LiBaoInfoWindow>();
            return w._skin ? w._skin->width() : w.decorationWidth() - 60 * c.u;
        },
        .height = [](const Ctx& c) {
            auto& w = c.owner<LiBaoInfoWindow>();
            const double skinBottom = w._skin ? w._skin->y() + w._skin->height() : w.decorationY() + w.frameHeight();
            // A skin at 100 that is 700 tall ends at 800; with the line at 120 the list starts at
            // 175 and is 800 - 40 - 175 = 585 tall at scale 1.
            return skinBottom - 40 * c.u - listY(c);
        },
        .x = 20, .y = listY },
};

void LiBaoInfoWindow::configUI()
{
    VQPopupWindow::configUI();
    const Mode& mode = modeOf(_winType);
    setTitle(mode.title);
    components::layout::arrange(*this, kPlacement, buildResult(mode.line));
    drawList();
}

void LiBaoInfoWindow::drawList()
{
    if (!_content)
        return;
    const double u = Constants::uiScale();
    // Anything but an array counts as an empty list.
    const size_t count = _items.isArray() ? _items.length() : 0;
    // How many rows the left and the right column hold so far.
    size_t placed[2] = { 0, 0 };
    for (size_t i = 0; i < count; ++i) {
        auto row = LiBaoItemRanderer::create<LiBaoItemRanderer>(_items[i], _poolId, LiBaoItemRanderer::SKIN_TEXT);
        // Even positions go left and odd ones right. The fifth item (i = 4) finds two rows on the
        // left, so with a height of 120 and the gap of 15 it stands at 2 × 135 = 270 at scale 1.
        const size_t column = i % 2;
        row->setX(column ? RIGHT_COLUMN_X * u : 0);
        // Each row steps by its own height, as the rows of one column are alike.
        row->setY(double(placed[column]) * (row->renderHeight() + ROW_GAP * u));
        ++placed[column];
        _content->addElement(row);
    }
    // A new height makes the container lay out the rows it was given.
    _content->setHeight(_content->height() - 1);
}

void LiBaoInfoWindow::closeWindow()
{
    // Taken out and cleared before closing, so a second closeWindow, even one made during the
    // close, does not run it again. It is called last and from the local copy, with no member read
    // after the base has closed the window.
    auto fun = std::move(sureFun);
    sureFun = nullptr;
    ResultWindow::closeWindow();
    if (fun)
        fun();
}

}
