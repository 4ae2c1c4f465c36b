/*
 * Drives a dialog in which the player picks a quantity with step buttons. Subclasses supply the
 * texts, the limits and the confirm action through virtual methods, while _count here holds the
 * quantity. A tap goes through press(), which changes _count within those limits, and then
 * refresh(), which writes the number and lets the subclass update its own parts. The window is
 * built in three stages: the shared rows, the subclass's extras, and last ok and close.
 */
#include "lumo/ui/displays/pop/QuantityPop.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

// Built once on the first call and shared by all dialogs. kLayout spells out the same skin names
// itself, so a renamed skin has to be changed in both places.
const std::vector<QuantityPop::QuantityButton>& QuantityPop::quantityButtons()
{
    // The atlas spells the +10 button's disabled skin "disbaled".
    static const std::vector<QuantityButton> table = {
        { Step::Add, "btn_add", "btn_add_down", "btn_add_disabled" },
        { Step::AddMax, "btn_add_max", "btn_add_max_down", "btn_add_max_disbaled" },
        { Step::Cut, "btn_cut", "btn_cut_down", "btn_cut_disabled" },
        { Step::CutMax, "btn_cut_max", "btn_cut_max_down", "btn_cut_max_disabled" },
    };
    return table;
}

QuantityPop::QuantityPop(runtime::Value data) : VQPopupWindow(true), _data(std::move(data))
{
    // Only the height is set here. The subclass's virtual methods cannot be reached from this
    // constructor, so its texts are asked for in configUI.
    _height = 470 * Constants::uiScale();
}

void QuantityPop::initialize()
{
    addAtlas("ui_buy_pop");
    VQPopupWindow::initialize();
}

// The handle is empty when hasQuantityButtons() returned false, because the rows that bind these
// buttons were then not built. Test it before use.
QuantityPop::Handle<components::VQButton> QuantityPop::quantityButton(Step step) const
{
    switch (step) {
    case Step::Add:
        return btn_add;
    case Step::AddMax:
        return btn_add_max;
    case Step::Cut:
        return btn_cut;
    case Step::CutMax:
        return btn_cut_max;
    }
    return nullptr;
}

namespace {

using namespace components::layout::vocabulary;


}

// The atlas spells the +10 button's disabled skin "disbaled".
const QuantityPop::Row QuantityPop::kLayout[] = {
    { .name = "desc", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFE, .bold = true, .vAlign = "top",
        .width = widthOf(owner, -40), .height = 100, .x = rw(20), .y = r(80),
        .bind = to<&QuantityPop::_desc> },
    { .name = "bg_num", .atlas = "ui_buy_pop", .region = "bg_num",
        .x = wholeCentredIn(owner),
        .y = r(140), .bind = to<&QuantityPop::bg_num> },
    { .name = "num", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .bold = true,
        .width = widthOf("bg_num"), .height = heightOf("bg_num"),
        .x = alignLeft("bg_num"), .y = r(142), .bind = to<&QuantityPop::_numTxt> },
    { .name = "add", .kind = Kind::Button, .atlas = "ui_buy_pop", .region = "btn_add", .down = "btn_add_down",
        .disabled = "btn_add_disabled", .x = rightOf("bg_num", 10),
        .y = alignTop("bg_num", -10), .when = &QuantityPop::stepped, .tap = &QuantityPop::onAdd,
        .bind = to<&QuantityPop::btn_add> },
    { .name = "addMax", .kind = Kind::Button, .atlas = "ui_buy_pop", .region = "btn_add_max", .down = "btn_add_max_down",
        .disabled = "btn_add_max_disbaled", .x = alignLeft("add", 90), .y = alignTop("add"),
        .when = &QuantityPop::stepped, .tap = &QuantityPop::onAddMax, .bind = to<&QuantityPop::btn_add_max> },
    { .name = "cut", .kind = Kind::Button, .atlas = "ui_buy_pop", .region = "btn_cut", .down = "btn_cut_down",
        .disabled = "btn_cut_disabled", .x = alignLeft("bg_num", -90), .y = alignTop("add"),
        .when = &QuantityPop::stepped, .tap = &QuantityPop::onCut, .bind = to<&QuantityPop::btn_cut> },
    { .name = "cutMax", .kind = Kind::Button, .atlas = "ui_buy_pop", .region = "btn_cut_max", .down = "btn_cut_max_down",
        .disabled = "btn_cut_max_disabled", .x = alignLeft("cut", -90), .y = alignTop("add"),
        .when = &QuantityPop::stepped, .tap = &QuantityPop::onCutMax, .bind = to<&QuantityPop::btn_cut_max> },
};

