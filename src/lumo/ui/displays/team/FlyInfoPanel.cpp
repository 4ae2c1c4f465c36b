/*
 * Fills a popup that sets a crew member's present card beside its preview card, shows the item
 * count and sends the ascension request. The constructor fixes the size and takes a bag pool id,
 * initialize() adds the texture atlases, and initUI() settles the card atlas and the item count
 * before it builds the layout table. That order matters, because the table's makers read _role,
 * _atlasOut, _owned and _poolid straight from the panel. onFly() then sends the request and closes
 * the window.
 */
#include "lumo/ui/displays/team/FlyInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/RoleProcessor.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/ui/components/ItemCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/BagDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/team/TeamRoleView.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::team {

using namespace components::layout::vocabulary;
using fonts::FontSize;
using lumo::common::Constants;

// Helpers for the layout table; as a friend of the panel the struct can reach the private members
// that the rows need.
struct FlyParts {
    static FlyInfoPanel& panel(const Ctx& c) { return c.owner<FlyInfoPanel>(); }
    // The frame's decoration, or the window itself before it has one.
    static engine::display::DisplayObject& deco(const Ctx& c)
    {
        auto& p = panel(c);
        return p._huaWen ? static_cast<engine::display::DisplayObject&>(*p._huaWen) : static_cast<engine::display::DisplayObject&>(p);
    }
    // Without a decoration the origin is 0 and not the panel's own x, because the rows are placed
    // inside the panel.
    static double decoX(const Ctx& c) { return panel(c)._huaWen ? deco(c).x() : 0; }
    static double decoY(const Ctx& c) { return panel(c)._huaWen ? deco(c).y() : 0; }
    static double decoW(const Ctx& c) { return panel(c)._huaWen ? deco(c).width() : panel(c).width(); }
    static double decoH(const Ctx& c) { return panel(c)._huaWen ? deco(c).height() : panel(c).height(); }
    // Centres on the decoration: with x 20, width 600 and an element 100 wide, the result is 20 +
    // 500 × 0.5 = 270.
    static double centred(const Ctx& c) { return decoX(c) + (decoW(c) - c.it().width()) * 0.5; }
    // The factor 0.8 × 0.8 is the 0.64 that card() sets as scale, so the two must change together.
    // A background at x 50 and 400 wide with an element width of 500 gives 50 + (400 − 320) × 0.5
    // = 90.
    static double cardX(const Ctx& c, const char* bg) { return c[bg].x() + (c[bg].width() - c.it().width() * 0.8 * 0.8) * 0.5; }
    static runtime::Ref<engine::display::DisplayObject> card(FlyInfoPanel& p, bool preview)
    {
        // Both cards use the same role and atlas; only the preview flag tells them apart.
        auto card = runtime::make<TeamRoleView>(p._role, p._atlasOut, true, false, preview);
        card->setScale(0.64);
        return card;
    }
    static runtime::Ref<engine::text::TextField> text(const Ctx& c, const std::string& content, const char* align, uint32_t color)
    {
        // The box is a fixed 300 units wide whatever the text, so rows are positioned by the box
        // and `align` decides where the words sit inside it.
        auto field = components::layout::text(300 * c.u, 40 * c.r, content, FontSize::NORMAL(), color);
        field->setHAlign(align);
        field->setVAlign("top");
        field->setTouchable(false);
        return field;
    }
};

