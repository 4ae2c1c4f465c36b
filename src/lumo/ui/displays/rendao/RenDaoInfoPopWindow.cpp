/*
 * Shows one shell in a popup whose two buttons depend on the string it was opened with. modeOf()
 * turns that string into a row of MODES, which the layout reads for the button pictures and
 * onLeft() and onRight() read for what to do, so looks and actions stay in step. configUI() builds
 * the main rows first and then, for the exchange, the price rows that are placed against the left
 * button. Both handlers finish by closing the window.
 */
#include "lumo/ui/displays/rendao/RenDaoInfoPopWindow.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/SpiritProcessor.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RenDaoCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/rendao/RenDaoAttributes.h"
#include "lumo/ui/displays/rendao/RenDaoItem.h"
#include "lumo/ui/displays/rendao/RenDaoManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::rendao {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using runtime::Value;

namespace {

constexpr const char* TITLE = "天阙贝信息";
constexpr const char* CAPTION = "增加船员";
// Used both for the caption's width and for shifting the bonus beside it, so the pair stays
// centred. With W = 640, u = 1 and a bonus 250 wide, the bonus starts at ((640 - 150 - 250) >> 1)
// + 150 = 270 and the caption at 120.
constexpr double CAPTION_WIDTH = 150;

// What the two buttons show and do in each opening mode; a null left picture hides it.
enum class Act { Close, LevelUp, ChangeShell, Exchange };
struct Mode {
    const char* type;
    const char* left;
    Act leftAct;
    const char* right;
    Act rightAct;
    const char* returnTo;
};
// The last row must stay last, as modeOf() falls back to it. returnTo is handed on by the LevelUp
// act alone, so rows without that act leave it empty or unused.
constexpr Mode MODES[] = {
    { "team", "text_genghuanrendao", Act::ChangeShell, "text_shengji", Act::LevelUp, "02" },
    { "duihuan", "text_duihuanrendao", Act::Exchange, "text_close", Act::Close, "" },
    { "weihuode", nullptr, Act::Close, "text_close", Act::Close, "" },
    { "", "text_shengji", Act::LevelUp, "text_close", Act::Close, "0503" },
};

const Mode& modeOf(const std::string& type)
{
    for (const auto& m : MODES) {
        if (type == m.type)
            return m;
    }
    // A string that matches no row gets the behaviour of "".
    return MODES[std::size(MODES) - 1];
}

}

// Helpers for the layout rows, a friend of the window so that they can read its private fields.
struct InfoParts {
    static RenDaoInfoPopWindow& window(const Ctx& c) { return c.owner<RenDaoInfoPopWindow>(); }
    // Needs a shell: the rows that use it are guarded by hasItem or twoAttributes.
    static const RenDaoItem& item(const Ctx& c) { return *window(c)._item; }
    static bool hasItem(const Ctx& c) { return bool(window(c)._item); }
    // hasItem comes first so that item() never dereferences null here.
    static bool twoAttributes(const Ctx& c) { return hasItem(c) && attributeCount(item(c)) > 1; }
    // Labels take the width of the "name" row, so that row must be built before the grade and
    // bonus rows.
    static double nameWidth(const Ctx& c) { return c["name"].width(); }

    static runtime::Ref<engine::display::DisplayObject> label(const Ctx& c, uint32_t color)
    {
        return runtime::make<components::VQIconLabel>(nameWidth(c), FontSize::getFontSizeFromPC(5), color, "Verdana");
    }
    // The attribute index is a template argument, which lets each bonus row name a plain function
    // as its maker.
    template <size_t I>
    static runtime::Ref<engine::display::DisplayObject> bonus(RenDaoInfoPopWindow&, const Ctx& c)
    {
        auto made = label(c, 0x000000);
        auto* l = static_cast<components::VQIconLabel*>(made.get());
        l->setIcon(attributeIcon(item(c), I), Value("ICON"));
        l->setText("+" + std::to_string(attributeAt(item(c), I, item(c).level)));
        return made;
    }
    static runtime::Ref<engine::display::DisplayObject> button(RenDaoInfoPopWindow&, const char* picture)
    {
        auto b = components::layout::button(GameUI::atlas_popupwindow, "btn_upSkin2", "btn_upSkin2_down");
        if (b && picture) {
            // Each picture needs a partner named with "_down" in the same atlas: "text_close" is
            // paired with "text_close_down". A null picture leaves the button without an icon.
            b->setDefaultIcon(components::layout::image(GameUI::atlas_popupwindow, picture));
            b->setDownIcon(components::layout::image(GameUI::atlas_popupwindow, std::string(picture) + "_down"));
        }
        return b;
    }
};

