/*
 * Builds the content of the information window for a piece of equipment with gems: forge stages
 * over the picture block, a column of gem slots, price, description, level and attribute, then the
 * buttons. The display objects come from layout rows whose lambdas read fields of the owning
 * object, so those fields have to be filled before build is called. buildContent places its rows
 * by the info_bg of the block it is handed, and buildButtons hangs the gem buttons below the
 * description that buildContent made. The inlay button stores the piece as the data center's
 * selectEquip before it swaps the page.
 */
#include "lumo/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/net/data/player/RecastData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/EquipBodyCell.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/RefineMark.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"

namespace lumo::ui::displays::baoshi {

using components::VQIconLabel;
using namespace components::layout::vocabulary;
using data::EquipDataManager;
using fonts::FontSize;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using runtime::Value;
using components::kOnLightGround;

namespace {


// Holds the forge stage pictures and is the default atlas of the content rows; rows that draw gem
// pictures name GEM_ATLAS themselves.
constexpr const char* PANEL_ATLAS = "ui_infopanel";
// White stays on the forge stages' pictures; the figures on the picture block's light ground
// take the brown of its level, as white does not read there.
constexpr uint32_t LIGHT = 0xFFFFFE;
constexpr uint32_t BROWN = 0x442E13;

// The atlas is cast to its Object base so that a Value can carry it. The level label passes the
// result to setIcon, where the other labels here pass the string "ICON".
Value atlasValue(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    return Value(std::static_pointer_cast<runtime::Object>(atlas));
}

// The forge attributes' icons, by attribute key.
struct ForgeIcon {
    // Compared whole and with case, so "atk" would not match the ATK row.
    const char* attr;
    const char* icon;
};
// Searched by getAttrStr. An attribute that is not listed gets an empty icon name, yet its value
// is still written on the label, so a new forge attribute needs a row here to show its icon.
constexpr ForgeIcon FORGE_ICONS[] = {
    { "REDUCE", "gedang" }, { "REFLECT", "pozhao" }, { "HIT", "mingzhong" }, { "UNTI_BSK", "fangbao" }, { "BSK", "baoji" },
    { "AVD", "shanbi" }, { "MP", "mp_white" }, { "ATK", "attack_white" }, { "HP", "hp_white" }, { "DEF", "define_white" },
};


// A stage has an extra attribute only when the optional is set, is not empty and is not the
// literal text "null". The attr row of GemForgeRow takes this as its condition, and its make
// dereferences the optional on the strength of it.
bool hasForgeAttr(const std::optional<std::string>& attr)
{
    return attr && !attr->empty() && *attr != "null";
}

}

// ---- GemSlotCell

const components::layout::Row<GemSlotCell> GemSlotCell::kLayout[] = {
    { .name = "bg", .region = "bs_bg" },
    { .name = "mark", .region = "bs_hei", .y = centredIn("bg"),
        .when = [](const Ctx& c) { return c.owner<GemSlotCell>().state() == 0; }, .bind = to<&GemSlotCell::_mark> },
    { .name = "mark", .region = "bs_feng", .y = centredIn("bg"),
        .when = [](const Ctx& c) { return c.owner<GemSlotCell>().state() == 1; }, .bind = to<&GemSlotCell::_mark> },
    { .name = "mark", .kind = Kind::Custom, .y = centredIn("bg"),
        .when = [](const Ctx& c) { return c.owner<GemSlotCell>().state() > 1; }, .bind = to<&GemSlotCell::_mark>,
        .make = [](GemSlotCell& cell, const Ctx&) -> DisplayRef {
            // The scale is set before the picture is handed over, because its width decides where
            // the text to its right begins. The lookup can yield no picture, hence the check.
            auto image = components::layout::image(cell._atlas, "bs_" + cell._colour);
            if (image)
                image->setScale(Constants::uiScale());
            return image;
        } },
    { .name = "stone", .kind = Kind::Custom, .x = alignLeft("mark"),
        .y = centredIn("bg"),
        .when = [](const Ctx& c) { return c.owner<GemSlotCell>().state() > 1; }, .bind = to<&GemSlotCell::_stone>,
        .make = [](GemSlotCell& cell, const Ctx&) -> DisplayRef {
            // Uses the same colour word as the mark it lies on, so a gem of unknown attribute
            // falls back to "hei" in both pictures.
            auto image = components::layout::image(cell._atlas, "stone_" + cell._colour);
            if (image)
                image->setScale(Constants::uiScale());
            return image;
        } },
    // The slot's words, or the gem's level, right of its picture and centred on the cell; made
    // with its words, so the attribute after it is placed by their width.
    { .name = "text", .kind = Kind::Custom, .x = rightOf("mark"), .y = centredIn("bg"), .bind = to<&GemSlotCell::_text>,
        .make = [](GemSlotCell& cell, const Ctx& c) -> DisplayRef {
            // One number carries three cases: 0 is open and empty, 1 is sealed, anything else is a
            // gem id of which the last two digits are shown, so an id ending in 07 reads "7".
            const int32_t state = cell.state();
            auto field = components::layout::text(100 * c.u, 40 * c.u,
                state == 0 ? EMPTY_TEXT : state == 1 ? LOCKED_TEXT : std::to_string(GemStoneDataManger::levelOf(state)),
                FontSize::NORMAL(), BROWN);
            field->setHAlign("left");
            field->setVAlign("center");
            return field;
        } },
    { .name = "attr", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // The cast holds because the "text" row makes a TextField; a change of type there has
            // to be followed here. The label is placed by the measured words, not by the field's
            // fixed width of 100 units, so it sits 5 units after a short "3" as well as after a
            // "10".
            auto& text = static_cast<engine::text::TextField&>(c["text"]);
            return text.x() + text.textBounds().width + 5 * c.u;
        },
        .y = centredIn("bg"),
        .when = [](const Ctx& c) { return c.owner<GemSlotCell>()._stoneRecord.isObject(); }, .bind = to<&GemSlotCell::_attr>,
        .make = [](GemSlotCell& cell, const Ctx& c) -> DisplayRef {
            // The icon comes from the data manager's getAttrType, which takes a gem id. The
            // window's method of the same name takes an attribute key and returns a colour word,
            // so the two can't be swapped.
            auto label = runtime::make<VQIconLabel>(100 * c.u, FontSize::LITTLE_SMALL(), BROWN, "Verdana");
            label->setIcon(GemStoneDataManger::getAttrType(cell._state), Value("ICON"));
            label->setText(data::support::textOf(cell._stoneRecord["attrValue"]));
            return label;
        } },
};

