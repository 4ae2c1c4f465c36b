/*
 * Fills the scrolled part of the window for a single piece with its level, attribute, refine mark,
 * description and value. The rows hang from one another: the text background is placed against the
 * picture block of the base class, captions and texts against that background, and level,
 * attribute and mark follow each other along the picture's lower part. buildContent runs the table
 * once the picture block exists, writes the description and returns the elements for the button
 * rows. The attribute on the label is truncated, while the one in the selection record is not.
 */
#include "lumo/ui/displays/equip/EquipInfoPanel.h"

#include "engine/display/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/RefineMark.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/fonts/FontManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "toolkit/controls/ScrollContainer.h"
#include "engine/textures/TextureAtlas.h"

namespace lumo::ui::displays::equip {

using components::VQIconLabel;
using namespace components::layout::vocabulary;
using data::EquipDataManager;
using fonts::FontSize;
using runtime::Value;

namespace {


constexpr uint32_t CAPTION = 0x160700;
constexpr uint32_t BROWN = 0x442E13;


// Shared by the price caption and the price label, so the two appear together or not at all.
bool valued(const Ctx& c) { return c.owner<EquipInfoPanel>().equip()->shenjia >= 1; }

}

// The caption fields are `addTextField`'s: 200 u by 40 u, left and top.
const components::layout::Row<EquipInfoPanel> EquipInfoPanel::kContent[] = {
    { .name = "txt_bg", .region = "txt_bg",
        .x = [](const Ctx& c) {
            // Keeps a right margin of 55 u against the background, or against the window when
            // there is none. At u = 1 a background 640 wide and an image 300 wide give 640 - 300 -
            // 55 = 285.
            auto& w = c.owner<EquipInfoPanel>();
            return (w.background() ? w.background()->width() : w.width()) - c.it().width() - 55 * c.u;
        },
        .y = alignTop("info_bg", -25) },
    { .name = "descCaption", .kind = Kind::Text, .text = "简介：", .size = FontSize::NORMAL, .color = CAPTION, .hAlign = "left",
        .vAlign = "top", .width = int32(200),
        .height = int32(40), .x = alignLeft("txt_bg", 20),
        .y = alignTop("txt_bg", 30) },
    { .name = "desc", .kind = Kind::Text, .size = FontSize::LITTLE_SMALL, .color = BROWN, .hAlign = "left", .vAlign = "top",
        .width = int32(widthOf("txt_bg", -40)),
        .height = int32(250), .x = alignLeft("txt_bg", 20),
        .y = alignTop("txt_bg", 70), .bind = to<&EquipInfoPanel::_txtDesc> },
    { .name = "priceCaption", .kind = Kind::Text, .text = "价值：", .size = FontSize::NORMAL, .color = CAPTION, .hAlign = "left",
        .vAlign = "top", .width = int32(200),
        .height = int32(40), .x = alignLeft("txt_bg", 20),
        .y = below("txt_bg", -100), .when = valued },
    { .name = "price", .kind = Kind::Custom, .x = alignLeft("txt_bg", 20), .y = below("txt_bg", -60),
        .when = valued, .bind = to<&EquipInfoPanel::_lbPrice>,
        .make = [](EquipInfoPanel& w, const Ctx&) -> DisplayRef {
            auto label = runtime::make<VQIconLabel>(100, FontSize::NORMAL(), 0xEDE4D1, "Verdana");
            label->setIcon("gold", Value("ICON"));
            label->setText(std::to_string(w.equip()->shenjia));
            return label;
        } },
    { .name = "level", .kind = Kind::Custom, .x = alignLeft("info_bg", 50),
        .y = below("info_bg", -70),
        .bind = to<&EquipInfoPanel::_level>,
        .make = [](EquipInfoPanel& w, const Ctx&) -> DisplayRef {
            // The common font may be missing; the label is then made with an empty font name.
            auto font = fonts::FontManager::commonFont();
            auto label = runtime::make<VQIconLabel>(150, FontSize::LITTLE_SMALL(), BROWN, font ? font->name() : std::string());
            // The atlas object itself is passed here, not a name as in the other labels, and the
            // cast gives the Value a generic object to hold.
            label->setIcon("icon_level", Value(std::static_pointer_cast<runtime::Object>(GameUI::atlas_icon)));
            label->setCount(w.equip()->strength);
            return label;
        } },
    { .name = "attr", .kind = Kind::Custom, .x = rightOf("level", 20),
        .y = alignTop("level"), .bind = to<&EquipInfoPanel::_lbAttr>,
        .make = [](EquipInfoPanel& w, const Ctx& c) -> DisplayRef {
            auto label = runtime::make<VQIconLabel>(300 * c.u, FontSize::LITTLE_SMALL(), 0, "");
            // A piece with no known type name gets no icon, but its number is still shown.
            if (const char* typeName = EquipDataManager::getEquipTypeName(w.equip()->itemid))
                label->setIcon(typeName, Value("ICON"));
            // The picture block is built before this row, so the refine bonus in shownAttr already
            // uses the grade from the picture cell.
            label->setText(std::to_string(w.shownAttr()));
            return label;
        } },
    { .name = "refine", .kind = Kind::Custom, .x = rightOf("attr", 20),
        .y = alignBottom("attr", -40),
        .when = [](const Ctx& c) { return c.owner<EquipInfoPanel>().equip()->jingLianLevel >= 1; },
        .bind = to<&EquipInfoPanel::_jinglianIcon>,
        .make = [](EquipInfoPanel& w, const Ctx&) -> DisplayRef { return components::refineMark(w.equip()->jingLianLevel, 0.7); } },
};

EquipInfoPanel::EquipInfoPanel(runtime::Ref<net::data::player::EquipData> item, int32_t mode, std::string title)
    : EquipInfoBase(std::move(item), mode, std::move(title))
{
}

// Truncating the base first can change the result. A base of 120.7 and a bonus of 15.6 give 120 +
// 15.6 = 135.6 and show 135, where a plain sum of 136.3 would show 136.
int32_t EquipInfoPanel::shownAttr() const
{
    return runtime::ecma::toInt32(runtime::ecma::toInt32(baseShare()) + refineShare());
}

components::layout::Built EquipInfoPanel::buildContent(const components::layout::Built& block)
{
    // `earlier` is what lets the rows find "info_bg", which belongs to the base class's table.
    auto content = components::layout::build(*this, kContent, { .atlas = getAtlas("ui_infopanel"), .root = _scroll.get(), .earlier = &block });
    // The row has no text of its own, so the description is written after the build. Without a
    // record it stays empty.
    if (_txtDesc && _record.isObject())
        _txtDesc->setText(data::support::textOf(_record["desc"]));
    return content;
}

// The panel's record leaves out the refine bonus and the forge: the pages it opens add them.
Value EquipInfoPanel::selectionRecord() const
{
    // The share goes in unrounded, so it can differ from the number on the label. equip_id is
    // added after the common keys and therefore stands last.
    Value row = commonSelection(baseShare(), false);
    row.set("equip_id", _equip->itemid);
    return row;
}

}
