/*
 * Builds a three-column settings popup and writes the player's choice back to the shared list
 * settings. initUI lays out the column panels first, then places the type boxes, quality boxes and
 * order radios against them, each started from the settings of the window's rank type. Touches on
 * the quality and order boxes change only the boxes themselves. The confirm button gathers their
 * state into the settings, has the list's data sent again and closes the window, so closing it any
 * other way leaves the settings as they were.
 */
#include "lumo/ui/displays/pop/RankPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/PointRadioBox.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/TouchGate.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "platforms/PlatformConstants.h"

using lumo::game::dataCenter::ClientDataType;

namespace lumo::ui::displays::pop {

using lumo::common::Constants;
using components::LeafCheckBox;
using components::PointRadioBox;

namespace {

// The order is part of the stored format: character i of the settings' apts string belongs to
// entry i, so "1010" selects S and B. Reordering the labels would change what stored strings mean.
const char* const kQualities[] = { "S", "A", "B", "C" };
// Entry 0 is falling and entry 1 rising quality; kSortRadio and touchEventHandle both rely on
// index 1 meaning up_down.
const char* const kSorts[] = { "品质降", "品质升" };

// Gives a pointer into the live configuration, so writing through it changes the stored settings.
// A rank type outside the list gives null, and callers must test for it.
game::dataCenter::UIListRankData* settingsOf(int32_t rankType)
{
    auto& config = game::handlers::GameHandle::getInstance()->data()->listRankConfig;
    // The negative case is tested first, since the cast would turn it into a huge index.
    if (rankType < 0 || static_cast<size_t>(rankType) >= config.size())
        return nullptr;
    return &config[static_cast<size_t>(rankType)];
}

}

const std::vector<RankPopWindow::ListType>& RankPopWindow::listTypes()
{
    // Built once, on the first call. The type column uses the position in this table as the box
    // index, while the type field is what gets compared with the window's rank type.
    static const std::vector<ListType> table = {
        { 0, "船员", ClientDataType::ROLE_BAG_DATA },
        { 1, "兵器", ClientDataType::EQUIP_BAG_DATA },
        { 2, "防具", ClientDataType::EQUIP_BAG_DATA },
        { 3, "饰品", ClientDataType::EQUIP_BAG_DATA },
        { 4, "技能", ClientDataType::SKILL_BAG_DATA },
    };
    return table;
}

// Weapons, armour and ornaments share one equipment key, and a type that is not in the table falls
// back to that key too.
game::dataCenter::AnyDataKey RankPopWindow::dataKeyOf(int32_t rankType)
{
    for (auto& row : listTypes()) {
        if (row.type == rankType)
            return row.dataKey;
    }
    return ClientDataType::EQUIP_BAG_DATA;
}

// The rank type is taken unchecked; settingsOf and dataKeyOf deal with values out of range.
RankPopWindow::RankPopWindow(int32_t rankType) : DecoratedPopupWindow(true), _rankType(rankType)
{
}

void RankPopWindow::initialize()
{
    addAtlas("ui_rank_select");
    VQPopupWindow::initialize();
}

// The field is added to the window at once and so already has a parent when attachLabel hands it
// to its box.
runtime::Ref<engine::text::TextField> RankPopWindow::getTextField(const std::string& text)
{
    double u = Constants::uiScale();
    auto field = components::layout::text(100 * u, 40 * u, text, fonts::FontSize::LITTLE_SMALL(), 0x442E13);
    field->setHAlign("left");
    field->setVAlign("top");
    addChild(field);
    return field;
}

// The box is on the stage first, so it takes the label in as its child beside it (a label
// given earlier that already has a parent would stay where it is).
template <class Box>
void RankPopWindow::attachLabel(Box& box, const std::string& text)
{
    auto label = getTextField(text);
    label->setScale(Constants::uiScale());
    box.setLabel(label);
}

namespace {

using namespace components::layout::vocabulary;

// Three columns (type, quality, order) a third of the ornament's width apart from 30 units
// into it, 120 units down: a panel, the skull 15 and 20 units into it with the ornament at its
// right, the column's title under the skull, centred on the panel.
constexpr const char* kPanels[] = { "panel0", "panel1", "panel2" };

// Shared by the three columns; the App Store platform gets its own region of the same atlas.
runtime::Ref<engine::display::DisplayObject> skull(RankPopWindow& window, const Ctx&)
{
    const bool store = platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_AppStore;
    return components::layout::image(window.getAtlas("ui_rank_select"), store ? "kulou_appstore" : "kulou");
}

}

// With an ornament 600 wide starting at 20 and a unit of 1, the columns begin at 50, 250 and 450.
double RankPopWindow::columnLeft(const Ctx& c, int k)
{
    auto& w = c.owner<RankPopWindow>();
    const double column = places::skinWidth<RankPopWindow>(c) / 3;
    return w.decorationX() + 30 * c.u + column * k;
}

const components::layout::Row<RankPopWindow> RankPopWindow::kColumns[] = {
    { .name = "panel0", .region = "attr_bg", .x = [](const Ctx& c) { return columnLeft(c, 0); }, .y = 120 },
    { .name = "skull0", .kind = Kind::Custom, .scale = 1, .x = alignLeft("panel0", 15), .y = alignTop("panel0", 20), .make = skull },
    { .name = "ornament0", .region = "top_huawen", .scale = 0.8, .x = rightOf("skull0"), .y = alignTop("skull0", 5) },
    { .name = "title0", .region = "txt_type", .x = wholeCentreX("panel0"), .y = below("skull0"), .bind = to<&RankPopWindow::_title1> },
    { .name = "panel1", .region = "attr_bg", .x = [](const Ctx& c) { return columnLeft(c, 1); }, .y = 120 },
    { .name = "skull1", .kind = Kind::Custom, .scale = 1, .x = alignLeft("panel1", 15), .y = alignTop("panel1", 20), .make = skull },
    { .name = "ornament1", .region = "top_huawen", .scale = 0.8, .x = rightOf("skull1"), .y = alignTop("skull1", 5) },
    { .name = "title1", .region = "txt_quality", .x = wholeCentreX("panel1"), .y = below("skull1"), .bind = to<&RankPopWindow::_title2> },
    { .name = "panel2", .region = "attr_bg", .x = [](const Ctx& c) { return columnLeft(c, 2); }, .y = 120 },
    { .name = "skull2", .kind = Kind::Custom, .scale = 1, .x = alignLeft("panel2", 15), .y = alignTop("panel2", 20), .make = skull },
    { .name = "ornament2", .region = "top_huawen", .scale = 0.8, .x = rightOf("skull2"), .y = alignTop("skull2", 5) },
    { .name = "title2", .region = "txt_type", .x = wholeCentreX("panel2"), .y = below("skull2"), .bind = to<&RankPopWindow::_title3> },
};

namespace {

// Column k's boxes stand `Step` units apart from 80 units into its panel.
template <int K, int Step>
double boxY(const Ctx& c) { return c[kPanels[K]].y() + 80 * c.u + Step * c.u * c.index; }

}

const components::layout::Row<RankPopWindow> RankPopWindow::kTypeBox[] = {
    { .name = "box", .kind = Kind::Custom, .x = alignLeft("panel0", 25), .y = boxY<0, 90>,
        .make = [](RankPopWindow& w, const Ctx& c) -> DisplayRef {
            // This column only shows which list is being set: the box of the window's own type is
            // selected, the others are disabled, and the row has no touch handler.
            auto box = runtime::make<LeafCheckBox>(w.getAtlas("ui_rank_select"), "select", "selected");
            if (listTypes()[size_t(c.index)].type == w._rankType)
                box->setSelected(true);
            else
                box->setDisabeld(true);
            return box;
        } },
};

const components::layout::Row<RankPopWindow> RankPopWindow::kQualityBox[] = {
    { .name = "box", .kind = Kind::Custom, .x = alignLeft("panel1", 35), .y = boxY<1, 110>,
        .touch = &RankPopWindow::midTouchEventHandle, .make = [](RankPopWindow& w, const Ctx& c) -> DisplayRef {
            auto box = runtime::make<LeafCheckBox>(w.getAtlas("ui_rank_select"), "select1", "selected2");
            const auto* settings = settingsOf(w._rankType);
            const auto i = size_t(c.index);
            // A string shorter than the column leaves the remaining boxes unselected: "10" selects
            // S, while A, B and C stay off. Missing settings leave all of them off.
            box->setSelected(settings && settings->apts.size() > i && settings->apts[i] == '1');
            return box;
        } },
};

const components::layout::Row<RankPopWindow> RankPopWindow::kSortRadio[] = {
    { .name = "box", .kind = Kind::Custom, .x = alignLeft("panel2", 20), .y = boxY<2, 130>,
        .touch = &RankPopWindow::rightTouchEventHandle, .make = [](RankPopWindow& w, const Ctx& c) -> DisplayRef {
            auto radio = runtime::make<PointRadioBox>(w.getAtlas("ui_rank_select"));
            const auto* settings = settingsOf(w._rankType);
            // Missing settings count as falling, so exactly one of the two radios starts selected.
            const bool rising = settings && settings->up_down;
            radio->setSelected(c.index == 1 ? rising : !rising);
            return radio;
        } },
};

const components::layout::Row<RankPopWindow> RankPopWindow::kButtons[] = {
    { .name = "ok", .kind = Kind::Button, .shared = &GameUI::atlas_popupwindow, .region = "btn_upSkin2",
        .down = "btn_upSkin2_down", .icon = "text_ok", .downIcon = "text_ok_down",
        .x = wholeCentred,
        .y = [](const Ctx& c) {
            auto& w = c.owner<RankPopWindow>();
            // Measured up from the background's foot, or from the window's own height when there
            // is no background: 900 high with a button of 80 and a unit of 1 gives 740.
            return (w._bg ? w._bg->height() : w._height) - c.it().height() - 80 * c.u;
        },
        .touch = &RankPopWindow::touchEventHandle, .bind = to<&RankPopWindow::_okBtn> },
};

void RankPopWindow::initUI()
{
    VQPopupWindow::initUI();
    setTitle("筛选条件设置");
    // The result is kept because the box rows below are placed against the panels by name.
    const auto columns = components::layout::build(*this, kColumns, { .atlas = getAtlas("ui_rank_select") });
    // The check boxes and radios stand in their columns' panels.
    if (!columns["panel0"] || !columns["panel1"] || !columns["panel2"]) {
        // The box rows would have nothing to stand against, so only the confirm button is built.
        components::layout::build(*this, kButtons);
        return;
    }
    // Builds one box. The index reaches the row as c.index, where it picks both the data the box
    // stands for and its height in the column.
    const auto built = [&](const components::layout::Row<RankPopWindow>(&rows)[1], size_t i) {
        return components::layout::build(*this, rows, { .earlier = &columns, .index = int(i) });
    };
    // One box per label in its column, kept in the column's list.
    const auto boxes = [&]<class Box>(const components::layout::Row<RankPopWindow>(&rows)[1], size_t count, auto label,
                           std::vector<runtime::Ref<Box>>& into) {
        for (size_t i = 0; i < count; ++i) {
            // The row yields a general display object; the cast restores the box type, and an
            // object of another type is left out of the list.
            auto box = std::dynamic_pointer_cast<Box>(built(rows, i)["box"]);
            if (!box)
                continue;
            // Follows the build because the box must already be in the window when it receives its
            // label.
            attachLabel(*box, label(i));
            into.push_back(box);
        }
    };
    // With a unit of 1, the five type boxes start 80 to 440 below their panel's top in steps of
    // 90, the four qualities 80 to 410 in steps of 110, and the two radios at 80 and 210.
    boxes(kTypeBox, listTypes().size(), [](size_t i) { return std::string(listTypes()[i].label); }, _leftChecks);
    boxes(kQualityBox, std::size(kQualities), [](size_t i) { return std::string(kQualities[i]); }, _midChecks);
    boxes(kSortRadio, std::size(kSorts), [](size_t i) { return std::string(kSorts[i]); }, _rightRadios);
    components::layout::build(*this, kButtons);
}

// The common gate of the three touch handlers: it passes only a touch the gate reports as ended
// while the window is on a stage, and then stops the event from travelling further.
bool RankPopWindow::endedOnStage(engine::events::TouchEvent& event)
{
    if (!stage() || !components::TouchGate::ended(event, stage()))
        return false;
    event.stopPropagation();
    return true;
}

void RankPopWindow::midTouchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    if (auto* box = dynamic_cast<LeafCheckBox*>(event.currentTarget()))
        box->setSelected(!box->selected());
}