// Sorts the raw slot entry into the state the layout rows test. An entry above GEM_ID_FLOOR is a
// gem and is shown as one whatever the strengthen level; for any lower entry the number itself is
// dropped, and the slot's opening level decides between sealed and empty.
GemSlotCell::GemSlotCell(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t stone, int32_t slot, int32_t strength)
    : _atlas(atlas)
{
    if (stone > GemStoneDataManger::GEM_ID_FLOOR) {
        _state = stone;
        _stoneRecord = GemStoneDataManger::stoneRecord(stone);
        // A gem without a table row passes an empty key, which gives the colour "hei". Its
        // pictures and level still show, while the attribute label is left out because the record
        // is no object.
        _colour = GemstoneItemInfoPopWindow::getAttrType(
            _stoneRecord.isObject() ? data::support::textOf(_stoneRecord["attrType"]) : std::string());
    } else {
        // The comparison is strict, so a slot that opens at level 20 is sealed at strength 19 and
        // open at 20.
        _state = strength < GemStoneDataManger::getEquipQhLevel(slot) ? GemStoneDataManger::SLOT_LOCKED : 0;
    }
    // Has to come last: the conditions and make functions of the rows read the state, colour and
    // record set above.
    components::layout::build(*this, kLayout, { .atlas = atlas });
}

// ---- GemForgeRow

const char* GemForgeRow::stageRegion(int32_t stage)
{
    // Indexed by the clamped stage below, so the array needs its three entries in stage order.
    static constexpr const char* REGIONS[] = { "zhu", "zhi", "lian" };
    return REGIONS[stage <= 0 ? 0 : stage == 1 ? 1 : 2];
}

