/*
 * Builds one row of the slot list, whose look depends on the item's itemid: 0 is an empty slot,
 * SLOT_LOCKED a closed one, and other values count as a gem. The predicates ahead of the layout
 * table turn this into conditions for its entries. A tap on the row's button goes to listener,
 * which reads itemid again to choose between opening the gem picker and requesting the gem's
 * removal.
 */
#include "lumo/ui/displays/baoshi/GemstoneXiangQianRender.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/ui/common/VQCommonUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/EquipProcessor.h"
#include "lumo/ui/displays/baoshi/GemStoneCell.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneSelectPopWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"

namespace lumo::ui::displays::baoshi {

using namespace components::layout::vocabulary;
using components::layout::Row;
using runtime::Value;

namespace {

using SlotRef = runtime::Ref<engine::display::DisplayObject>;

constexpr uint32_t SLOT_TEXT = 0x442E13;

int32_t slotItem(const Ctx& c) { return c.owner<GemstoneXiangQianRender>().data()["itemid"].toInt32(); }
bool emptySlot(const Ctx& c) { return slotItem(c) == 0; }
bool lockedSlot(const Ctx& c) { return slotItem(c) == GemStoneDataManger::SLOT_LOCKED; }
// Defined as neither of the other two, so the gem labels and the remove button cannot appear
// together with the parts of an empty or locked slot.
bool gemSlot(const Ctx& c) { return !emptySlot(c) && !lockedSlot(c); }
runtime::Ref<engine::textures::TextureAtlas> rowAtlas(const Ctx& c)
{
    return c.owner<GemstoneXiangQianRender>().data()["atlas"].as<engine::textures::TextureAtlas>();
}

// Sizes are cut to whole numbers: 45 units at a scale of 0.75 are 33.75 and become 33. A null
// vAlign leaves the field's own alignment as it is.
SlotRef slotText(double width, double height, const std::string& text, const char* vAlign)
{
    auto field = components::layout::text(runtime::ecma::toInt32(width), runtime::ecma::toInt32(height), text, fonts::FontSize::NORMAL(),
        SLOT_TEXT, true);
    field->setHAlign("left");
    if (vAlign)
        field->setVAlign(vAlign);
    return field;
}

SlotRef slotButton(const Ctx& c, const char* icon, const char* down)
{
    return common::VQCommonUI::getButton(rowAtlas(c), "btn1_upSkin", "btn1_downSkin", icon, down);
}

// Centres the button on a background at y 0: with a height of 131 and a button of 60, the
// difference of 71 is shifted right to 35, which keeps the position a whole number.
double buttonY(const Ctx& c) { return double(runtime::ecma::toInt32(c["bg"].y() + c["bg"].height() - c.it().height()) >> 1); }


}

struct GemstoneXiangQianRender::Layout {
    static const Value& item(const Ctx& c) { return c.owner<GemstoneXiangQianRender>().data(); }