void RankPopWindow::rightTouchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    // Finds the touched radio by comparing pointers with the event's current target.
    for (size_t i = 0; i < _rightRadios.size(); ++i) {
        if (_rightRadios[i].get() != event.currentTarget())
            continue;
        _rightRadios[i]->setSelected(true);
        // Works for a pair only: 1 - i turns 0 into 1 and 1 into 0. A third order would need a
        // loop over the others.
        _rightRadios[1 - i]->setSelected(false);
        return;
    }
}

void RankPopWindow::touchEventHandle(engine::events::TouchEvent& event)
{
    if (!endedOnStage(event))
        return;
    // Holds the window until the handler returns, since resending the data and closing may drop
    // other references to it.
    auto self = selfRef();
    // A rank type without settings stores and sends nothing, but the window still closes.
    if (auto* settings = settingsOf(_rankType)) {
        std::string apts;
        // Runs in the order the boxes were built, which is that of kQualities: S and B selected
        // give "1010".
        for (auto& box : _midChecks)
            apts += box->selected() ? "1" : "0";
        settings->apts = apts;
        settings->up_down = _rightRadios.size() > 1 && _rightRadios[1]->selected();
        // Comes after both settings are written, so whatever reads them when the data arrives
        // finds the new values.
        if (hub())
            hub()->resendDataToUI(dataKeyOf(_rankType), 0);
    }
    closeWindow();
}


}
