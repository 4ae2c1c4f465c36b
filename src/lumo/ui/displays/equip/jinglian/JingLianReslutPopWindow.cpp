/*
 * Builds the popup that shows one refine reply: the piece at its new stage, the per-ten-levels
 * bonus and the attribute total before and after. The constructor keeps the reply and requests a
 * pool id, initialize names the atlases, and configUI turns the layout rows into children and then
 * centres the two caption rows. The reply in _itemData is the shared input: its subType selects
 * both the icon and the bonus column, and its level decides whether a body is built at all. The OK
 * button leads through onTrigger to closeWindow, which takes down the cell and the button before
 * the base class closes.
 */
#include "lumo/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianCell.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianData.h"
#include "lumo/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::equip::jinglian {

using namespace components::layout::vocabulary;
using components::layout::Row;
using lumo::common::Constants;
using runtime::Value;

namespace {

using ResultRef = runtime::Ref<engine::display::DisplayObject>;
constexpr const char* RESULT_ATLAS = "ui_popupwindow2";
// Target width of the glow in layout units; the glow row divides it by the region's own width to
// get a scale. With a region 180 wide and a unit of 1.5 the scale is 90 * 1.5 / 180 = 0.75, which
// draws it 135 wide.
constexpr double GLOW_WIDTH = 90;

// The reply's kind names its column of the bonus table.
struct KindColumn {
    const char* subType;
    const char* column;
    const char* icon;
};
constexpr KindColumn KIND_COLUMNS[] = { { "atk", "wuQi", "attack" }, { "def", "fangJu", "define" }, { "hp", "shiPin", "hp" } };

// Returns a pointer into the static table, so it stays valid, or null for a kind that is not
// listed. Callers must handle null: getIconTxt falls back to the "hp" icon.
const KindColumn* columnOf(const Value& reply)
{
    const std::string kind = data::support::textOf(reply["subType"]);
    for (const auto& entry : KIND_COLUMNS) {
        if (kind == entry.subType)
            return &entry;
    }
    return nullptr;
}

// Whole-pixel x that centres a width on the stage. The shift rounds down: a stage of 640 and a
// width of 301 give 339 >> 1 = 169.
double centredX(double width) { return double(runtime::ecma::toInt32(Constants::StageWidth() - width) >> 1); }
// Picks the stage picture, so level 3 selects region "dengjie_3". configUI has already returned
// for levels of 0 or less, so the number is at least 1 here.
int32_t reachedStage(const Ctx& c) { return c.owner<JingLianReslutPopWindow>().res()["jingLianLevel"].toInt32(); }

// The name comes from the equip manager's current refine record, not from the reply, and is empty
// when there is no manager or no record.
std::string refinedName()
{
    auto* equip = equipManager();
    return equip && equip->equipJLData ? equip->equipJLData->equipName : std::string();
}

// Width is in layout units and the box is cut to whole pixels: 250 at a scale of 1.5 gives 375 by
// 67, since 67.5 loses its fraction.
ResultRef captionText(double width, const char* text, const char* align)
{
    const double s = Constants::uiScale();
    auto field = components::layout::text(runtime::ecma::toInt32(width * s), runtime::ecma::toInt32(45 * s), text,
        fonts::FontSize::NORMAL(), 0);
    field->setHAlign(align);
    return field;
}

}