// Rows find others by name, so a row has to come after those it refers to: "roleBg" carries the
// cards, the arrow and the tips, and "tips" carries the item. The "fly" button is centred on the
// decoration's bottom edge: y 0, height 800 and a button 60 high give 770.
const FlyInfoPanel::Row FlyInfoPanel::kLayout[] = {
    { .name = "roleBg", .atlas = "ui3_team_bg", .region = "qe_ui_team_bg", .scale = 0.8,
        .x = [](const Ctx& c) { return FlyParts::decoX(c) + 25 * c.u; }, .y = [](const Ctx& c) { return FlyParts::decoY(c) + 50 * c.u; } },
    { .name = "roleImg", .kind = Kind::Custom, .x = [](const Ctx& c) { return FlyParts::cardX(c, "roleBg"); },
        .y = alignTop("roleBg"), .bind = to<&FlyInfoPanel::_roleImg>,
        .make = [](FlyInfoPanel& p, const Ctx&) { return FlyParts::card(p, false); } },
    { .name = "roleBg2", .atlas = "ui3_team_bg", .region = "qe_ui_team_bg_2", .scale = 0.8,
        .x = [](const Ctx& c) { return FlyParts::decoX(c) + FlyParts::decoW(c) - c.it().width() - 20 * c.u; },
        .y = alignTop("roleBg") },
    { .name = "roleImg2", .kind = Kind::Custom, .x = [](const Ctx& c) { return FlyParts::cardX(c, "roleBg2"); },
        .y = alignTop("roleBg2"), .bind = to<&FlyInfoPanel::_roleImg2>,
        .make = [](FlyInfoPanel& p, const Ctx&) { return FlyParts::card(p, true); } },
    { .name = "arrow", .atlas = "ui3_fly", .region = "arrow", .x = FlyParts::centred,
        .y = centreY("roleBg") },
    { .name = "tips", .atlas = "ui3_fly", .region = "tips", .x = FlyParts::centred,
        .y = below("roleBg", 20) },
    { .name = "item", .kind = Kind::Custom, .x = [](const Ctx& c) { return FlyParts::decoX(c) + (FlyParts::decoW(c) - 100 * c.u) * 0.5; },
        .y = below("tips", 10), .bind = to<&FlyInfoPanel::_itemCell>,
        .make = [](FlyInfoPanel& p, const Ctx&) -> runtime::Ref<engine::display::DisplayObject> {
            return runtime::make<components::ItemCell>(FlyInfoPanel::ITEM_ID, p._poolid);
        } },
    { .name = "cost", .kind = Kind::Custom, .x = leftOf("item"),
        .y = alignTop("item"),
        .make = [](FlyInfoPanel&, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Right alignment makes the caption end beside the item, although its box reaches 300
            // units to the left.
            return FlyParts::text(c, "需消耗：", "right", 0xFFFFFE);
        } },
    { .name = "count", .kind = Kind::Custom, .x = FlyParts::centred, .y = alignTop("item", 105),
        .bind = to<&FlyInfoPanel::_itemTxt>,
        .make = [](FlyInfoPanel& p, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // With 40 owned this reads "40/100" in red; exactly 100 already counts as enough and
            // takes the light colour.
            return FlyParts::text(c, std::to_string(p._owned) + "/" + std::to_string(FlyInfoPanel::ITEMS_NEEDED), "center",
                p._owned < FlyInfoPanel::ITEMS_NEEDED ? 0xFF0000 : 0xFFFFFE);
        } },
    { .name = "fly", .kind = Kind::Button, .atlas = "ui3_fly", .region = "btn_fly", .down = "btn_fly", .x = FlyParts::centred,
        .y = [](const Ctx& c) { return FlyParts::decoY(c) + FlyParts::decoH(c) - c.it().height() / 2; }, .tap = &FlyInfoPanel::onFly,
        .bind = to<&FlyInfoPanel::_flyBtn> },
};

FlyInfoPanel::FlyInfoPanel(runtime::Ref<net::data::player::RoleData> role, runtime::Ref<engine::textures::TextureAtlas> atlas, int32_t)
    : VQPopupWindow(true, 0), _role(std::move(role)), _atlasOut(std::move(atlas))
{
    // The height is capped only on tall stages: at a UI scale of 1 a stage of 1136 gives 900,
    // while one of 800 leaves the height the base class set.
    _width = Constants::StageWidth();
    double tall = 900 * Constants::uiScale();
    if (Constants::StageHeight > tall)
        _height = tall;
    // Has to be set before the table is built, since the item cell receives this id when it is
    // made.
    _poolid = bag().pool(runtime::listener(this, &FlyInfoPanel::poolokHandler));
}

void FlyInfoPanel::initialize()
{
    // "ui_team" is added only when the caller passed no atlas; initUI() fetches it under the same
    // condition.
    if (!_atlasOut)
        addAtlas("ui_team");
    addAtlas("ui_infopanel");
    addAtlas("ui3_team_bg");
    addAtlas("ui3_fly");
    VQPopupWindow::initialize();
}

void FlyInfoPanel::initUI()
{
    VQPopupWindow::initUI();
    if (!_atlasOut)
        _atlasOut = getAtlas("ui_team");
    auto& center = this->center();
    // Counted once, when the panel is built; a missing data centre or bag counts as 0, which shows
    // the number in red.
    _owned = center && center->bagData ? center->bagData->getItemCount(ITEM_ID) : 0;
    if (!_role)
        lumo::common::Debug::qeTrace("ascension panel: no crew member");
    components::layout::build(*this, kLayout);
}

void FlyInfoPanel::onFly()
{
    if (!_role) {
        lumo::common::Debug::qeTrace("ascension panel: no crew member to ascend");
        return;
    }
    // The id is copied to a local so that the request captures a plain number and does not depend
    // on the panel, which closes right after without waiting for a reply.
    const int32_t roleId = _role->role_id;
    data::support::send([=](net::client::VQClient& client) { client.modRole()->requestSoulBreakEndThrough(roleId, ITEM_ID); });
    closeWindow();
}

void FlyInfoPanel::poolokHandler()
{
    // The pool may report before the item cell has been built; the handle is then empty and
    // nothing happens.
    if (auto cell = _itemCell.ref())
        cell->flatten();
}

}