// Rows refer to earlier ones by name, so order matters: "cell" places "name", "name" sizes the
// labels and places "grade", and "bonus" places both the caption and "bonus2". The button handles
// go by side and not by act: _btnShengJi is the left one and _btnClose the right one, even in
// "team" mode, where the right button levels the shell up.
const RenDaoInfoPopWindow::Row RenDaoInfoPopWindow::kLayout[] = {
    { .name = "content", .kind = Kind::Scale9, .atlas = "ui_popupwindow2", .region = "contentSkin",
        .grid = { 40, 40, 400, 240 },
        .width = [](const Ctx& c) {
            // The panel is 60 units narrower than the ornament, or than the window itself when
            // there is no ornament.
            auto& w = InfoParts::window(c);
            return (w._huaWen ? w._huaWen->width() : w.width()) - 60 * c.u;
        },
        .height = 320,
        .x = wholeCentredIn(owner),
        .y = [](const Ctx& c) {
            auto& w = InfoParts::window(c);
            return (w._huaWen ? w._huaWen->y() : 0) + 40 * c.u;
        } },
    { .name = "cell", .kind = Kind::Custom, 
        .x = wholeHalf(fillWidth(220)), .y = 160, .when = InfoParts::hasItem,
        .make = [](RenDaoInfoPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            auto cell = runtime::make<RenDaoCell>(w._item->itemid, w._poolid, false, true);
            cell->data = w._item;
            cell->setFengYin(false);
            cell->setShowCount(false);
            cell->setCount(w._item->level);
            return cell;
        } },
    { .name = "name", .kind = Kind::Custom, 
        .x = alignLeft("cell", 120), .y = alignTop("cell", 30), .when = InfoParts::hasItem,
        .make = [](RenDaoInfoPopWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto field = components::layout::text(250 * c.u, 45 * c.u, w._item->name, FontSize::NORMAL(), 0x000000);
            field->setHAlign("left");
            field->setVAlign("top");
            field->setTouchable(false);
            return field;
        } },
    { .name = "grade", .kind = Kind::Custom,  .x = alignLeft("name"),
        .y = alignTop("name", 60), .when = InfoParts::hasItem, .bind = to<&RenDaoInfoPopWindow::_aptIcon>,
        .make = [](RenDaoInfoPopWindow& w, const Ctx& c) {
            auto made = InfoParts::label(c, 0x442E13);
            auto* l = static_cast<components::VQIconLabel*>(made.get());
            l->setIcon("apt_" + std::to_string(w._item->apt), Value("ICON"));
            l->setText(std::to_string(w._item->level) + "级");
            return made;
        } },
    // The caption and the first bonus are centred together; the caption is a fixed width.
    { .name = "bonus", .kind = Kind::Custom, 
        .x = [](const Ctx& c) { return double(runtime::ecma::toInt32(c.W - CAPTION_WIDTH * c.u - c.it().width()) >> 1) + CAPTION_WIDTH * c.u; },
        .y = alignTop("cell", 220), .when = InfoParts::hasItem, .bind = to<&RenDaoInfoPopWindow::_actIcon>,
        .make = InfoParts::bonus<0> },
    { .name = "caption", .kind = Kind::Text, .text = CAPTION, .size = FontSize::NORMAL, .color = 0x000000,
        .width = CAPTION_WIDTH, .height = 45, .x = alignLeft("bonus", -CAPTION_WIDTH),
        .y = alignTop("cell", 210), .when = InfoParts::hasItem },
    { .name = "bonus2", .kind = Kind::Custom, .x = alignLeft("bonus"),
        .y = alignTop("bonus", 40), .when = InfoParts::twoAttributes,
        .bind = to<&RenDaoInfoPopWindow::_actIcon2>, .make = InfoParts::bonus<1> },
    { .name = "left", .kind = Kind::Custom, .x = leftOfShare(1, 2, 20),
        .y = topFromBottom(160, owner), .tap = &RenDaoInfoPopWindow::onLeft, .bind = to<&RenDaoInfoPopWindow::_btnShengJi>,
        .make = [](RenDaoInfoPopWindow& w, const Ctx&) { return InfoParts::button(w, modeOf(w._from).left); } },
    { .name = "right", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // With no left picture the right button stands alone in the middle: W = 640 and a
            // width of 200 give 220. Otherwise it starts 20 units right of the centre, at 340 when
            // u = 1.
            if (!modeOf(InfoParts::window(c)._from).left)
                return double(runtime::ecma::toInt32(c.W - c.it().width()) >> 1);
            return c.W / 2 + 20 * c.u;
        },
        .y = topFromBottom(160, owner), .tap = &RenDaoInfoPopWindow::onRight, .bind = to<&RenDaoInfoPopWindow::_btnClose>,
        .make = [](RenDaoInfoPopWindow& w, const Ctx&) { return InfoParts::button(w, modeOf(w._from).right); } },
};

