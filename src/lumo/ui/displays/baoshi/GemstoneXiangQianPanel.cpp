/*
 * Shows one piece of equipment with its gems and a scrolling list of its slots. The data comes
 * from the inlay record held by the equipment manager, which is looked up anew where it is needed,
 * so a change written there is seen by the next reader. The constructor takes a texture pool and
 * then builds the view. updateView writes new gems into the stored data, refreshes the summary and
 * replaces the list; dispose gives the pool back.
 */
#include "lumo/ui/displays/baoshi/GemstoneXiangQianPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/player/EquipBagData.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/components/EquipIcon.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/components/VQList.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/EquipDataManager.h"
#include "lumo/ui/data/support/Rows.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "lumo/ui/displays/baoshi/EquipXiangQianData.h"
#include "lumo/ui/displays/baoshi/GemStoneDataManger.h"
#include "lumo/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "lumo/ui/fonts/FontSize.h"
#include "lumo/ui/displays/equip/EquipManager.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/Strings.h"
#include "toolkit/controls/ListDataViewPort.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"
#include "toolkit/layout/VerticalLayout.h"

namespace lumo::ui::displays::baoshi {

using equip::equipManager;

using namespace components::layout::vocabulary;
using components::layout::Row;
using game::dataCenter::ClientDataType;
using runtime::Value;

namespace {

using PanelRef = runtime::Ref<engine::display::DisplayObject>;

// Null when there is no manager and also when the manager holds no record, so one test covers both
// cases.
runtime::Ref<EquipXiangQianData> inlayRecord()
{
    auto* equip = equipManager();
    return equip ? equip->equipXiangQianData : nullptr;
}

PanelRef infoLabel(const Ctx& c, const std::string& icon, const std::string& text)
{
    auto label = runtime::make<components::VQIconLabel>(100 * c.u, fonts::FontSize::getFontSizeFromPC(5), 0xFFFFFE, "Verdana");
    label->setIcon(icon, Value("ICON"));
    label->setText(text);
    return label;
}

}

struct GemstoneXiangQianPanel::Layout {
    // Dereferences without a test, so kRows may only be built once inlayRecord() is known to be
    // non-null; initView makes that check.
    static const EquipXiangQianData& rec() { return *inlayRecord(); }