// After the subclass's own pieces.
const QuantityPop::Row QuantityPop::kButtons[] = {
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .downIcon = "text_ok_down",
        .x = [](const Ctx& c) { return c.owner<QuantityPop>().okX(c.it().width()); }, .y = r(250),
        .tap = &QuantityPop::onConfirm, .bind = to<&QuantityPop::_buyBtn> },
    { .name = "exit", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin1",
        .down = "btn_upSkin1_down", .icon = "text_close", .downIcon = "text_close_down", .x = rw(65), .y = r(250),
        .tap = &QuantityPop::closeWindow, .bind = to<&QuantityPop::_exitBtn> },
};

// With a scale of 1, a window 600 wide and a button 200 wide give x = 340, which leaves 60 on the
// right.
double QuantityPop::okX(double okWidth) const { return _width - okWidth - 60 * Constants::uiScale(); }

// The condition of the four step buttons. A subclass that answers false still gets the box with
// the number, but nothing here then moves _count from its starting value of 1.
bool QuantityPop::stepped(const components::layout::Ctx& c) { return c.owner<QuantityPop>().hasQuantityButtons(); }

void QuantityPop::configUI()
{
    VQPopupWindow::configUI();
    setTitle(titleText());
    auto built = components::layout::build(*this, kLayout);
    if (_desc)
        _desc->setText(descText());
    if (_numTxt)
        _numTxt->setText(std::to_string(_count));
    // Runs once the description and the number exist, so extras can be placed against them, and
    // before okX is asked, so the ok button can depend on what was made here.
    configExtra();
    components::layout::build(*this, kButtons, { .earlier = &built });
}

void QuantityPop::press(Step step)
{
    switch (step) {
    case Step::Add:
        // A refused step leaves at once, with neither a change nor a refresh.
        if (!allows(_count + 1))
            return;
        _count += 1;
        break;
    case Step::AddMax:
        // Jumps to the limit when ten more are too many: if the subclass allows up to 99, a count
        // of 95 becomes 99, while 80 becomes 90.
        _count = allows(_count + 10) ? _count + 10 : most();
        break;
    case Step::Cut:
        // At 1 the count stays put, though refresh() still runs.
        if (_count >= 2)
            _count -= 1;
        break;
    case Step::CutMax:
        // Never goes below 1: 25 becomes 15, while 11 and 10 both become 1.
        _count = _count >= 11 ? _count - 10 : 1;
        break;
    }
    refresh();
}

void QuantityPop::refresh()
{
    if (_numTxt)
        _numTxt->setText(std::to_string(_count));
    // Comes after the change of _count, so the subclass computes from the new quantity. configUI
    // does not call refresh(), so the first state of the extras has to be set in configExtra().
    refreshExtra();
}

int32_t QuantityPop::shownCount() const
{
    // Reads the number back from the field by ECMAScript rules: empty or non-numeric text gives 0,
    // although _count itself is at least 1. Without a field the count is returned directly.
    return _numTxt ? runtime::ecma::toInt32(runtime::ecma::toNumber(_numTxt->text())) : _count;
}

void QuantityPop::dispose()
{
    // Subclass methods that read _data find an empty value after this.
    _data = runtime::Value();
    VQPopupWindow::dispose();
}

}
