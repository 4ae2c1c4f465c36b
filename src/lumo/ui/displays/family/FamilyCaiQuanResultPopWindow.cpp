/*
 * Shows how a duel ended: a title and a line of text for the outcome, a scrolling list of prizes
 * and an OK button. The constructor stores the arguments and takes a pool id from the bag;
 * configUI later builds the layout, whose label row calls outcome, and then drawList fills the
 * list that the layout has bound. The pool id is handed to each prize row, so it has to be taken
 * before the rows are made.
 */
#include "lumo/ui/displays/family/FamilyCaiQuanResultPopWindow.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/bag/LiBaoItemRanderer.h"
#include "lumo/ui/displays/family/FamilyShared.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::family {

using ::lumo::common::Constants;
namespace layout = components::layout;
using namespace layout::vocabulary;

namespace {

// Null and empty count alike as no text.
bool blank(const std::optional<std::string>& s) { return !s || s->empty(); }

// The prize rows' gap, and their names and amounts on the dark frame.
constexpr double ROW_GAP = 15;
constexpr uint32_t ROW_TEXT = 0xFFFFFF;

}

FamilyCaiQuanResultPopWindow::FamilyCaiQuanResultPopWindow(int32_t type, Prizes data, std::optional<std::string> win,
    std::optional<std::string> lost, std::optional<std::string> winName)
    : VQPopupWindow(true)
    , _type(type)
    , _data(std::move(data))
    , _win(std::move(win))
    , _lost(std::move(lost))
    , _winName(std::move(winName))
{
    // Held from construction to closing; the bag gives it back once.
    _poolId = bag().pool();
}

// In both outcomes winName is printed as the other side. With win "石头", lost "剪刀" and winName "A",
// WIN gives "你赢了  A(石头>剪刀),获得以下物品" and LOST gives "你输给了  A(剪刀<石头)", so the player's own throw
// stands first each time. Another type gives an empty line.
std::string FamilyCaiQuanResultPopWindow::outcome(int32_t type, const std::optional<std::string>& win,
    const std::optional<std::string>& lost, const std::optional<std::string>& winName)
{
    // Without an opponent's name or a losing throw there was no duel to describe, so the text says
    // that nobody challenged.
    if (type == WIN) {
        if (blank(winName) || blank(lost))
            return "你赢了无人对你进行挑战,获得以下物品";
        // The check above has ruled out null for winName and lost, so they are dereferenced
        // directly; win was not checked and falls back to empty text.
        return "你赢了  " + *winName + "(" + win.value_or("") + ">" + *lost + "),获得以下物品";
    }
    if (type == LOST)
        return "你输给了  " + winName.value_or("") + "(" + lost.value_or("") + "<" + win.value_or("") + ")";
    return "";
}

// The outcome line, the prizes below it and the OK button; the list reaches below the button's
// top, so the button stays above it, or it takes no tap.
const layout::Row<FamilyCaiQuanResultPopWindow> FamilyCaiQuanResultPopWindow::kLayout[] = {
    { .name = "label", .kind = Kind::Custom, .y = r(98), .bind = to<&FamilyCaiQuanResultPopWindow::_label>,
        .make = [](FamilyCaiQuanResultPopWindow& window, const Ctx& c) -> DisplayRef {
            auto label = layout::text(window._width, 60 * c.u, outcome(window._type, window._win, window._lost, window._winName),
                fonts::FontSize::NORMAL(), 0xFFFFFF, true);
            label->setHAlign("center");
            label->setVAlign("top");
            return label;
        } },
    { .name = "content", .kind = Kind::Custom,
        .width = widthOf(owner, -rw(50) - 20),
        .height = [](const Ctx& c) {
            // Takes the list's top, the button's height and a margin from the window's height.
            // With u = 1, a window 800 high, the label at 100 and a button of 70, this gives 800 -
            // 155 - 70 - 40 = 535, so the list ends at 690. The 55 must stay equal to the offset
            // in this row's y.
            return c.owner<FamilyCaiQuanResultPopWindow>()._height - (c["label"].y() + 55 * c.u) - c["ok"].height() - 40 * c.u;
        },
        .x = rw(50), .y = alignTop("label", 55), .late = true,
        .bind = to<&FamilyCaiQuanResultPopWindow::_content>, .make = [](FamilyCaiQuanResultPopWindow&, const Ctx& c) -> DisplayRef {
            auto content = runtime::make<common::layerScrollController::LayerScrollContainer>();
            content->unTouchableAllLayer();
            content->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
            return content;
        } },
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_ok", .downIcon = "text_ok_down",
        .x = centredIn(owner),
        .y = fromBottom(100, owner),
        .tap = &FamilyCaiQuanResultPopWindow::onTouchOkHandler, .bind = to<&FamilyCaiQuanResultPopWindow::_okBtn> },
};

void FamilyCaiQuanResultPopWindow::configUI()
{
    VQPopupWindow::configUI();
    if (_type == WIN)
        setTitle("恭喜你");
    else if (_type == LOST)
        setTitle("很遗憾");
    // The rows must be built first: drawList puts the prizes into the list that this call binds.
    layout::build(*this, kLayout);
    drawList();
}

void FamilyCaiQuanResultPopWindow::drawList()
{
    if (!_content)
        return;
    const double u = Constants::uiScale();
    // Counts placed rows, not list positions, so a null prize leaves no gap.
    int32_t placed = 0;
    for (const auto& item : _data) {
        if (!item)
            continue;
        // The bag's prize row: the item's picture, its name and its amount.
        auto row = bag::LiBaoItemRanderer::create<bag::LiBaoItemRanderer>(runtime::Value(item), _poolId, ROW_TEXT);
        // With a row height of 90 and u = 2 the step is 90 + 30, which puts the rows at 0, 120 and
        // 240.
        row->setY(placed++ * (row->renderHeight() + ROW_GAP * u));
        _content->addElement(row);
    }
    // A new height makes the list lay out the rows it was given, also with none.
    _content->setHeight(_content->height() - 1);
}

// Reads the list itself, so null prizes are not counted; it is 0 before the list is built.
size_t FamilyCaiQuanResultPopWindow::prizeRows() const { return _content ? size_t(_content->numElements()) : 0; }

void FamilyCaiQuanResultPopWindow::onTouchOkHandler() { closeWindow(); }

void FamilyCaiQuanResultPopWindow::closeWindow() { VQPopupWindow::closeWindow(); }

}
