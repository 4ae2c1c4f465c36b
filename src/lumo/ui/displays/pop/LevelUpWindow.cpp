/*
 * Builds the level-up dialog from an atlas, a row table and one record of the "Exp" data.
 * initialize() registers and loads the atlas, and initUI() later fetches it, puts the background
 * in, builds the rows and only then writes the texts, because the handles are bound by the build.
 * Closing removes the dialog first and then asks the popup manager for the next delayed one.
 */
#include "lumo/ui/displays/pop/LevelUpWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "runtime/Ecma.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::pop {

using lumo::common::Constants;

namespace {

// A level without a row reads as zeros.
std::string figure(const runtime::Value& row, const char* key)
{
    // Holds the result for the whole function even when it is a temporary, since binding to a
    // const reference extends its life. A missing row and a missing or null field both end as "0"
    // below.
    const runtime::Value& value = row.isObject() ? row[key] : runtime::Value();
    return value.isNullish() ? std::string("0") : value.toString();
}

}

LevelUpWindow::LevelUpWindow(int32_t level) : UIWindow(-1), _level(level)
{
}

// The size is fixed in design units and scaled, not measured from the children: at a uiScale of 2
// the dialog is 1190 by 1380.
double LevelUpWindow::width() { return 595 * Constants::uiScale(); }
double LevelUpWindow::height() { return 690 * Constants::uiScale(); }

void LevelUpWindow::initialize()
{
    UIWindow::initialize();
    // Register the name before loading. The same string is used by getAtlas() in initUI() and by
    // the close button's row, so all three have to change together.
    addAtlas("ui_levelup2");
    loadAtlas();
}

namespace {

using namespace components::layout::vocabulary;
using components::layout::px;

// Created with empty text; initUI() writes the amount once the row has bound the label to its
// handle.
runtime::Ref<engine::display::DisplayObject> rewardLabel(const char* icon)
{
    auto label = runtime::make<components::VQIconLabel>(150, fonts::FontSize::NORMAL(), 0x964432, "");
    label->setIcon(icon, runtime::Value("ICON"));
    return label;
}

}

// The reward labels stand 135 stage pixels apart around the stage's middle on every screen.
const components::layout::Row<LevelUpWindow> LevelUpWindow::kLayout[] = {
    { .name = "text", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0x964432, .vAlign = "top",
        .width = widthOf(owner, -30), .height = px(500), .x = 15, .y = r(173),
        .bind = to<&LevelUpWindow::_text> },
    { .name = "close", .kind = Kind::Button, .atlas = "ui_levelup2", .region = "btn_upSkin2", .down = "btn_upSkin2_down",
        .icon = "text_close", .downIcon = "text_close_down",
        .x = components::layout::wholeHalves(centredBy(-30)),
        .y = fromBottom(25, owner),
        .tap = &LevelUpWindow::onClose, .bind = to<&LevelUpWindow::_btn> },
    { .name = "gold", .kind = Kind::Custom, .x = [](const Ctx& c) { return double((runtime::ecma::toInt32(c.W) >> 1) - 125); },
        .y = alignTop("close", -70), .bind = to<&LevelUpWindow::_yuanbao>,
        .make = [](LevelUpWindow&, const Ctx&) { return rewardLabel("gold"); } },
    { .name = "silver", .kind = Kind::Custom, .x = [](const Ctx& c) { return double((runtime::ecma::toInt32(c.W) >> 1) + 10); },
        .y = alignTop("gold"), .bind = to<&LevelUpWindow::_yinbi>,
        .make = [](LevelUpWindow&, const Ctx&) { return rewardLabel("silver"); } },
};

void LevelUpWindow::initUI()
{
    UIWindow::initUI();
    _atlas = getAtlas("ui_levelup2");
    if (auto bg = components::layout::image(_atlas, "bg")) {
        bg->setScale(Constants::uiScale());
        _bg = bg;
        // Index 0 keeps the background behind whatever the window already holds and the rows built
        // next.
        addChildAt(_bg, 0);
    }
    components::layout::build(*this, kLayout);
    runtime::Value rows = lumo::common::dat::DatTool::getDatObj("Exp", runtime::Value("Player"));
    // Rows are keyed by the level in decimal, so level 12 reads rows["12"]. If the table is no
    // object, the row stays an empty Value and each figure shows "0".
    runtime::Value row = rows.isObject() ? rows[std::to_string(_level)] : runtime::Value();
    if (_text)
        _text->setText("恭喜船长升级到：" + std::to_string(_level) + "\n\n体力最大值达到：" + figure(row, "max_tili")
            + "\n可出战船员数量达到：" + figure(row, "team_limit") + "\n精力最大值达到：" + figure(row, "max_yuanqi")
            + "\n\n获得升级奖励：");
    if (_yuanbao)
        _yuanbao->setText(figure(row, "gain_yuanbao"));
    if (_yinbi)
        _yinbi->setText(figure(row, "gain_yinbi"));
    common::Loading::hideLoading();
}

void LevelUpWindow::onClose()
{
    // Keeps the window alive to the end of the method, as removing it may release the last other
    // reference.
    auto self = selfRef();
    common::VQPopUpManager::removePopUp(this, true);
    common::VQPopUpManager::popDelay();
}

}