    static constexpr Row<GemstoneXiangQianPanel> kRows[] = {
        { .name = "bg", .region = "bg", .x = wholeCentred,
            .bind = to<&GemstoneXiangQianPanel::_bg> },
        { .name = "icon", .kind = Kind::Custom, .x = alignLeft("bg", 20),
            .y = alignTop("bg", 20), .bind = to<&GemstoneXiangQianPanel::_itemIcon>,
            .make = [](GemstoneXiangQianPanel& p, const Ctx&) -> PanelRef {
                return runtime::make<components::EquipIcon>(rec().equipid, p._poolid, false);
            } },
        { .name = "name", .kind = Kind::Custom, .x = alignLeft("icon", 120),
            .y = alignTop("icon", -7),
            .make = [](GemstoneXiangQianPanel&, const Ctx& c) -> PanelRef {
                auto field = components::layout::text(runtime::ecma::toInt32(150 * c.u), runtime::ecma::toInt32(45 * c.u), rec().equipName,
                    fonts::FontSize::NORMAL(), 0xFFFFFE);
                field->setHAlign("left");
                // A long name shrinks onto its one line: a second one would lie under the summary.
                field->setAutoScale(true);
                return field;
            } },
        { .name = "level", .kind = Kind::Custom, .x = rightOf("name"),
            .y = alignTop("name", 8),
            .make = [](GemstoneXiangQianPanel&, const Ctx& c) { return infoLabel(c, "level", std::to_string(rec().qianhuaLevel)); } },
        { .name = "attr", .kind = Kind::Custom, .x = rightOf("level", 20),
            .y = alignTop("level"),
            .make = [](GemstoneXiangQianPanel&, const Ctx& c) { return infoLabel(c, rec().attrType, std::to_string(rec().attr)); } },
        { .name = "bg1", .region = "bg1", .x = alignLeft("name"),
            .y = below("name") },
        { .name = "summary", .kind = Kind::Custom, .x = alignLeft("bg1", 5),
            .y = alignTop("bg1", 10), .bind = to<&GemstoneXiangQianPanel::_xiangQianInfo>,
            .make = [](GemstoneXiangQianPanel& p, const Ctx& c) -> PanelRef {
                // The field is inset from bg1 by 5 units at each side and 10 at top and bottom: at
                // a scale of 0.5, a box of 300 by 100 gives a field of 295 by 90.
                auto field = components::layout::text(runtime::ecma::toInt32(c["bg1"].width() - 10 * c.u),
                    runtime::ecma::toInt32(c["bg1"].height() - 20 * c.u), p.getBaoshiStr(), fonts::FontSize::LITTLE_SMALL(), 0xFF0000);
                field->setHAlign("left");
                field->setVAlign("top");
                return field;
            } },
    };
    // Under the panel's background, rebuilt after each change at the position it was left.
    static constexpr Row<GemstoneXiangQianPanel> kList[] = {
        { .name = "list", .kind = Kind::List, .width = fill, .height = fillHeight(490),
            .x = [](const Ctx& c) { return c.owner<GemstoneXiangQianPanel>()._bg->x(); },
            .y = [](const Ctx& c) {
                // Needs an existing _bg; showlist returns before building this table when there is
                // none.
                auto& bg = *c.owner<GemstoneXiangQianPanel>()._bg;
                return bg.y() + bg.height();
            },
            .bind = to<&GemstoneXiangQianPanel::_list> },
    };
};

GemstoneXiangQianPanel::GemstoneXiangQianPanel(runtime::Ref<engine::textures::TextureAtlas> atlas) : _atlas(std::move(atlas))
{
    // The pool id must be set before initView runs, because the icon and the list rows are created
    // with it. The pool gets imgListFlatten as its callback, bound to this panel.
    _poolid = ::lumo::common::image::ResTexturePool::getInstance().addOnePool(runtime::listener(this, &GemstoneXiangQianPanel::imgListFlatten));
    initView();
}

void GemstoneXiangQianPanel::initView()
{
    // Without a record the panel stays empty: icon, summary and list are not built, which is why
    // the later methods test their handles.
    if (!inlayRecord())
        return;
    components::layout::build(*this, Layout::kRows, { .atlas = _atlas });
    showlist();
}

// Short names are the last four characters of the gem's name.
std::string GemstoneXiangQianPanel::getBaoshiStr() const
{
    auto record = inlayRecord();
    std::string text;
    if (!record || !record->stones.isArray())
        return text;
    for (size_t i = 0; i < record->stones.length(); ++i) {
        const int32_t id = record->stones[i].toInt32();
        // Ids up to and including GEM_ID_FLOOR add nothing to the text, and neither does a higher
        // id without a record.
        if (id <= GemStoneDataManger::GEM_ID_FLOOR)
            continue;
        Value row = GemStoneDataManger::stoneRecord(id);
        if (!row.isObject())
            continue;
        const std::string name = data::support::textOf(row["name"]);
        const int32_t length = runtime::str::length(name);
        // A six-character name is cut from index 2 and keeps its last four; for a three-character
        // name the start would be -1, which max turns into 0, so it is kept whole.
        text += runtime::str::substr(name, std::max(0, length - 4)) + "    ";
        if (i == 2)
            text += "\n";
    }
    return text;
}

void GemstoneXiangQianPanel::showlist()
{
    auto record = inlayRecord();
    // The old list is dropped before the tests below, so a failed test leaves no list with
    // outdated rows.
    components::layout::drop(_list);
    auto& center = components::VQToolkitControl::center();
    if (!record || !_bg || !center || !center->gemStoneData)
        return;
    components::layout::build(*this, Layout::kList);
    auto list = _list.ref();
    if (!list)
        return;
    list->scrollerProperties()->setProperty("horizontalScrollPolicy", Value("off"));
    list->scrollerProperties()->setProperty("verticalScrollPolicy", Value("on"));
    auto layout = std::make_shared<toolkit::layout::VerticalLayout>();
    layout->setVerticalAlign(toolkit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(lumo::common::VQUtil::numberDPITransPC(2));
    list->setLayout(layout);
    list->setItemRendererType(toolkit::controls::ItemRendererType::of<GemstoneXiangQianRender>());
    // Atlas and pool id travel with the row data, since the list creates the renderers itself and
    // they read both from their item.
    list->setDataProvider(center->gemStoneData->getbaoshiStats(record, Value(std::static_pointer_cast<runtime::Object>(_atlas)), _poolid));
    // Set last, after the list has its data. It is 0 for the first list and afterwards the
    // position updateView saved.
    list->setVerticalScrollPosition(_listpos);
}

void GemstoneXiangQianPanel::updateView(const runtime::Ref<net::data::player::EquipData>& equip)
{
    if (!equip)
        return;
    auto bag = data::support::stored(ClientDataType::EQUIP_BAG_DATA);
    if (!bag)
        return;
    // The gems as a script array, the form in which selectEquip and the inlay record take them and
    // getBaoshiStr reads them.
    Value stones = Value::newArray();
    for (const auto& stone : *equip->stones)
        stones.push(stone);
    for (auto& piece : bag->equips) {
        if (piece && piece->uid == equip->uid && piece->itemid == equip->itemid) {
            *piece->stones = *equip->stones;
            break;
        }
    }
    auto record = inlayRecord();
    // The stored bag is updated for whichever piece arrives, but the selection and the record only
    // when it is the piece on show.
    if (record && equip->uid && record->uid == *equip->uid) {
        if (auto* manager = equipManager(); manager && manager->selectEquip.isObject())
            manager->selectEquip.set("stones", stones);
        record->stones = stones;
        // getBaoshiStr reads the record again, so the new stones must already be in it.
        if (_xiangQianInfo)
            _xiangQianInfo->setText(getBaoshiStr());
    }
    // The position has to be read here, because showlist drops the list it belongs to.
    if (_list)
        _listpos = _list->verticalScrollPosition();
    showlist();
}

void GemstoneXiangQianPanel::imgListFlatten()
{
    // Runs as the pool's callback. Either handle may be empty, for instance the list when showlist
    // found no gem data.
    if (_itemIcon)
        _itemIcon->flatten();
    if (_list)
        _list->childrenFlatten();
}

void GemstoneXiangQianPanel::dispose()
{
    // The guard and the reset to -1 keep a second call from releasing the same pool id again.
    if (_poolid >= 0) {
        ::lumo::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
        _poolid = -1;
    }
    engine::display::Sprite::dispose();
}

}