// Rows take their positions from rows listed above them, for example label3 from arrow, arrow from
// label2 and label2 from caption2. Keep that order when adding or moving one. The captions start
// without an x because configUI centres them once the widths are known.
struct JingLianReslutPopWindow::Layout {
    static constexpr Row<JingLianReslutPopWindow> kRows[] = {
        { .name = "panel", .atlas = RESULT_ATLAS, .region = "contentSkin",
            .scale = pop::places::skinScale<JingLianReslutPopWindow>, .x = wholeCentredIn(owner),
            .y = pop::places::skinTop<JingLianReslutPopWindow> },
        { .name = "cell", .kind = Kind::Custom, .x = wholeHalf(widthOf(owner, -110)),
            .y = 150, .make = [](JingLianReslutPopWindow& w, const Ctx&) -> ResultRef {
                const Value& r = w._itemData;
                // The cell is kept in _itemIcon so that faceLoadComplete and closeWindow can reach
                // it after the build.
                w._itemIcon = runtime::make<EquipJingLianCell>(r["itemid"].toInt32(), w._poolid, r["jingLianLevel"].toInt32(),
                    r["strength"].toInt32(), w.getAtlas(EquipJingLianWindow::ATLAS));
                return w._itemIcon;
            } },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("panel"),
            .y = alignTop("cell", 110),
            .make = [](JingLianReslutPopWindow&, const Ctx& c) -> ResultRef {
                auto field = components::layout::text(runtime::ecma::toInt32(c["panel"].width()), runtime::ecma::toInt32(45 * c.u),
                    refinedName(), fonts::FontSize::NORMAL(), 0);
                field->setHAlign("center");
                return field;
            } },
        // The glow lights the stage reached, under the name: over the piece it hid its name and level.
        { .name = "glow", .atlas = EquipJingLianWindow::ATLAS, .region = "guang",
            .scale = [](const Ctx& c) { return GLOW_WIDTH * c.u / c.unscaledWidth(); }, .x = wholeCentred,
            .y = below("name") },
        { .name = "stage", .kind = Kind::Custom, .x = wholeCentred,
            .y = centreY("glow"),
            .make = [](JingLianReslutPopWindow& w, const Ctx& c) -> ResultRef {
                return components::layout::image(w.getAtlas(EquipJingLianWindow::ATLAS), "dengjie_" + std::to_string(reachedStage(c)));
            } },
        { .name = "caption1", .kind = Kind::Custom, .y = below("glow", 5),
            .make = [](JingLianReslutPopWindow&, const Ctx&) { return captionText(250, "每十级额外增加", "center"); } },
        { .name = "label1", .kind = Kind::Custom, .x = rightOf("caption1"),
            .y = alignTop("caption1", 10), .bind = to<&JingLianReslutPopWindow::_addLabel>,
            .make = [](JingLianReslutPopWindow& w, const Ctx&) -> ResultRef { return w.getIconTxt("+" + w.getAddValue()); } },
        { .name = "caption2", .kind = Kind::Custom, .y = below("caption1", 5),
            .make = [](JingLianReslutPopWindow&, const Ctx&) { return captionText(170, "总计属性提升", "left"); } },
        { .name = "label2", .kind = Kind::Custom, .x = rightOf("caption2"),
            .y = alignTop("caption2", 10),
            .make = [](JingLianReslutPopWindow& w, const Ctx&) -> ResultRef { return w.getIconTxt(data::support::textOf(w._itemData["orgArr"])); } },
        { .name = "arrow", .atlas = EquipJingLianWindow::ATLAS, .region = "jiantou",
            .x = rightOf("label2", 5),
            .y = alignTop("caption2", 12) },
        { .name = "label3", .kind = Kind::Custom, .x = rightOf("arrow", 5),
            .y = alignTop("caption2", 10),
            .make = [](JingLianReslutPopWindow& w, const Ctx&) -> ResultRef { return w.getIconTxt(data::support::textOf(w._itemData["chgArr"])); } },
        { .name = "ok", .kind = Kind::Button, .atlas = RESULT_ATLAS, .region = "btn_upSkin2", .down = "btn_upSkin2_down", .icon = "text_ok",
            .x = wholeCentred, .y = below("panel", 20),
            .tap = &JingLianReslutPopWindow::onTrigger, .bind = to<&JingLianReslutPopWindow::_btnOk> },
    };
};

JingLianReslutPopWindow::JingLianReslutPopWindow(Value res) : DecoratedPopupWindow(true), _itemData(std::move(res))
{
    // The readers below index the reply by key without checking its type, so anything that is not
    // an object is replaced by an empty one.
    if (!_itemData.isObject())
        _itemData = Value::newObject();
    _poolid = bag().pool(runtime::listener(this, &JingLianReslutPopWindow::faceLoadComplete));
}