// Matches the key against FORGE_ICONS row by row and returns the icon of the first match.
std::string GemForgeRow::getAttrStr(const std::string& attr)
{
    for (const auto& row : FORGE_ICONS) {
        if (attr == row.attr)
            return row.icon;
    }
    return {};
}

const components::layout::Row<GemForgeRow> GemForgeRow::kLayout[] = {
    { .name = "stage", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c.owner<GemForgeRow>()._blockWidth - c.it().width() - 90 * c.u; },
        .y = [](const Ctx& c) {
            // Stages stack upwards from the foot of the picture block, 40 units apart: stage 0
            // lies 200 units above the foot, stage 1 160 and stage 2 120. The index is the stage's
            // own place, so a locked stage leaves its gap.
            auto& row = c.owner<GemForgeRow>();
            return row._blockHeight - 200 * c.u + 40 * c.u * row._stageIndex;
        },
        .bind = to<&GemForgeRow::_stageImg>,
        .make = [](GemForgeRow& row, const Ctx& c) -> DisplayRef {
            // Scaled at once, since the row's x subtracts the picture's width to keep it 90 units
            // short of the block's right edge.
            auto image = components::layout::image(row._atlas, stageRegion(row._stageIndex));
            if (image)
                image->setScale(c.u);
            return image;
        } },
    { .name = "percent", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = LIGHT, .width = 100, .height = 30,
        .x = alignLeft("stage", 5), .y = alignTop("stage", 5),
        .bind = to<&GemForgeRow::_percent> },
    { .name = "attr", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return 30 * c.u + (c.owner<GemForgeRow>()._stageIndex - 1) * 110 * c.u; },
        .y = [](const Ctx& c) { return c.owner<GemForgeRow>()._blockHeight - 110 * c.u; },
        .when = [](const Ctx& c) { return hasForgeAttr(c.owner<GemForgeRow>()._recast->attr); }, .bind = to<&GemForgeRow::_attr>,
        .make = [](GemForgeRow& row, const Ctx& c) -> DisplayRef {
            // Along the foot of the block the attributes run left to right by stage: stage 1
            // begins at 30 units and stage 2 at 140.
            auto label = runtime::make<VQIconLabel>(300 * c.u, FontSize::LITTLE_SMALL(), kOnLightGround);
            label->setIcon(getAttrStr(*row._recast->attr), Value("ICON"));
            label->setText(std::to_string(row._recast->attrValue));
            return label;
        } },
};

// Expects a recast that is not null, because the rows and the percent read it unchecked; the forge
// row of the window filters out null and locked ones first. The block's size is passed in since
// this sprite sits at the block's origin and places its parts by the block's far edges.
GemForgeRow::GemForgeRow(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t stage,
    const runtime::Ref<net::data::player::RecastData>& recast, double blockWidth, double blockHeight)
    : _atlas(atlas), _stageIndex(stage), _recast(recast), _blockWidth(blockWidth), _blockHeight(blockHeight)
{
    components::layout::build(*this, kLayout);
    // The percent field exists only after build has bound it, so its text is filled in here; an
    // add of 12 reads "12%".
    if (_percent)
        _percent->setText(std::to_string(_recast->add) + "%");
}

// ---- GemstoneItemInfoPopWindow

std::string GemstoneItemInfoPopWindow::getAttrType(const std::string& attrType)
{
    // An unknown or empty key falls back to "hei", the same word that the empty slot's mark uses.
    const auto* attr = GemStoneDataManger::attrOf(attrType);
    return attr ? attr->colour : "hei";
}

// Asks for the equipment bag when the data center does not hold it yet. The request goes out from
// the constructor, before the window's content is built.
GemstoneItemInfoPopWindow::GemstoneItemInfoPopWindow(runtime::Ref<net::data::player::EquipData> equip, int32_t mode, bool isMe,
    std::string title)
    : EquipInfoBase(std::move(equip), mode, std::move(title))
{
    _isMe = isMe;
    auto center = data::support::center();
    if (center && center->equipData && !center->getDataByType(ClientDataType::EQUIP_BAG_DATA))
        center->equipData->requestOpenBag();
    // Set in scaled units, replacing whatever height the base constructor left.
    _height = 820 * Constants::uiScale();
}

