/*
 * Lays out a strip of heads above an area of fusion pages and keeps the two in step. recipes()
 * picks and orders the records, and showPages() gives that collection to the head strip and,
 * turned into layers, to the pages. When the pages stop scrolling, list_scrollHandler() moves the
 * heads to the same index. buildStrip() has to run before showPages(), as it sets the head list
 * and the atlas the pages are made from. The pool opened in the constructor calls
 * faceLoadComplete(), which flattens both lists.
 */
#include "lumo/ui/components/FusionPagesPanel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerPageList.h"
#include "lumo/ui/components/VQLayerPageListRender.h"
#include "lumo/ui/components/ChoiceRows.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/RoleDataManger.h"
#include "lumo/ui/data/SkillDataManager.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::components {

using namespace layout::vocabulary;
using runtime::Value;

// Rows read earlier ones by name, so their order matters: the board needs the frame and the
// backing, and the heads need the left arrow. The heads give up the same space on both sides: with
// W = 640, u = 1 and arrow1 at x 44, they are 640 - 2 * 54 = 532 wide, from 54 to 586.
const layout::Row<FusionPagesPanel> FusionPagesPanel::kStrip[] = {
    // The frame spans the tab's content, whatever the picture's own width.
    { .name = "border", .region = "border", .width = [](const Ctx& c) { return c.owner<FusionPagesPanel>()._borderWidth; },
        .height = [](const Ctx& c) { return c.owner<FusionPagesPanel>()._borderHeight; }, .x = centred },
    { .name = "bottomSkin", .region = "bottomSkin", .width = widthOf("border", -6), .x = centred, .y = 6, .below = "border" },
    // The board fills the frame below the strip's backing.
    { .name = "bg", .region = "bg", .width = widthOf("bottomSkin"),
        .height = [](const Ctx& c) { return c["border"].y() + c["border"].height() - (c["bottomSkin"].y() + c["bottomSkin"].height()); },
        .x = alignLeft("bottomSkin"), .y = below("bottomSkin"), .below = "border" },
    { .name = "cloud", .region = "cloud", .x = centred, .y = below("bottomSkin", -12), .below = "border" },
    // The arrows stand a fifth of their width inside the backing's ends, the left one mirrored.
    { .name = "arrow1", .region = "arrow", .scaleX = -1,
        .x = [](const Ctx& c) { return c["bottomSkin"].x() + 0.8 * c.it().width(); }, .y = centreY("bottomSkin") },
    { .name = "arrow2", .region = "arrow",
        .x = [](const Ctx& c) { return c["bottomSkin"].x() + c["bottomSkin"].width() - 0.8 * c.it().width(); },
        .y = centreY("bottomSkin") },
    { .name = "heads", .kind = Kind::Custom, .width = [](const Ctx& c) { return c.W - 2 * (c["arrow1"].x() + 10 * c.u); },
        .height = 110, .x = alignLeft("arrow1", 10), .y = 16, .bind = to<&FusionPagesPanel::_headList>,
        .make = [](FusionPagesPanel&, const Ctx& c) { return headStrip(5 * c.u); } },
};

layout::Built FusionPagesPanel::buildStrip()
{
    // Kept in the field because showPages() passes it on to the page cells.
    _rongHeAtlas = getAtlas(_atlasName);
    layout::Options options;
    options.atlas = _rongHeAtlas;
    return layout::build(*this, kStrip, options);
}

double FusionStripParts::afterText(const Ctx& c, const char* name, double gap)
{
    // Measures the drawn text, not the field's box: x 20, text 60 wide, gap 5 and u = 2 give 90.
    // Anything but a text field counts as 0 wide, which leaves x plus the gap.
    auto* field = dynamic_cast<engine::text::TextField*>(&c[name]);
    return c[name].x() + (field ? field->textBounds().width : 0) + gap * c.u;
}

FusionPagesPanel::FusionPagesPanel(std::string atlas, Value roleBagData, runtime::Ref<data::SkillDataManager> skillHandler,
    runtime::Ref<data::EquipDataManager> equipHandler, double borderWidth, double borderHeight)
    : _atlasName(std::move(atlas))
    , _roleBagData(std::move(roleBagData))
    , _skillHandler(std::move(skillHandler))
    , _equipHandler(std::move(equipHandler))
    , _borderWidth(borderWidth)
    , _borderHeight(borderHeight)
{
    // The listener is handed over before the lists exist, so faceLoadComplete() tests them both.
    _poolId = bag().pool(runtime::listener(this, &FusionPagesPanel::faceLoadComplete));
}

void FusionPagesPanel::initialize()
{
    VQToolkitControl::initialize();
    addAtlas(_atlasName);
    loadAtlas();
}

