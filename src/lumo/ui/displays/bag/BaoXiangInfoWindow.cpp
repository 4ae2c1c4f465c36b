/*
 * Shows the result of opening a box as a popup with one line of text, a list and OK. configUI
 * builds these, places them by the kPlacement table and hands drawList to callater, which then
 * fills the list with one ItemRenderer per received item. The result is read from _data as
 * LibaoData wherever it is needed; a value of another type gives the general line and an empty
 * list. The ten-box flag changes the line, the skin's stretch, the list's height and the gap
 * between rows.
 */
#include "lumo/ui/displays/bag/BaoXiangInfoWindow.h"

#include "lumo/ui/components/layout/Builder.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "lumo/common/Constants.h"
#include "lumo/net/data/player/LibaoData.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQLayerElementRender.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/displays/bag/ResultItems.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::bag {

using lumo::common::Constants;
using lumo::net::data::player::LibaoData;
using lumo::net::data::player::SimpleItemData;
using fonts::FontSize;

namespace {

constexpr const char* TITLE = "开启宝箱";
constexpr const char* LINE_EMPTY = "恭喜您获得";
constexpr const char* LINE_TEN = "恭喜船长，成功开启10次宝箱!";
// Given to buildResult in place of 1 for ten boxes.
constexpr double TEN_SKIN_STRETCH = 1.2;

// One received item: its icon, its name and a second line (the amount for the currencies,
// else the record's description).
class ItemRenderer : public components::VQLayerElementRender {
public:
    ItemRenderer(runtime::Ref<SimpleItemData> item, int32_t poolId) : _item(std::move(item)), _poolId(poolId) {}
    std::string className() const override { return "lumo.ui.displays.bag::BaoXiangItemRenderer"; }

    const std::vector<std::string>& getLayerNames() override
    {
        return resultRowLayers();
    }

protected:
    void initUI() override
    {
        const double u = Constants::uiScale();
        const int32_t id = _item->itemid;
        const ResultItem texts = resultItem(id);
        // -1 and -2 are the currency ids. A currency with quantity 500 gets "500" as its second
        // line, while any other id gets the text that resultItem found for it.
        const bool currency = id == -1 || id == -2;
        addItemIcon(id, _poolId, getIconType(id), 0, 25);
        auto format = [](double width, double height, int32_t size, uint32_t color) {
            runtime::Value f = runtime::Value::newObject();
            f.set("width", width);
            f.set("height", height);
            f.set("size", size);
            f.set("color", int32_t(color));
            f.set("fontName", "Verdana");
            return f;
        };
        // The 300 units are scaled before they are taken off, and the fraction is dropped: a stage
        // 1000 wide at scale 1.111 leaves 666.7, so the fields are 666 wide.
        const double width = std::trunc(Constants::StageWidth() - 300 * u);
        // The name's field reaches down to the second line, so it holds its one line: as tall as
        // the font's size alone, it would cut the line's foot.
        auto name = addTextField(texts.name, VQUtilMx(130), VQUtilMy(25), format(width, 45 * u, ROW_H2_POINTS, 0x442E13));
        // Placed 45 units under the name's top, which is the height of the name's field, so the
        // line starts where that field ends: 25 + 45 = 70 units. Without a name field it starts
        // from 0, 0 instead.
        auto line = addTextField(currency ? std::to_string(_item->quantity) : texts.desc, name ? name->x() : 0,
            (name ? name->y() : 0) + 45 * u, format(width, 4 * FontSize::NORMAL(), ROW_NORMAL_POINTS, 0x5C3822));
        _renderWidth = line ? line->x() + line->width() : 0;
        // A row whose icon could not be made (no record) is as tall as its texts; one whose texts
        // reach below its icon's height is as tall as they are, so the next row's name starts
        // below this row's second line.
        const double textsBottom = line ? line->y() + line->height() : 0;
        // Measured on the drawn text, since the field itself is four lines tall and would stretch
        // a row that holds a single line. With an icon height of 100, text ending at 90 gives a
        // row of 100 and text ending at 130 gives a row of 130.
        const double drawnBottom = line ? line->y() + line->textBounds().bottom() : 0;
        _renderHeight = std::isnan(_iconHeight) ? textsBottom : std::max(_iconHeight, drawnBottom);
    }

private:
    static double VQUtilMx(double mx) { return mx * Constants::uiScale(); }
    static double VQUtilMy(double my) { return my * Constants::uiScale(); }

