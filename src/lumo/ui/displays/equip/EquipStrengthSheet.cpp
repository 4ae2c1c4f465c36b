/*
 * Builds the strengthening sheet from layout tables and fills it with the figures of one piece.
 * initUI lays out the common sheet, then one or two blocks from a single table, with _building
 * telling the table's callbacks which block they serve. The subclass then supplies its Numbers,
 * usually through numbersOf, draw writes them into the bound fields, and a blocked result disables
 * the two strengthening buttons. Taps lead to requestStep or startAuto, which read the chosen
 * piece from the equip manager.
 */
#include "lumo/ui/displays/equip/EquipStrengthSheet.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/EquipBodyCell.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/displays/equip/EquipStrengthenWindow.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::equip {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using runtime::Value;

namespace {

using SheetRef = runtime::Ref<engine::display::DisplayObject>;

constexpr uint32_t SHEET_TEXT = 0xFFFFFE;
// The block's numbers stand on the sheet's light ground.
constexpr uint32_t VALUE_TEXT = 0x442E13;
constexpr double ROW_GAP = 4;
// The cost's letters are set after the rows are placed and stand taller than its caption.
constexpr double PRICE_GAP = 12;

// Null when there is no data center or no player in it. numbersOf then counts silver and level cap
// as 0, and startAuto refuses the run.
const net::data::player::PlayerData* sheetPlayer()
{
    auto& center = components::VQToolkitControl::center();
    return center ? center->player.get() : nullptr;
}

std::string fontName(const runtime::Ref<engine::text::BitmapFont>& font) { return font ? font->name() : std::string(); }

// A missing atlas or region measures 0, so panelScale can add widths without checking each one.
double textureWidth(const runtime::Ref<engine::textures::TextureAtlas>& atlas, const char* region)
{
    auto texture = atlas ? atlas->getTexture(region) : nullptr;
    return texture ? texture->width() : 0;
}

// Picture panel and heading side by side span 480 design units of the screen's width.
double panelScale(const Ctx& c)
{
    auto atlas = c.owner<EquipStrengthSheet>().getAtlas(EquipStrengthSheet::ATLAS);
    const double both = textureWidth(atlas, "info_bg") + textureWidth(atlas, "qianghuajieguo");
    // Textures 300 and 340 wide add up to 640, which gives 0.75 * c.rw. When neither texture is
    // found the sum is 0, and the general unit c.u is used instead of dividing by it.
    return both > 0 ? 480 * c.rw / both : c.u;
}

// Makes one empty number field; draw writes the digits later. Fields left of an arrow are aligned
// "right" and those after it "left", so that numbers of any length stay close to the arrow. The
// scaled width is cut to an integer: at a scale of 1.5 it is 75.
SheetRef valueText(const char* align, int32_t size)
{
    const double u = Constants::uiScale();
    auto field = components::layout::text(runtime::ecma::toInt32(50 * u), 40, "", size, VALUE_TEXT, true,
        fontName(fonts::FontManager::labelFont()));
    field->setHAlign(align);
    field->setVAlign("center");
    return field;
}

}

struct EquipStrengthSheet::Layout {
    static EquipStrengthSheet& sheet(const Ctx& c) { return c.owner<EquipStrengthSheet>(); }
    // withResult and isWindow are exact opposites, so of the six button rows in kSheet three are
    // built. The rows of both sets bind to the same three handles, which lets the rest of the
    // class ignore which set is present.
    static bool withResult(const Ctx& c) { return sheet(c)._withResult; }
    // False while kSheet is being built too, because _building is still null then.
    static bool buildingPreview(const Ctx& c) { return sheet(c)._building == &sheet(c)._preview; }
    static bool isWindow(const Ctx& c) { return !withResult(c); }

    // Binds a row to a member of whichever block is under construction, so one table can fill both
    // _result and _preview. Member picks the field in Block and T is the type the element must
    // have.
    template <auto Member, class T>
    static bool bindTo(EquipStrengthSheet& s, const SheetRef& element)
    {
        auto typed = std::dynamic_pointer_cast<T>(element);
        // An element of another type, or a call outside a block's build, writes nothing and
        // reports false.
        if (!typed || !s._building)
            return false;
        (s._building->*Member) = typed;
        return true;
    }