runtime::Ref<toolkit::data::ListCollection> FusionPagesPanel::recipes(int32_t poolId, const std::function<bool(const Value&)>& keep)
{
    // When the table is no object, the result is an empty collection, never null.
    Value recipes = lumo::common::dat::DatTool::getDatObj("Fuse", Value("Fuse"));
    Value kept = Value::newArray();
    if (recipes.isObject()) {
        for (const auto& [key, record] : recipes.asObject().entries()) {
            // The type is tested first, so keep() can read the record's fields freely.
            if (!record.isObject() || !keep(record))
                continue;
            // The key is lost once the record goes into an array, so it is stored as a number for
            // the sort.
            record.set("rank", Value(key).toInt32());
            record.set("poolid", poolId);
            kept.push(record);
        }
    }
    auto& rows = kept.asArray();
    // Compares numbers, not text: keys "10", "2" and "1" come out as 1, 2, 10, where text order
    // would put 10 before 2. The sort works on the array inside kept, so the collection made next
    // is already in order.
    std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) { return a["rank"].toNumber() < b["rank"].toNumber(); });
    return runtime::make<toolkit::data::ListCollection>(kept);
}

runtime::Ref<engine::display::DisplayObject> FusionPagesPanel::headStrip(double gap)
{
    auto list = runtime::make<VQList>();
    choice::horizontalStrip(*list, gap);
    return list;
}

runtime::Ref<engine::display::DisplayObject> FusionPagesPanel::pageArea()
{
    auto list = runtime::make<VQLayerPageList>("horizontal");
    list->setWidth(_borderWidth);
    // showPages() gives the same _tempH to the cells, so it must be settled before this and stay
    // unchanged until then.
    list->setHeight(_tempH);
    list->setOnScrollComplete(runtime::bind(this, [this](int32_t index) { list_scrollHandler(index); }));
    return list;
}

void FusionPagesPanel::showPages(const runtime::Ref<toolkit::data::ListCollection>& list, toolkit::controls::ItemRendererType head,
    data::RoleDataManger* roles, MakeCell make, int32_t index)
{
    if (_headList) {
        _headList->setItemRendererType(head);
        _headList->setDataProvider(list);
    }
    // The heads can do without the role data; the pages need both it and the page area.
    if (!roles || !_rongHeListLayer)
        return;
    // The left edge of the page area on the stage, which the cells subtract to find the stage's
    // middle. A stage of 640 and a border of 600 give 20: a ring 200 wide is then at 220 - 20 =
    // 200 inside its cell.
    double offsetX = (lumo::common::Constants::StageWidth() - _borderWidth) * 0.5;
    for (auto& layer : pageLayers(list, *roles)) {
        auto cell = make(_rongHeAtlas, _tempH, offsetX);
        _rongHeListLayer->addCell(cell);
        cell->setData("", layer);
    }
    // Comes after the loop, when the page with this index has been added.
    selectTargetRongHeRole(index);
}

runtime::ValueArray FusionPagesPanel::pageLayers(const runtime::Ref<toolkit::data::ListCollection>& list, data::RoleDataManger& roles) const
{
    auto layers = roles.getRongHeLayerData(Value(list), _roleBagData, _skillHandler, _equipHandler);
    // Taken by reference so the keys land in the layers that are returned;
    // FusionPageCell::setData() reads poolId from them.
    for (auto& layer : layers) {
        layer.set("roleBagData", _roleBagData);
        layer.set("poolId", _poolId);
    }
    return layers;
}

void FusionPagesPanel::selectTargetRongHeRole(int32_t index)
{
    // Without a page area there is nothing to scroll, and the call does nothing.
    if (!_rongHeListLayer)
        return;
    _rongHeListLayer->setQiYuCellInitState(index);
    _rongHeListLayer->scrollToPageIndex(index);
}

void FusionPagesPanel::list_scrollHandler(int32_t index)
{
    // Pages and heads are matched by index alone, so the layers must follow the order of the
    // collection, one for each record.
    if (_headList)
        _headList->scrollToDisplayIndex(index, 0);
}

void FusionPagesPanel::faceLoadComplete()
{
    // A flattened child shows the state it was flattened in, so both lists are flattened anew here
    // to take in pictures that have come since.
    if (_headList)
        _headList->childrenFlatten();
    if (_rongHeListLayer)
        _rongHeListLayer->childrenFlatten();
}

void FusionPagesPanel::dispose()
{
    _skillHandler = nullptr;
    _equipHandler = nullptr;
    _rongHeAtlas = nullptr;
    _roleBagData = Value::null();
    VQToolkitControl::dispose();
}

}