    // Must not be null: initUI reads it without a test, and drawList passes over empty entries
    // before it creates a row.
    runtime::Ref<SimpleItemData> _item;
    int32_t _poolId;
};

}

BaoXiangInfoWindow::BaoXiangInfoWindow(runtime::Value data, bool isTenTimes)
    : ResultWindow(true, 120), _data(std::move(data)), _isTenTimes(isTenTimes)
{
}

std::string BaoXiangInfoWindow::lineFor(const runtime::Value& data, bool isTenTimes)
{
    // Tested before the data is read, so the ten-box line does not depend on the result at all.
    if (isTenTimes)
        return LINE_TEN;
    // The first entry alone decides the line. If it is null the general line is used, even when
    // later entries hold items; with quantity 3 and the name X the line reads "恭喜船长，获得3个X！".
    auto result = data.as<LibaoData>();
    if (!result || result->items.empty() || !result->items[0])
        return LINE_EMPTY;
    const auto& first = *result->items[0];
    return "恭喜船长，获得" + std::to_string(first.quantity) + "个" + resultItem(first.itemid).name + "！";
}

size_t BaoXiangInfoWindow::itemCount() const
{
    // Counts null entries too, as it is the plain length of the list. It is 0 for data that is no
    // LibaoData, which puts OK at the frame's foot.
    auto result = _data.as<LibaoData>();
    return result ? result->items.size() : 0;
}

using namespace components::layout::vocabulary;

// OK under the skin's foot for several items, else at the frame's foot; the list under the line
// down to OK.
const components::layout::Row<BaoXiangInfoWindow> BaoXiangInfoWindow::kPlacement[] = {
    { .name = "ok", .x = centredIn(owner),
        .y = [](const Ctx& c) {
            auto& w = c.owner<BaoXiangInfoWindow>();
            const double skinY = w._skin ? w._skin->y() : 0, skinH = w._skin ? w._skin->height() : 0;
            // At scale 1, a skin at 100 that is 600 tall and a button 80 tall put OK at 100 + 600
            // - 80 - 10 = 610 for two or more items. With fewer, a frame at 50 that is 700 tall
            // puts it at 50 + 700 - 80 - 50 = 620.
            return w.itemCount() >= 2 ? skinY + skinH - c.it().height() - 10 * c.u : w.decorationY() + w.frameHeight() - c.it().height() - 50 * c.u;
        } },
    { .name = "list", .width = [](const Ctx& c) { return c.owner<BaoXiangInfoWindow>().decorationWidth() - 40 * c.u; },
        .height = [](const Ctx& c) {
            auto& w = c.owner<BaoXiangInfoWindow>();
            // Reads where OK stands, so the ok row has to come before this one in the table.
            // Without a button the list runs to the frame's foot.
            const double okY = w._okBtn ? w._okBtn->y() : w.decorationY() + w.frameHeight();
            // The 85 units are the same offset that the list's y uses. With OK at 610 and the line
            // at 120, the height is 610 - 205 = 405 at scale 1, or 395 for ten boxes.
            return okY - (c["line"].y() + 85 * c.u) - (w._isTenTimes ? 10 * c.u : 0);
        },
        .x = alignLeft("line"), .y = alignTop("line", 85) },
};

void BaoXiangInfoWindow::configUI()
{
    VQPopupWindow::configUI();
    setTitle(TITLE);
    // buildResult runs as an argument, so the pieces exist before arrange looks up their names.
    components::layout::arrange(*this, kPlacement, buildResult(lineFor(_data, _isTenTimes), _isTenTimes ? TEN_SKIN_STRETCH : 1));
    callater(std::function<void()>([this] { drawList(); }));
}

void BaoXiangInfoWindow::drawList()
{
    auto result = _data.as<LibaoData>();
    // Without a result or a container there is nothing to fill, and the window keeps its line and
    // OK.
    if (!result || !_content)
        return;
    const double gap = (_isTenTimes ? 45 : 10) * Constants::uiScale();
    for (size_t i = 0; i < result->items.size(); ++i) {
        if (!result->items[i])
            continue;
        auto row = ItemRenderer::create<ItemRenderer>(result->items[i], _poolId);
        row->setY(double(i) * (row->renderHeight() + gap));
        _content->addElement(row);
    }
}

}