// The window declares the refine atlas itself, so it draws whatever page is showing.
void JingLianReslutPopWindow::initialize()
{
    addAtlas(RESULT_ATLAS);
    addAtlas(EquipJingLianWindow::ATLAS);
    VQPopupWindow::initialize();
}

void JingLianReslutPopWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle("精炼结果");
    // Without a positive level the popup keeps just its frame and title. _itemIcon and _btnOk then
    // stay empty, which is why later methods test them.
    if (_itemData["jingLianLevel"].toInt32() <= 0)
        return;
    auto built = components::layout::build(*this, Layout::kRows);
    // Each caption row is centred with what follows it, measured once made.
    auto centre = [&](const char* first, std::initializer_list<const char*> rest) {
        auto lead = built[first];
        if (!lead)
            return;
        // Sums the widths, then moves all pieces by one shift so their spacing is kept. On a 640
        // stage, a lead of 200 at x 0 with a label of 80 gives (640 - 280) >> 1 = 180, and both
        // move right by 180.
        double width = lead->width();
        for (const char* name : rest)
            if (auto piece = built[name])
                width += piece->width();
        const double shift = centredX(width) - lead->x();
        lead->setX(lead->x() + shift);
        for (const char* name : rest)
            if (auto piece = built[name])
                piece->setX(piece->x() + shift);
    };
    centre("caption1", { "label1" });
    centre("caption2", { "label2", "arrow", "label3" });
}

runtime::Ref<components::VQIconLabel> JingLianReslutPopWindow::getIconTxt(const std::string& text) const
{
    auto label = runtime::make<components::VQIconLabel>(80 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5), 0, "Verdana");
    const KindColumn* kind = columnOf(_itemData);
    label->setIcon(kind ? kind->icon : "hp", Value("ICON"));
    label->setText(text);
    return label;
}

// Looks up jingLianAdd by the kind's column and then by grade: a "def" reply for a grade 2 piece
// reads fangJu, then B. If B is 12 this returns "12", and the label1 row puts the plus sign in
// front.
std::string JingLianReslutPopWindow::getAddValue() const
{
    Value refine = lumo::common::dat::DatTool::getDatObj("Etc", Value("ZhuangBei_jingLian"));
    Value table = refine.isObject() ? refine["jingLianAdd"] : Value();
    if (const KindColumn* kind = columnOf(_itemData); kind && table.isObject())
        table = table[kind->column];
    const int32_t itemId = _itemData["itemid"].toInt32();
    const char* type = lumo::common::enum_::ItemType::getItemTypeByItemid(itemId);
    if (!type || std::string(type) != lumo::common::enum_::ItemType::ZhuangBei || !table.isObject())
        return "0";
    Value row = lumo::common::dat::DatTool::getItemObj(itemId);
    const int32_t grade = row.isObject() ? row["aptitude"].toInt32() : 0;
    if (grade == 1)
        return std::to_string(table["A"].toInt32());
    if (grade == 2)
        return std::to_string(table["B"].toInt32());
    return "0";
}

void JingLianReslutPopWindow::faceLoadComplete()
{
    // The listener is registered in the constructor, before configUI makes the cell, and may also
    // fire after closeWindow has dropped it.
    if (_itemIcon)
        _itemIcon->flatten();
}

void JingLianReslutPopWindow::onTrigger()
{
    // Holds a reference so the window outlives the button callback that is closing it.
    auto self = selfRef();
    closeWindow();
}

void JingLianReslutPopWindow::closeWindow()
{
    auto self = selfRef();
    // Clearing the handle after removal keeps a late faceLoadComplete from touching the removed
    // cell.
    if (_itemIcon) {
        _itemIcon->removeFromParent(true);
        _itemIcon = nullptr;
    }
    if (_btnOk)
        _btnOk->removeFromParent(true);
    VQPopupWindow::closeWindow();
}

}