// The gem atlas is added before the base initialises, so that it is already on the window's list
// when the base does its work.
void GemstoneItemInfoPopWindow::initialize()
{
    addAtlas(GEM_ATLAS);
    EquipInfoBase::initialize();
}

// The shares are added as fractions and cut once at the end: 10.4 + 20.4 + 5.4 gives 36, where
// cutting each share first would give 35.
int32_t GemstoneItemInfoPopWindow::shownAttr() const
{
    return runtime::ecma::toInt32(EquipDataManager::attrRecastShare(*_equip) + baseShare() + refineShare());
}

namespace {


// Shared by the attribute's position and the grade mark's condition, so the attribute makes room
// exactly when a mark is drawn.
bool refined(const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().equip()->jingLianLevel >= 1; }

}

const components::layout::Row<GemstoneItemInfoPopWindow> GemstoneItemInfoPopWindow::kContent[] = {
    // Only unlocked forge stages show, each at its own height of the picture block.
    { .name = "forge", .kind = Kind::Custom, .x = alignLeft("info_bg"),
        .y = alignTop("info_bg"), .bind = to<&GemstoneItemInfoPopWindow::_forge>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx& c) -> DisplayRef {
            auto rows = runtime::make<engine::display::Sprite>();
            auto atlas = w.getAtlas(PANEL_ATLAS);
            int32_t stage = 0;
            for (const auto& recast : w._equip->recasts) {
                if (recast && recast->open == 1)
                    rows->addChild(runtime::make<GemForgeRow>(atlas, stage, recast, c["info_bg"].width(), c["info_bg"].height()));
                // Counts locked and null entries too, so a stage keeps its own picture and height:
                // with stages 0 and 2 open, the second row is still drawn as stage 2.
                ++stage;
            }
            return rows;
        } },
    { .name = "txt_bg", .atlas = GEM_ATLAS, .region = "baoshibg", .width = 220,
        .height = heightOf("info_bg"),
        .x = rightOf("info_bg", -20),
        .y = alignTop("info_bg", -10), .bind = to<&GemstoneItemInfoPopWindow::_txtBg> },
    // The slots stacked down the gem column, 10 u apart.
    { .name = "gems", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20),
        .y = alignTop("txt_bg", 15), .bind = to<&GemstoneItemInfoPopWindow::_gems>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx& c) -> DisplayRef {
            auto column = runtime::make<engine::display::Sprite>();
            auto atlas = w.getAtlas(GEM_ATLAS);
            const auto& stones = *w._equip->stones;
            double y = 0;
            for (size_t j = 0; j < stones.size(); ++j) {
                // The slot index goes along with the entry because each slot has its own opening
                // level; the piece's strengthen level is what that is measured against.
                auto cell = runtime::make<GemSlotCell>(atlas, stones[j].toInt32(), static_cast<int32_t>(j), w._equip->strength);
                cell->setY(y);
                // Advances by the height the cell really has, so cells of 60 units would start at
                // 0, 70 and 140.
                y += 10 * c.u + cell->height();
                column->addChild(cell);
            }
            return column;
        } },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("info_bg", 20),
        .y = below("info_bg", -60),
        .when = [](const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().equip()->shenjia >= 1; },
        .bind = to<&GemstoneItemInfoPopWindow::_lbPrice>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx& c) -> DisplayRef {
            // Made only for a piece whose shenjia is at least 1; otherwise the row's condition
            // leaves the label out.
            auto label = runtime::make<VQIconLabel>(150 * c.u, FontSize::NORMAL(), 0xEDE4D1, "Verdana");
            label->setIcon("gold", Value("ICON"));
            label->setText(std::to_string(w._equip->shenjia));
            return label;
        } },
    { .name = "txt_bg2", .atlas = GEM_ATLAS, .region = "infodescbg", .width = [](const Ctx& c) { return c.it().width() + 13 * c.u; },
        .x = components::layout::rw(15), .y = components::layout::r(495), .bind = to<&GemstoneItemInfoPopWindow::_txtBg2> },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = 0, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("txt_bg2", -40)),
        .height = int32(heightOf("txt_bg2", -20)),
        .x = alignLeft("txt_bg2", 20), .y = alignTop("txt_bg2", 10),
        .bind = to<&GemstoneItemInfoPopWindow::_txtDesc> },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("info_bg", 30),
        .y = below("info_bg", -70), .bind = to<&GemstoneItemInfoPopWindow::_level>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx& c) -> DisplayRef {
            // The common font can be absent, in which case the label gets an empty font name.
            auto font = fonts::FontManager::commonFont();
            auto label = runtime::make<VQIconLabel>(150 * c.u, FontSize::LITTLE_SMALL(), BROWN, font ? font->name() : std::string());
            label->setIcon("icon_level", atlasValue(GameUI::atlas_icon));
            label->setCount(w._equip->strength);
            return label;
        } },
    // A refined piece's attribute moves left to make room for its grade mark.
    { .name = "attr", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return c["level"].x() + 150 * c.u - (refined(c) ? 40 * c.u : 0); },
        .y = alignTop("level"), .bind = to<&GemstoneItemInfoPopWindow::_lbAttr>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx& c) -> DisplayRef {
            auto label = runtime::make<VQIconLabel>(300 * c.u, FontSize::LITTLE_SMALL(), kOnLightGround);
            // The type name can be null; the label then keeps its value and goes without an icon.
            const char* typeName = EquipDataManager::getEquipTypeName(w._equip->itemid);
            if (typeName)
                label->setIcon(std::string(typeName) + "_white", Value("ICON"));
            label->setText(std::to_string(w.shownAttr()));
            return label;
        } },
    { .name = "refine", .kind = Kind::Custom, .x = alignLeft("attr", 105),
        .y = alignBottom("attr", -40),
        .when = refined, .bind = to<&GemstoneItemInfoPopWindow::_jinglianIcon>,
        .make = [](GemstoneItemInfoPopWindow& w, const Ctx&) -> DisplayRef {
            return components::refineMark(w._equip->jingLianLevel, 0.7);
        } },
};

