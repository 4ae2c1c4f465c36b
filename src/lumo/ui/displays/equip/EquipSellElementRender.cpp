/*
 * Draws one piece of equipment as a row spread over named layers and keeps whether it is ticked
 * for sale. The constructor takes the atlas and the row data, initUI places the parts, and touches
 * on the icon or the tick end in onTouch, which tells them apart by target. The sell page later
 * reads the tick state and the row data back from each row to build its request.
 */
#include "lumo/ui/displays/equip/EquipSellElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/EquipData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/LeafCheckBox.h"
#include "lumo/ui/components/LightGround.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/listRender/EquipRowBase.h"
#include "lumo/ui/data/rows/EquipRow.h"
#include "lumo/ui/data/support/Rows.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::equip {

using lumo::common::Constants;
using runtime::Value;

namespace {

// In design units: at a scale of 1.5 a row is 240 stage pixels high.
constexpr double SELL_ROW_HEIGHT = 160;
// The rows stand on the tab panel's light content, whose captions are brown: white would not read.
constexpr uint32_t SELL_TEXT = components::kOnLightGround;

// A text format of the layered rows: width in design units, a size step of the rows' fonts.
Value sellLook(double width, int32_t size, const char* align = "left")
{
    // Width and height are scaled here, while the size step is passed on as it is. At a scale of
    // 2, a width of 250 with step 7 gives a box of 500 by 80 and still size 7.
    const double u = Constants::uiScale();
    Value format = Value::newObject();
    format.set("color", SELL_TEXT);
    format.set("width", width * u);
    format.set("height", 40 * u);
    format.set("size", size);
    format.set("hAlign", align);
    return format;
}

// Size steps of the layered rows' texts.
constexpr int32_t H2 = 7;
constexpr int32_t NORMAL = 5;
constexpr int32_t LITTLE_SMALL = 4;

}

EquipSellElementRender::EquipSellElementRender(runtime::Ref<engine::textures::TextureAtlas> rowAtlas, Value item)
    : VQLayerElementRender(std::move(item))
{
    // Must be set before initUI runs, which draws nothing without an atlas.
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& EquipSellElementRender::getLayerNames()
{
    // Built on the first call and then shared by all rows, so the returned reference stays valid.
    // It holds 15 names: four fixed ones, ten icon layers and the text layer.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out { LAYER_BG, LAYER_ATLAS, LAYER_GAME_ICON, LAYER_ITEM_BG };
        for (int32_t i = 0; i < 10; ++i)
            out.push_back(getLayerIconNameByIndex(i));
        out.push_back(LAYER_TEXT);
        return out;
    }();
    return names;
}

void EquipSellElementRender::initUI()
{
    const double u = Constants::uiScale();
    // Set before the early return, so even a row without an atlas or data reports its full height
    // and the page can stack the others correctly.
    _renderHeight = SELL_ROW_HEIGHT * u;
    auto item = _data.as<data::rows::EquipRow>();
    if (!atlas || !item)
        return;
    const data::rows::EquipRow& row = *item;
    if (auto bg = components::layout::image(atlas, "tiaowen")) {
        // Scaled before its height is read, so that the strip's foot meets the foot of the row.
        bg->setScale(u);
        bg->setY(_renderHeight - bg->height());
        addChildToLayer(bg, LAYER_BG);
        _bg = bg;
    }
    // The icon may be missing, which is why it is checked here and again in onTouch and dispose.
    _cell = addItemIcon(row.equip_id, row.poolid, 0, 0, 20);
    if (_cell)
        _cell->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &EquipSellElementRender::qeTouchEventHandle));
    // This column follows the screen width ratio, while the level, the wearer's text and the tick
    // are placed by the interface scale alone.
    const double nameX = 120 * Constants::RationScreenWidth, nameY = 0;
    addTextField(data::support::textOf(row.name), nameX, nameY, sellLook(250, H2));
    // The lines below hang on this one: it stands at 42 units, the attribute 35 lower at 77, the
    // value caption 65 lower at 107, and the price 7 above that at 100. Moving it moves them all.
    auto quality = addTextField("品质：", nameX, nameY + 42 * u, sellLook(100, NORMAL));
    // The badge sits a fixed 70 stage pixels after the name's start, unscaled.
    addImageXYFromAtlas(GameUI::atlas_icon, "icon_apt_" + data::support::textOf(row.apt), nameX + 70, quality->y(), u);
    addIconLabel("icon_level", std::to_string(row.level), 390 * u, nameY, sellLook(150, NORMAL), nullptr, u);
    addIconLabel("icon_" + row.attrType.value_or(""), data::support::textOf(Value(row.attr)), nameX + 2 * u,
        quality->y() + 35 * u, sellLook(150, NORMAL), GameUI::atlas_icon, u);
    auto worth = addTextField("价值：", nameX, quality->y() + 65 * u, sellLook(120, NORMAL));
    // A team member of -1 means nobody wears the piece; any other value, 0 included, counts as
    // worn.
    const bool worn = row.teamMember != -1;
    _stateTxt = addTextField(worn ? WORN_BY + row.teamMemberName.value_or("") : std::string(), 174 * u, nameY + 40 * u,
        sellLook(300, LITTLE_SMALL, "right"));
    _check = runtime::make<components::LeafCheckBox>(atlas, "radio_0", "radio_1");
    _check->setX(370 * u);
    // The wearer's text stands at 40 units, so the tick comes at 80 for a worn piece, clear of the
    // text, and at 50 for an unworn one.
    _check->setY((_stateTxt ? _stateTxt->y() : 0) + (worn ? 40 : 10) * u);
    _check->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &EquipSellElementRender::qeTouchEventHandle));
    addChildToLayer(_check, LAYER_BG);
    addIconLabel("icon_gold", std::to_string(row.price), nameX + 80 * u, worth->y() - 7 * u, sellLook(150, LITTLE_SMALL),
        GameUI::atlas_icon, u);
}

void EquipSellElementRender::onTouch(engine::events::TouchEvent& event)
{
    // The current target is the object whose listener is running, not a child that was hit. Both
    // sides are compared as event dispatchers, so the pointers have the same type.
    auto* target = event.currentTarget();
    if (_cell && target == static_cast<engine::events::EventDispatcher*>(_cell.get())) {
        auto row = _data.as<data::rows::EquipRow>();
        auto equip = row ? row->content : nullptr;
        // The hook is static and is filled by EquipPage::fillRowHooks, which the sell page calls
        // in its constructor; while it is empty, a tap on the icon opens nothing.
        if (equip && components::listRender::EquipRows::openInfo)
            components::listRender::EquipRows::openInfo(equip, 0);
        // Stops the list from scrolling on beneath the information window.
        if (auto container = layerScrollContainer())
            container->stopScrolling();
        // Leaves before the toggle, so looking at a piece never changes its tick.
        return;
    }
    if ((_check && target == static_cast<engine::events::EventDispatcher*>(_check.get()))
        || (_bg && target == static_cast<engine::events::EventDispatcher*>(_bg.get()))) {
        // This flag is what the page reads; the check box only mirrors it, so the two must change
        // together.
        _selected = !_selected;
        if (_check)
            _check->setSelected(_selected);
    }
}

void EquipSellElementRender::dispose()
{
    // The row's own parts go before the base class is disposed. Each pointer is cleared
    // afterwards, so a second call finds nothing left to dispose.
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    if (_check) {
        _check->dispose();
        _check = nullptr;
    }
    if (_cell) {
        _cell->dispose();
        _cell = nullptr;
    }
    _stateTxt = nullptr;
    VQLayerElementRender::dispose();
}

}
