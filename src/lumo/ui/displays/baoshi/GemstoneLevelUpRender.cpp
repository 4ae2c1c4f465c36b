/*
 * Builds one row of the gem merge list. The row's item supplies itemid, poolid, quantity and the
 * atlas, while name, attribute value and description come from the record that GemStoneDataManger
 * finds for the itemid. The layout table turns both into display objects bound to the render's
 * handles, and without a record only the background is drawn. A tap on the merge button hands the
 * whole item to the data centre's gem data, which shows the merge popup.
 */
#include "lumo/ui/displays/baoshi/GemstoneLevelUpRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;
using components::layout::Row;
using runtime::Value;

namespace {

using GemRowRef = runtime::Ref<engine::display::DisplayObject>;


const Value& gemItem(const Ctx& c) { return c.owner<GemstoneLevelUpRender>().data(); }
// Looked up again by itemid at each use, so nothing is cached that could go stale when the row is
// given another item.
Value gemRecord(const Ctx& c) { return GemStoneDataManger::stoneRecord(gemItem(c)["itemid"].toInt32()); }
// Condition of each row except the background. It keeps the factories below from reading name,
// attrValue or desc out of a record that is not an object.
bool hasRecord(const Ctx& c) { return gemRecord(c).isObject(); }
runtime::Ref<engine::textures::TextureAtlas> gemAtlas(const Ctx& c) { return gemItem(c)["atlas"].as<engine::textures::TextureAtlas>(); }

// Builds a left-aligned text field of fixed width that is as tall as its wrapped text. It takes no
// touches.
GemRowRef fittedText(double width, const std::string& text, int32_t size, bool bold)
{
    // Measured with the same width, size and weight as the field made next; if one of them
    // differed, the text could be cut off or leave a gap above the rows placed below it.
    const double height = lumo::common::VQUtil::getTextHeight(width, text, size, bold);
    auto field = components::layout::text(width, height, text, size, 0x442E13, bold);
    field->setHAlign("left");
    field->setTouchable(false);
    return field;
}

}

struct GemstoneLevelUpRender::Layout {
    // Positions refer by name to rows listed earlier, so renaming or moving an entry affects those
    // anchored to it: desc hangs below attr, attr below name, and name starts from cell. The
    // cell's y is truncated to a whole number before an integer halving: with bg at y 0, 131 high
    // and u at 1, 41 / 2 gives 20.
    static constexpr Row<GemstoneLevelUpRender> kRows[] = {
        { .name = "bg", .kind = Kind::Custom, .bind = to<&GemstoneLevelUpRender::_cellBg>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) { return background(gemItem(c), "shengji_cellbg", c.u); } },
        { .name = "cell", .kind = Kind::Custom, .x = alignLeft("bg", 20),
            .y = [](const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - 90 * c.u) / 2); }, .when = hasRecord,
            .bind = to<&GemstoneLevelUpRender::_itemIcon>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) -> GemRowRef {
                return runtime::make<GemStoneCell>(gemItem(c)["itemid"].toInt32(), gemItem(c)["poolid"].toInt32(), false);
            } },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("cell", 90),
            .y = alignTop("bg", 5), .when = hasRecord, .bind = to<&GemstoneLevelUpRender::_nameTf>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) {
                return fittedText(220 * c.u, data::support::textOf(gemRecord(c)["name"]), fonts::FontSize::NORMAL(), true);
            } },
        { .name = "level", .kind = Kind::Custom, .x = rightOf("name"),
            .y = alignTop("cell", 20), .when = hasRecord, .bind = to<&GemstoneLevelUpRender::_levelIcon>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) {
                // The level is derived from the itemid rather than read from the record, the same
                // way the merge button gets it below.
                return label(c.u, "level", std::to_string(GemStoneDataManger::levelOf(gemItem(c)["itemid"].toInt32())));
            } },
        { .name = "attr", .kind = Kind::Custom, .x = alignLeft("name"),
            .y = below("name"), .when = hasRecord,
            .bind = to<&GemstoneLevelUpRender::_attrIcon>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) {
                return label(c.u, GemStoneDataManger::getAttrType(gemItem(c)["itemid"].toInt32()),
                    data::support::textOf(gemRecord(c)["attrValue"]));
            } },
        { .name = "num", .kind = Kind::Custom, .x = fromRight(20, "bg"),
            .y = alignTop("bg", 15), .when = hasRecord, .bind = to<&GemstoneLevelUpRender::_numTf>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) {
                // The count belongs to the owned stack, so it comes from the item and not from the
                // gem's record.
                return fittedText(150 * c.u, "数量：" + data::support::textOf(gemItem(c)["quantity"]), fonts::FontSize::LITTLE_SMALL(), false);
            } },
        { .name = "desc", .kind = Kind::Custom, .x = alignLeft("name"),
            .y = below("attr", 10), .when = hasRecord,
            .bind = to<&GemstoneLevelUpRender::_descTf>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) {
                return fittedText(265 * c.u, data::support::textOf(gemRecord(c)["desc"]), fonts::FontSize::LITTLE_SMALL(), false);
            } },
        { .name = "merge", .kind = Kind::Custom, .x = fromRight(15, "bg"),
            .y = towardZero(wholeCentredIn("bg", 10)),
            .when = hasRecord, .tap = &GemstoneLevelUpRender::listener, .bind = to<&GemstoneLevelUpRender::_btn>,
            .make = [](GemstoneLevelUpRender&, const Ctx& c) -> GemRowRef {
                auto button = common::VQCommonUI::getButton(gemAtlas(c), "btn1_upSkin", "btn1_downSkin", "btn_shengji_click", "btn_shengji_clicked");
                // Gives the button a look for its off state, which the setIsEnabled call below may
                // put it in straight away.
                button->setDisabledSkin(components::layout::image(gemAtlas(c), "btn1_disabled"));
                // Both conditions must hold. If one merge takes 3 gems, a level 9 stack of 3
                // enables the button, while a level 9 stack of 2 or a level 10 stack of 300 leaves
                // it off.
                const int32_t level = GemStoneDataManger::levelOf(gemItem(c)["itemid"].toInt32());
                // A level-10 gem cannot be merged, nor fewer gems than one merge takes.
                button->setIsEnabled(level <= 9 && gemItem(c)["quantity"].toInt32() >= GemstoneLevelUpPopWindow::mergeReqNum());
                return button;
            } },
    };
};

void GemstoneLevelUpRender::buildRow() { components::layout::build(*this, Layout::kRows); }

// Tap handler of the merge button. It passes on the row's own item, so the popup works on exactly
// this stack; without a data centre or its gem data the tap does nothing.
void GemstoneLevelUpRender::listener()
{
    auto& center = components::VQToolkitControl::center();
    if (center && center->gemStoneData)
        center->gemStoneData->showGemstoneLevelupPop(_data);
}

// Releases the three text handles this class declares. The other handles bound in the layout table
// are not declared here, so a handle added to this class needs its own drop in this method.
void GemstoneLevelUpRender::dropOwn()
{
    components::layout::drop(_numTf);
    components::layout::drop(_descTf);
    components::layout::drop(_nameTf);
}

}