namespace {

// With a description background the buttons go 5 units under it. Without one they stand 30 units
// above the foot of the scroll area, measured by the button's own height.
double gemButtonY(const Ctx& c)
{
    auto& w = c.owner<GemstoneItemInfoPopWindow>();
    return c.has("txt_bg2") ? c["txt_bg2"].y() + c["txt_bg2"].height() + 5 * c.u : w.scroll()->height() - c.it().height() - 30 * c.u;
}

// Modes 4 and 5 each have a row named "change", and these two conditions let just one of them be
// built. The strengthen and inlay buttons align to that name and so work in both modes.
bool fromCrew(const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().mode() == 5; }
bool fromList(const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().mode() == 4; }

}

// Modes 4 and 5: change (or close), strengthen and inlay side by side below the description.
const components::layout::Row<GemstoneItemInfoPopWindow> GemstoneItemInfoPopWindow::kGemButtons[] = {
    { .name = "change", .kind = Kind::Button, .atlas = GEM_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "btn_genghuan_up_txt", .x = 15, .y = gemButtonY, .when = fromCrew,
        .tap = &GemstoneItemInfoPopWindow::onChange, .bind = to<&GemstoneItemInfoPopWindow::_changeBtn> },
    { .name = "change", .kind = Kind::Button, .atlas = GEM_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "text_close", .x = 15, .y = gemButtonY, .when = fromList,
        .tap = &GemstoneItemInfoPopWindow::onChange, .bind = to<&GemstoneItemInfoPopWindow::_changeBtn> },
    { .name = "transform", .kind = Kind::Button, .atlas = GEM_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "btn_qianhua_up_txt",
        .x = towardZero(wholeCentredBy(-25)),
        .y = alignTop("change"), .tap = &GemstoneItemInfoPopWindow::onTransform,
        .bind = to<&GemstoneItemInfoPopWindow::_transformBtn> },
    { .name = "inlay", .kind = Kind::Button, .atlas = GEM_ATLAS, .region = "btn_upSkin1", .down = "btn_upSkin1_down",
        .icon = "btn_xiangqian_up_txt", .downIcon = "btn_xiangqian_down_txt",
        .x = fromRight(55, owner),
        .y = alignTop("change"), .tap = &GemstoneItemInfoPopWindow::onInlay,
        .bind = to<&GemstoneItemInfoPopWindow::_xiangqianBtn> },
    // Where the strengthen button of the other modes would end, so the content scrolls past the buttons.
    { .name = "spacer", .kind = Kind::Text, .size = FontSize::NORMAL, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) {
            // Takes the background's width where there is one and the window's own otherwise, cut
            // to a whole number.
            auto& w = c.owner<GemstoneItemInfoPopWindow>();
            return double(runtime::ecma::toInt32(w.background() ? w.background()->width() : w.width()));
        },
        .height = components::layout::px(100), .x = [](const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().infoBgX(); },
        .y = [](const Ctx& c) { return c.owner<GemstoneItemInfoPopWindow>().scroll()->height() - 30 * c.u + 10; } },
};