    // Rows take their position from other rows by name, and each name used here belongs to a row
    // higher in the table: "info_bg" comes before the heading, body and level, "level" before
    // "attr", and "close" and "back" before the buttons aligned to them. Keep that order when
    // adding or moving rows.
    static constexpr Row<EquipStrengthSheet> kSheet[] = {
        { .name = "frame", .kind = Kind::Custom, .y = r(130),
            .make = [](EquipStrengthSheet&, const Ctx&) -> SheetRef { return runtime::make<components::VQTitlePanel>("txt_equip_strength"); } },
        { .name = "info_bg", .region = "info_bg", .scale = panelScale, .x = rw(80), .y = r(265) },
        { .name = "heading", .region = "qianghuajieguo", .scale = panelScale,
            .x = rightOf("info_bg"),
            .y = [](const Ctx& c) { return c["info_bg"].y() + 20 * panelScale(c); } },
        { .name = "body", .kind = Kind::Custom, .scale = [](const Ctx& c) { return panelScale(c) / c.u; },
            .x = [](const Ctx& c) { return c["info_bg"].x() + 18 * panelScale(c); },
            .y = [](const Ctx& c) { return c["info_bg"].y() + 19 * panelScale(c); },
            .bind = components::layout::to<&EquipStrengthSheet::_equipImg>,
            .make = [](EquipStrengthSheet& s, const Ctx&) -> SheetRef { return runtime::make<components::EquipBodyCell>(s.numbers().equipId); } },
        { .name = "level", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["info_bg"].x() + 15 * panelScale(c); },
            .y = [](const Ctx& c) { return c["info_bg"].y() + c["info_bg"].height() - 70 * panelScale(c); },
            .bind = components::layout::to<&EquipStrengthSheet::_level>,
            .make = [](EquipStrengthSheet&, const Ctx&) -> SheetRef {
                auto label = runtime::make<components::VQIconLabel>(150, fonts::FontSize::LITTLE_SMALL(), SHEET_TEXT,
                    fontName(fonts::FontManager::commonFont()));
                // This label is given the atlas object itself as the icon's source, whereas the
                // attribute and price labels pass the string "ICON".
                label->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
                return label;
            } },
        { .name = "attr", .kind = Kind::Custom, .x = [](const Ctx& c) { return c["level"].x() + 95 * panelScale(c); },
            .y = alignTop("level"), .bind = components::layout::to<&EquipStrengthSheet::_lbAttr>,
            .make = [](EquipStrengthSheet&, const Ctx& c) -> SheetRef {
                // Created without icon or text, since both depend on the piece; draw sets them.
                return runtime::make<components::VQIconLabel>(300 * c.u, fonts::FontSize::LITTLE_SMALL(), 0, "");
            } },
        // The window's buttons, then the result page's.
        { .name = "close", .kind = Kind::Button, .region = "btn_2", .down = "btn_2_down", .icon = "txt_exit", .downIcon = "txt_exit_down",
            .x = 60, .y = fromBottom(65), .when = isWindow,
            .tap = &EquipStrengthSheet::onClose, .bind = components::layout::to<&EquipStrengthSheet::btn_close> },
        { .name = "strength", .kind = Kind::Button, .region = "btn_1", .down = "btn_1_down", .disabled = "btn_disabled",
            .icon = "txt_strength", .downIcon = "txt_strength_down", .x = centred,
            .y = alignTop("close"), .when = isWindow, .tap = &EquipStrengthSheet::onStrength,
            .bind = components::layout::to<&EquipStrengthSheet::btn_strength> },
        { .name = "auto", .kind = Kind::Button, .region = "btn_1", .down = "btn_1_down", .disabled = "btn_disabled", .icon = "txt_auto",
            .downIcon = "txt_auto_down", .x = fromRightGapFirst(60),
            .y = alignTop("close"), .when = isWindow, .tap = &EquipStrengthSheet::onAuto,
            .bind = components::layout::to<&EquipStrengthSheet::btn_strengthAuto> },
        { .name = "back", .kind = Kind::Button, .region = "btn_1", .down = "btn_1_down", .icon = "txt_exit", .x = 60,
            .y = fromBottom(65), .when = withResult, .tap = &EquipStrengthSheet::onClose,
            .bind = components::layout::to<&EquipStrengthSheet::btn_close> },
        { .name = "goon", .kind = Kind::Button, .region = "btn_2", .down = "btn_2_down", .disabled = "btn_disabled", .icon = "txt_goon",
            .downIcon = "txt_goon_down", .x = centred,
            .y = alignTop("back"), .when = withResult, .tap = &EquipStrengthSheet::onStrength,
            .bind = components::layout::to<&EquipStrengthSheet::btn_strength> },
        { .name = "autoResult", .kind = Kind::Button, .region = "btn_2", .down = "btn_2_down", .disabled = "btn_disabled",
            .icon = "txt_auto", .downIcon = "txt_auto_down", .x = fromRightGapFirst(60),
            .y = alignTop("back"), .when = withResult, .tap = &EquipStrengthSheet::onAuto,
            .bind = components::layout::to<&EquipStrengthSheet::btn_strengthAuto> },
    };

    // One block of rows under the "heading" of the table before it: attribute now and after,
    // level now and after, and under the preview block the cost.
    // One block of rows under the "heading" of the table before it, each row between two
    // separators: attribute now and after, level now and after, and in the preview block the
    // cost. A row's numbers and arrows stand on the middle of its icon.
    static constexpr Row<EquipStrengthSheet> kBlock[] = {
        { .name = "icon", .kind = Kind::Custom, .x = alignLeft("heading", 20),
            .y = below("heading", ROW_GAP),
            .bind = bindTo<&Block::icon, engine::display::DisplayObject>,
            .make = [](EquipStrengthSheet& s, const Ctx& c) -> SheetRef {
                // A piece of no known kind keeps the row's place without an icon.
                const std::string kind = s.numbers().attrType;
                if (kind.empty())
                    return runtime::make<engine::display::Sprite>();
                // The region name is put together from the kind: a kind "abc" looks up
                // "icon_abc_white". A new attribute kind therefore needs a region of that form in
                // the icon atlas.
                auto icon = components::layout::image(GameUI::atlas_icon, "icon_" + kind + "_white");
                // A null image is passed on as it is; only a real one is scaled.
                if (icon)
                    icon->setScale(c.u);
                return icon;
            } },
        { .name = "attrLeft", .kind = Kind::Custom, .x = rightOf("icon"),
            .y = centreY("icon"), .bind = bindTo<&Block::attrLeft, engine::text::TextField>,
            .make = [](EquipStrengthSheet&, const Ctx&) { return valueText("right", fonts::FontSize::LITTLE_SMALL()); } },
        { .name = "up", .region = "point", .scale = panelScale, .x = alignLeft("attrLeft", 52),
            .y = centreY("attrLeft") },
        { .name = "attrRight", .kind = Kind::Custom, .x = rightOf("up", 2),
            .y = alignTop("attrLeft"), .bind = bindTo<&Block::attrRight, engine::text::TextField>,
            .make = [](EquipStrengthSheet&, const Ctx&) { return valueText("left", fonts::FontSize::LITTLE_SMALL()); } },
        { .name = "line1", .region = "line", .scale = panelScale, .x = alignLeft("heading"),
            .y = below("attrLeft", ROW_GAP) },
        { .name = "lv", .region = "lv", .scale = panelScale, .x = alignLeft("icon", -10),
            .y = below("line1", ROW_GAP) },
        { .name = "levelLeft", .kind = Kind::Custom, .x = alignLeft("attrLeft"),
            .y = centreY("lv"), .bind = bindTo<&Block::levelLeft, engine::text::TextField>,
            .make = [](EquipStrengthSheet&, const Ctx&) { return valueText("right", fonts::FontSize::LITTLE_SMALL()); } },
        { .name = "down", .region = "point", .scale = panelScale, .x = alignLeft("up"),
            .y = centreY("levelLeft") },
        // The level reached in the result block is the one number drawn larger.
        { .name = "levelRight", .kind = Kind::Custom, .x = alignLeft("attrRight"),
            .y = alignTop("levelLeft"), .bind = bindTo<&Block::levelRight, engine::text::TextField>,
            .make = [](EquipStrengthSheet& s, const Ctx&) {
                // The same row makes this field for both blocks, so the address in _building
                // decides the size.
                const bool result = s._building == &s._result;
                return valueText("left", result ? fonts::FontSize::NORMAL() : fonts::FontSize::LITTLE_SMALL());
            } },
        { .name = "line2", .region = "line", .scale = panelScale, .x = alignLeft("heading"),
            .y = below("levelLeft", ROW_GAP) },
        { .name = "need", .region = "text_xu", .scale = panelScale, .x = alignLeft("icon"),
            .y = below("line2", ROW_GAP), .when = buildingPreview },
        { .name = "price", .kind = Kind::Custom, .x = rightOf("need"),
            .y = centreY("need"), .when = buildingPreview,
            .bind = components::layout::to<&EquipStrengthSheet::_price>,
            .make = [](EquipStrengthSheet&, const Ctx&) -> SheetRef {
                auto label = runtime::make<components::VQIconLabel>(150, fonts::FontSize::NORMAL(), VALUE_TEXT,
                    fontName(fonts::FontManager::labelFont()));
                label->setIcon("silver", Value("ICON"));
                return label;
            } },
        { .name = "line3", .region = "line", .scale = panelScale, .x = alignLeft("heading"),
            .y = below("need", PRICE_GAP), .when = buildingPreview },
    };

    // The result page's second heading, under the result block.
    static constexpr Row<EquipStrengthSheet> kPreviewHeading[] = {
        { .name = "heading", .region = "qianghuajieguo2", .scale = panelScale, .x = alignLeft("line1"),
            .y = below("line2", ROW_GAP) },
    };
};