    // Entries are placed by the names of earlier ones, so their order matters. Both buttons bind
    // to _btn, which works because an empty slot and a gem slot exclude each other.
    static constexpr Row<GemstoneXiangQianRender> kRows[] = {
        { .name = "bg", .kind = Kind::Custom, .bind = to<&GemstoneXiangQianRender::_cellBg>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) { return background(item(c), "cell_bg", c.u); } },
        { .name = "cell", .kind = Kind::Custom, .x = 20, .y = 20, .bind = to<&GemstoneXiangQianRender::_itemIcon>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) -> SlotRef {
                return runtime::make<GemStoneCell>(slotItem(c), item(c)["poolid"].toInt32(), lockedSlot(c));
            } },
        { .name = "inlay", .kind = Kind::Custom, .x = alignRight("bg", -10), .y = buttonY, .when = emptySlot, .tap = &GemstoneXiangQianRender::listener,
            .bind = to<&GemstoneXiangQianRender::_btn>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) { return slotButton(c, "btn_qianru_click", "btn_qianru_clicked"); } },
        { .name = "rule", .kind = Kind::Custom, .x = alignLeft("cell", 100), .y = wholeCentredIn("bg"), .when = emptySlot,
            .bind = to<&GemstoneXiangQianRender::_xqdesc>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) {
                const int32_t top = GemStoneDataManger::getStoneMaxLevelByQhLevle(item(c)["qianhuaLevel"].toInt32());
                // The field is as high as the background, so "center" puts the two lines in the
                // middle of the row.
                return slotText(300 * c.u, c["bg"].height(), "每种宝石最多镶嵌2颗\n最高可镶嵌" + std::to_string(top) + "级宝石", "center");
            } },
        { .name = "opening", .kind = Kind::Custom, .x = alignLeft("cell", 100), .y = wholeCentredIn("bg"),
            .when = lockedSlot, .bind = to<&GemstoneXiangQianRender::_kaiqiLevel>,
            .make = [](GemstoneXiangQianRender& row, const Ctx& c) {
                // At -1 the text only says that the strengthen level is too low, instead of
                // printing the number. A level of 30 gives "装备强化达到30级开启".
                const int32_t level = row.getEquipQhLevel();
                return slotText(300 * c.u, 45 * c.u, level == -1 ? std::string("装备强化等级不足") : "装备强化达到" + std::to_string(level) + "级开启",
                    nullptr);
            } },
        { .name = "level", .kind = Kind::Custom, .x = alignLeft("cell", 100),
            .when = gemSlot, .bind = to<&GemstoneXiangQianRender::_levelIcon>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) {
                return label(c.u, "level", std::to_string(GemStoneDataManger::levelOf(slotItem(c))));
            } },
        { .name = "attr", .kind = Kind::Custom, .x = alignLeft("level"), .when = gemSlot,
            .bind = to<&GemstoneXiangQianRender::_attrIcon>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) {
                // A gem without a record still gets its attribute label, but with an empty text.
                Value record = GemStoneDataManger::stoneRecord(slotItem(c));
                return label(c.u, GemStoneDataManger::getAttrType(slotItem(c)),
                    record.isObject() ? data::support::textOf(record["attrValue"]) : std::string());
            } },
        { .name = "remove", .kind = Kind::Custom, .x = alignRight("bg", -10), .y = buttonY, .when = gemSlot, .tap = &GemstoneXiangQianRender::listener,
            .bind = to<&GemstoneXiangQianRender::_btn>,
            .make = [](GemstoneXiangQianRender&, const Ctx& c) { return slotButton(c, "btn_chaichu_click", "btn_chaichu_clicked"); } },
    };
};

void GemstoneXiangQianRender::buildRow()
{
    // The table gives the two gem labels no y, since it depends on the heights of both, which are
    // known only after they are built.
    components::layout::build(*this, Layout::kRows);
    // The two gem labels stand one gap apart, centred together on the row.
    if (_levelIcon && _attrIcon && _cellBg) {
        const double gap = runtime::ecma::toInt32(40 * lumo::common::Constants::uiScale());
        const double y = double(runtime::ecma::toInt32(_cellBg->height() - _levelIcon->height() - _attrIcon->height() - gap) >> 1);
        _levelIcon->setY(y);
        _attrIcon->setY(y + gap);
    }
}

int32_t GemstoneXiangQianRender::getEquipQhLevel() const
{
    return GemStoneDataManger::getEquipQhLevel(_data["index"].toInt32());
}

void GemstoneXiangQianRender::listener()
{
    const int32_t itemid = _data["itemid"].toInt32();
    const std::string uid = data::support::textOf(_data["uid"]);
    const int32_t index = _data["index"].toInt32();
    if (itemid == 0) {
        // The index tells the picker which slot to fill, and the strengthen level lets it check
        // the chosen gem's level.
        common::VQPopUpManager::addPopUp(runtime::make<GemstoneSelectPopWindow>(_data["qianhuaLevel"].toInt32(), uid, index), true);
    } else if (itemid > GemStoneDataManger::GEM_ID_FLOOR) {
        // uid and index are captured by value, so the request does not depend on the row, which
        // the list may hand another item. An id that is neither 0 nor above GEM_ID_FLOOR does
        // nothing.
        data::support::send([uid, index](net::client::VQClient& client) { client.modEquip()->requestUnlayStone(uid, index); });
    }
}

void GemstoneXiangQianRender::dropOwn()
{
    // Each of these texts belongs to one slot state. Left in place, the opening level of a locked
    // slot would still stand on the row after it was handed a gem.
    components::layout::drop(_kaiqiLevel);
    components::layout::drop(_xqdesc);
}

}