// Builds into the scroll container, with the earlier block passed along so that rows can refer to
// info_bg by name. The result is returned for buildButtons to place its buttons by.
components::layout::Built GemstoneItemInfoPopWindow::buildContent(const components::layout::Built& block)
{
    auto content = components::layout::build(*this, kContent, { .atlas = getAtlas(PANEL_ATLAS), .root = _scroll.get(), .earlier = &block });
    // The description row is built empty and filled afterwards; without a table record for the
    // piece it stays empty.
    if (_txtDesc && _record.isObject())
        _txtDesc->setText(data::support::textOf(_record["desc"]));
    return content;
}

// Modes 4 and 5 get the three gem buttons, any other mode those of the base class.
void GemstoneItemInfoPopWindow::buildButtons(const components::layout::Built& content)
{
    if (_type == 4 || _type == 5)
        components::layout::build(*this, kGemButtons, { .root = _scroll.get(), .earlier = &content });
    else
        EquipInfoBase::buildButtons(content);
    // Runs after either branch, so it covers the base class's buttons as well. They are hidden and
    // not removed, and a button that the mode did not build is skipped.
    if (!_isMe) {
        for (auto* button : { &_xiangqianBtn, &_transformBtn, &_changeBtn }) {
            if (*button)
                (*button)->setVisible(false);
        }
    }
}

// Describes the piece for the page that opens next. The attribute is the same sum as in shownAttr
// but is passed on uncut.
Value GemstoneItemInfoPopWindow::selectionRecord() const
{
    double attr = baseShare() + refineShare() + EquipDataManager::attrRecastShare(*_equip);
    Value row = commonSelection(attr, true);
    row.set("stones", Value(_equip->stones));
    row.set("equip_id", _equip->itemid);
    Value recasts = Value::newArray();
    // All stages are copied into the array in order, locked ones included, so an index still names
    // its stage.
    for (const auto& recast : _equip->recasts)
        recasts.push(Value(recast));
    row.set("recasts", recasts);
    return row;
}

void GemstoneItemInfoPopWindow::onChange()
{
    // The conjunction binds before the question mark: page "0207" is named only for the player's
    // own piece in mode 0 or 5. In mode 4, where the button reads as close, null is passed
    // instead.
    leaveFor(_isMe && (_type == 0 || _type == 5) ? "0207" : nullptr);
}

void GemstoneItemInfoPopWindow::onInlay()
{
    // Keeps the window alive to the end of the method, as swapping the page may let go of the last
    // other reference before closeWindow runs.
    auto self = selfRef();
    if (auto center = data::support::center(); center && center->equipData) {
        // The selection is stored before the inlay information is requested, so it is already in
        // place when an answer arrives.
        center->equipData->selectEquip = selectionRecord();
        center->equipData->getEquipXiangQianInfo();
    }
    if (auto hub = data::support::hub(); hub && hub->ui())
        hub->ui()->swapPage("0517");
    closeWindow();
}

}