// The flag decides the whole shape of the sheet: true gives the result block, a second heading and
// the preview block, false the preview block alone. It also picks the set of buttons, so it has to
// be settled before initUI runs.
EquipStrengthSheet::EquipStrengthSheet(bool withResult) : UIWindow(1), _withResult(withResult) {}

void EquipStrengthSheet::initialize()
{
    UIWindow::initialize();
    // The atlas is registered by name before loading starts; initUI and panelScale fetch it by the
    // same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void EquipStrengthSheet::initUI()
{
    UIWindow::initUI();
    namespace layout = components::layout;
    auto atlas = getAtlas(ATLAS);
    auto sheet = layout::build(*this, Layout::kSheet, { .atlas = atlas });
    // Index 0 is the back of the display list, so the title panel lies behind the other children
    // instead of covering them.
    if (auto frame = sheet["frame"])
        setChildIndex(frame.get(), 0);
    if (_withResult) {
        // _building must point at the block before build runs, because the row callbacks read it
        // to bind fields, choose the level's font size and decide whether the cost rows appear.
        _building = &_result;
        auto resultBlock = layout::build(*this, Layout::kBlock, { .atlas = atlas, .earlier = &sheet });
        // This heading hangs from "line1" and "line2" of the result block. Its row is again called
        // "heading", the name kBlock aligns to, so the preview block below can use the same table
        // unchanged.
        auto heading = layout::build(*this, Layout::kPreviewHeading, { .atlas = atlas, .earlier = &resultBlock });
        _building = &_preview;
        layout::build(*this, Layout::kBlock, { .atlas = atlas, .earlier = &heading });
    } else {
        _building = &_preview;
        // Without a result block the preview stands directly under the "heading" row of kSheet.
        layout::build(*this, Layout::kBlock, { .atlas = atlas, .earlier = &sheet });
    }
    // From here on bindTo refuses to bind, so no later call can write into a block by way of a
    // stale pointer.
    _building = nullptr;
    // The figures are taken only after every block is built, since draw skips fields that are not
    // bound yet.
    const Numbers now = numbers();
    draw(now);
    if (now.blocked) {
        disable(btn_strength);
        disable(btn_strengthAuto);
    }
    // Flattening comes last so that the texts and the disabled skins set above are part of the
    // flattened picture.
    flatten();
}

std::string EquipStrengthSheet::costText(const std::optional<double>& cost)
{
    return cost ? runtime::ecma::numberToString(*cost) : std::string();
}

// Works out all figures of one drawing from the piece's record. The record supplies the level and
// attribute before, levelNow the level after, and the difference between the two levels scales the
// growth in the attribute.
EquipStrengthSheet::Numbers EquipStrengthSheet::numbersOf(const Value& record, int32_t levelNow, bool truncatedSilver)
{
    Numbers n;
    // The defaults stand for no piece: zeros, no cost and blocked set to true, so callers disable
    // the strengthening buttons.
    if (!record.isObject())
        return n;
    n.equipId = record["equip_id"].toInt32();
    n.attrType = record["attrType"].isString() ? record["attrType"].asString() : std::string();
    // The record's own kind wins; otherwise it is looked up from the equipment id. An id without a
    // name leaves an empty string, which the icon row and draw treat as having no icon.
    if (n.attrType.empty()) {
        const char* kind = data::EquipDataManager::getEquipTypeName(n.equipId);
        n.attrType = kind ? kind : "";
    }
    const int32_t levelBefore = record["level"].toInt32();
    double attr = record["attr"].toNumber();
    // A missing or non-numeric attribute converts to NaN, which would spread through every sum
    // below. It counts as 0 instead.
    if (!std::isfinite(attr))
        attr = 0;
    // The table row gives the attribute gained per level. Without a row the growth is 0, and the
    // attribute reads the same before, now and next.
    Value zhuangBei = lumo::common::dat::DatTool::getDatObj("ZhuangBei", Value(n.equipId));
    double add = zhuangBei.isObject() ? zhuangBei["add"].toNumber() : 0;
    if (!std::isfinite(add))
        add = 0;
    n.levelBefore = levelBefore;
    n.levelNow = levelNow;
    n.badge = levelNow;
    n.attrBefore = runtime::ecma::toInt32(attr);
    // The growth is multiplied before the fraction is cut. For an attribute of 100 at level 5, now
    // at level 7 with 2.5 per level, this gives 100 + 2.5 * 2 = 105.
    n.attrNow = runtime::ecma::toInt32(attr + add * (levelNow - levelBefore));
    // Here the growth of the single next level is cut on its own: 105 with 2.5 per level previews
    // 107.
    n.attrNext = n.attrNow + runtime::ecma::toInt32(add);
    // Priced at levelNow, so the cost is that of the step still to come and not of the one just
    // made.
    n.cost = data::EquipDataManager::strengthPrice(levelNow, record["apt"].toInt32(),
        data::EquipDataManager::getEquipType(n.equipId));
    const auto* player = sheetPlayer();
    const double silver = player ? player->yinbi : 0;
    // The player's level limits the piece: at player level 20 the cap is 60, so a piece at 59 can
    // still be strengthened and one at 60 cannot.
    const int32_t cap = player ? CAP_PER_LEVEL * player->level : 0;
    // With a cost of 22.5 and 22 silver, the truncated comparison uses 22 and lets the step
    // through, while the exact one blocks it. The cost shown keeps its fraction in both cases.
    const double price = n.cost ? (truncatedSilver ? std::trunc(*n.cost) : *n.cost) : 0;
    // One reason is enough to block: no price for the next level, the cap reached, or too little
    // silver. Silver equal to the price suffices.
    n.blocked = !n.cost || levelNow >= cap || silver < price;
    return n;
}

// Writes one set of figures into whatever is bound. The blocks overlap: levels 5 and 7 show as 5
// and 7 in the result block, then as 7 and 8 in the preview.
void EquipStrengthSheet::draw(const Numbers& n)
{
    // Unbound fields are passed over, which is why the window, having no result block, can share
    // this method.
    auto set = [](const Handle<engine::text::TextField>& field, int32_t value) {
        if (field)
            field->setText(std::to_string(value));
    };
    set(_result.attrLeft, n.attrBefore);
    set(_result.attrRight, n.attrNow);
    set(_result.levelLeft, n.levelBefore);
    set(_result.levelRight, n.levelNow);
    set(_preview.attrLeft, n.attrNow);
    set(_preview.attrRight, n.attrNext);
    set(_preview.levelLeft, n.levelNow);
    set(_preview.levelRight, n.levelNow + 1);
    // Stored apart from the label, so badge() gives the last drawn level even when the label is
    // absent.
    _badge = n.badge;
    if (_level)
        _level->setCount(n.badge);
    if (_lbAttr) {
        // With an empty kind the label keeps the icon it already had, and only its number changes.
        if (!n.attrType.empty())
            _lbAttr->setIcon(n.attrType, Value("ICON"));
        _lbAttr->setText(std::to_string(n.attrNow));
    }
    if (_price)
        _price->setText(costText(n.cost));
}

// Works in one direction: nothing in this class enables a button again. A missing or already
// disabled button is left alone, so redraws may call this repeatedly.
void EquipStrengthSheet::disable(const Handle<components::VQButton>& button)
{
    if (!button || !button->isEnabled())
        return;
    button->setIsEnabled(false);
    // The flattened page shows the disabled skin only once the button has redrawn.
    button->invalidate("skin");
    // Redraws at once instead of waiting for a later pass, so a flatten that follows picks up the
    // new skin.
    button->validate();
}

// Returns to the page the manager recorded as the starting point. Without a manager, hub or hub UI
// the tap does nothing.
void EquipStrengthSheet::onClose()
{
    auto* equip = equipManager();
    if (auto& hub = game::handlers::GameHandle::getInstance(); hub && hub->ui() && equip)
        hub->ui()->swapPage(equip->equipOperateFromPage);
}

void EquipStrengthSheet::requestStep()
{
    auto* equip = equipManager();
    // Leaves before the indicator is shown, so a tap without a chosen piece does not put up an
    // indicator that no reply would remove.
    if (!equip || !equip->selectEquip.isObject())
        return;
    const Value& record = equip->selectEquip;
    common::Loading::showLoading(10, "");
    // A null or undefined uid is sent as an empty string, not as the text its conversion would
    // give.
    equip->requestStrength(record["teamMember"].toInt32(), record["memberPos"].toInt32(),
        record["uid"].isNullish() ? std::string() : record["uid"].toString());
}

// Checks the right to the automatic run, sends its first step and records the piece for the steps
// that follow.
bool EquipStrengthSheet::startAuto(const char* notice)
{
    auto self = selfRef();
    const auto* player = sheetPlayer();
    auto* equip = equipManager();
    // VIP 2 is refused and VIP 3 is the first level admitted. A missing player or manager ends the
    // same way, with the notice shown if there is a hub.
    if (!player || player->vip <= 2 || !equip) {
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(notice);
        return false;
    }
    disable(btn_strengthAuto);
    requestStep();
    const Value& record = equip->selectEquip;
    // A new object with just three keys, so the run identifies its piece without holding the whole
    // record.
    Value run = Value::newObject();
    for (const char* key : { "teamMember", "memberPos", "uid" })
        run.set(key, record.isObject() ? record[key] : Value());
    // The holder is a static member of the window class, so the run's data does not depend on this
    // sheet staying open.
    EquipStrengthenWindow::autoStrengthObj = run;
    return true;
}

void EquipStrengthSheet::dispose()
{
    // Clears the block handles before the base class tears the page down; a draw after this point
    // would skip the block rows.
    _result = {};
    _preview = {};
    UIWindow::dispose();
}

}