// The exchange price above the left button.
const RenDaoInfoPopWindow::Row RenDaoInfoPopWindow::kPrice[] = {
    { .name = "soul", .kind = Kind::Custom, .x = alignLeft("left"),
        .y = above("left"),
        .make = [](RenDaoInfoPopWindow& w, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            // The icon comes from the atlas passed in by the opener; configUI() has checked that
            // it is there before these rows are built.
            return components::layout::image(w._extra["atlas"].as<engine::textures::TextureAtlas>(), "icon_jingqi");
        } },
    { .name = "price", .kind = Kind::Custom, .x = rightOf("soul"),
        .y = alignTop("soul"),
        .make = [](RenDaoInfoPopWindow& w, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            auto field = components::layout::text(150 * c.u, 45 * c.u, std::to_string(w._extra["jingqi"].toInt32()),
                FontSize::NORMAL(), 0x442E13);
            field->setHAlign("left");
            field->setTouchable(false);
            return field;
        } },
};

RenDaoInfoPopWindow::RenDaoInfoPopWindow(runtime::Ref<RenDaoItem> item, std::string from, runtime::Value extra)
    : VQPopupWindow(true, 0), _item(std::move(item)), _from(std::move(from)), _extra(std::move(extra))
{
    // The pool id is needed before the layout runs, because the cell is created with it. The
    // listener passed along does nothing when called.
    _poolid = bag().pool(runtime::listener(this, &RenDaoInfoPopWindow::okfunHandler));
}

void RenDaoInfoPopWindow::initialize()
{
    // The content panel takes its skin from this atlas, so it is registered before the base class
    // initializes.
    addAtlas("ui_popupwindow2");
    VQPopupWindow::initialize();
}

void RenDaoInfoPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(TITLE);
    components::layout::Options options;
    auto built = components::layout::build(*this, kLayout, options);
    // The left button is built in each mode, with or without a picture, and is hidden here when
    // its mode has none.
    if (!modeOf(_from).left && _btnShengJi)
        _btnShengJi->setVisible(false);
    // isObject() is tested before the lookup because extra is null by default. An exchange window
    // opened without an atlas simply shows no price.
    if (_from == "duihuan" && _extra.isObject() && _extra["atlas"].as<engine::textures::TextureAtlas>()) {
        // Gives the price rows access to "left" from the first build. It is a pointer to a local,
        // so it must not be used after this function returns.
        options.earlier = &built;
        components::layout::build(*this, kPrice, options);
    }
}

// Levels up when the mode says so and both a manager and a shell exist; in all other cases the
// button just closes the window.
void RenDaoInfoPopWindow::onRight()
{
    const Mode& mode = modeOf(_from);
    auto* shells = RenDaoManager::current();
    if (mode.rightAct == Act::LevelUp && shells && _item)
        shells->switchRenDaoShengJiPage(_item, mode.returnTo);
    closeWindow();
}

void RenDaoInfoPopWindow::onLeft()
{
    const Mode& mode = modeOf(_from);
    auto* shells = RenDaoManager::current();
    switch (mode.leftAct) {
    // Opens the page without passing the shell on, so this act works even when the window has no
    // item.
    case Act::ChangeShell:
        hub()->ui()->swapPage("0505");
        break;
    case Act::Exchange:
        if (_item) {
            // The id is copied out so that the request holds neither the window, which closes
            // below, nor the shell.
            const int32_t itemid = _item->itemid;
            data::support::send([itemid](net::client::VQClient& client) { client.modSpirit()->requestExchangeSpirit(itemid); });
        }
        break;
    case Act::LevelUp:
        if (shells && _item)
            shells->switchRenDaoShengJiPage(_item, mode.returnTo);
        break;
    case Act::Close:
        break;
    }
    // Reached from each case, so the window also closes when an act was skipped for want of a
    // shell or a manager.
    closeWindow();
}

}
