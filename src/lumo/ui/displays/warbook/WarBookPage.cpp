/*
 * Shows the handbook as three grids, one per tab, of which one at a time hangs on the page. The
 * tab bar's change handler picks the grid: showGrid takes the others off without disposing them,
 * then builds the chosen one or puts it back. createGrid reads the entries from the war data
 * manager and places a cell for each by hand. setData rebuilds a grid when its history key
 * arrives. Because hidden grids are off the tree, flattening skips them and dispose has to release
 * them itself.
 */
#include "lumo/ui/displays/warbook/WarBookPage.h"

#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/VQTitlePanel.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/WarDataManager.h"
#include "lumo/ui/displays/warbook/WarBookItemRender.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/data/ListCollection.h"

namespace lumo::ui::displays::warbook {

using common::layerScrollController::LayerScrollContainer;
using game::dataCenter::AnyDataKey;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using namespace components::layout::vocabulary;
using runtime::Value;

namespace {

// A grid per kind: its tab label, its history key and the cell type it shows.
struct BookKind {
    // An atlas picture name, passed to the tab bar as icon_name.
    const char* icon;
    AnyDataKey key;
    int32_t cellType;
};
// The order is the kind index used throughout: tab position, _grids, _builds, kGridLayout and the
// argument of getWarBookData. It differs from the cell type numbers, as kind 1 shows TYPE_EQUIP,
// which is 3.
constexpr BookKind kKinds[WarBookPage::KINDS] = {
    { "txt_role", ClientDataType::HISTORY_RES_ROLE, WarBookItemRender::TYPE_ROLE },
    { "txt_equip", ClientDataType::HISTORY_RES_EQUIP, WarBookItemRender::TYPE_EQUIP },
    { "txt_skill", ClientDataType::HISTORY_RES_SKILL, WarBookItemRender::TYPE_SKILL },
};

}

WarBookPage::WarBookPage() : UIWindow(1)
{
    // Released with the page's bag when it goes.
    _poolid = bag().pool(runtime::listener(this, &WarBookPage::poolLoadComplete));
}

const components::layout::Row<WarBookPage> WarBookPage::kLayout[] = {
    { .name = "tabBar", .kind = Kind::Custom, .y = r(130), .bind = to<&WarBookPage::_tabPanel>,
        .make = [](WarBookPage&, const Ctx&) -> DisplayRef { return runtime::make<components::VQTitlePanel>(""); } },
};

DisplayRef WarBookPage::makeGrid(WarBookPage&, const Ctx&)
{
    auto grid = runtime::make<LayerScrollContainer>();
    grid->scrollerProperties()->setProperty("horizontalScrollPolicy", "off");
    return grid;
}

// Rows hold plain function pointers, so the grid's slot is a template argument. An element of
// another class leaves null in the slot and gives false.
template <int32_t K>
bool WarBookPage::bindGrid(WarBookPage& page, const DisplayRef& element)
{
    auto grid = std::dynamic_pointer_cast<LayerScrollContainer>(element);
    page._grids[K] = grid;
    return grid != nullptr;
}

// One table per grid, built when its tab first needs it; the cells flow into it after.
const components::layout::Row<WarBookPage> WarBookPage::kGridLayout[KINDS][1] = {
    { { .name = "roleGrid", .kind = Kind::Custom, .width = 480, .height = fillPage(r(245) + 45), .x = centred, .y = r(245),
        .bind = &WarBookPage::bindGrid<0>, .make = &WarBookPage::makeGrid } },
    { { .name = "equipGrid", .kind = Kind::Custom, .width = 480, .height = fillPage(r(245) + 45), .x = centred, .y = r(245),
        .bind = &WarBookPage::bindGrid<1>, .make = &WarBookPage::makeGrid } },
    { { .name = "skillGrid", .kind = Kind::Custom, .width = 480, .height = fillPage(r(245) + 45), .x = centred, .y = r(245),
        .bind = &WarBookPage::bindGrid<2>, .make = &WarBookPage::makeGrid } },
};

void WarBookPage::initialize()
{
    UIWindow::initialize();
    loadAtlas();
}

void WarBookPage::initUI()
{
    UIWindow::initUI();
    components::layout::build(*this, kLayout, {});
    if (_tabPanel) {
        _tabPanel->setOnChangeFun(runtime::bind(this, [this](engine::events::Event*) { tabBar_changeHandler(); }));
        auto items = Value::newArray();
        for (const auto& kind : kKinds) {
            auto item = Value::newObject();
            item.set("icon_name", kind.icon);
            items.push(item);
        }
        _tabPanel->setDataProvider(runtime::make<toolkit::data::ListCollection>(items));
    }
    createLscRole();
}

std::pair<int32_t, double> WarBookPage::columns(double gridWidth, double cellWidth)
{
    // Written as a negation so that NaN is caught along with zero and negative widths, before the
    // division.
    if (!(cellWidth > 0))
        return { 1, 0 };
    // With a width of 480 and cells of 110, 4 fit and the 40 left over make 5 gaps of 8. A cell
    // wider than the grid still gets one column, with a negative gap.
    int32_t count = std::max(1, static_cast<int32_t>(gridWidth / cellWidth));
    return { count, (gridWidth - count * cellWidth) / (count + 1) };
}

void WarBookPage::createGrid(int32_t kind)
{
    // The slot is emptied before the old grid is disposed, so _grids never points to a disposed
    // grid, even if the build below yields none.
    if (auto old = _grids[kind]) {
        _grids[kind] = nullptr;
        old->removeFromParent(true);
    }
    // The build fills _grids[kind] through bindGrid, which is why the reference is taken
    // afterwards.
    components::layout::build(*this, kGridLayout[kind]);
    auto& grid = _grids[kind];
    if (!grid)
        return;
    const auto& data = center();
    const auto entries = data && data->warData ? data->warData->getWarBookData(kind) : runtime::ValueArray {};
    int32_t count = 1;
    double gap = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto cell = WarBookItemRender::create<WarBookItemRender>(kKinds[kind].cellType, entries[i]["id"].toInt32(), _poolid,
            entries[i]["show"].toInt32());
        // The first cell's width fixes the column count and the gap for the whole grid, so cells
        // of a kind are expected to be equally wide.
        double w = cell->renderWidth();
        if (i == 0)
            std::tie(count, gap) = columns(grid->width(), w);
        int32_t row = static_cast<int32_t>(i) / count;
        int32_t col = static_cast<int32_t>(i) % count;
        // With 4 columns, a gap of 8 and a width of 110, entry 5 falls in row 1, column 1: x is 8
        // * 2 + 110 = 126 and y is 118.
        cell->setX(gap * (col + 1) + col * w);
        // Cells are square: the row pitch is the cell's width.
        cell->setY(row * (gap + w));
        grid->addElement(cell);
    }
    grid->unTouchableAllLayerExcept({ "layerBg" });
    ++_builds[kind];
}

void WarBookPage::showGrid(int32_t kind)
{
    // Taken off without disposal, so a return to the tab costs no rebuild.
    for (int32_t other = 0; other < KINDS; ++other) {
        if (other != kind && _grids[other])
            _grids[other]->removeFromParent(false);
    }
    if (!_grids[kind])
        createGrid(kind);
    else
        addChild(_grids[kind]);
}

void WarBookPage::tabBar_changeHandler()
{
    if (!_tabPanel)
        return;
    int32_t index = _tabPanel->selectIndex();
    if (index >= 0 && index < KINDS)
        showGrid(index);
}

void WarBookPage::setData(const std::string& key, const Value& data)
{
    if (data.isNullish() || !inStage)
        return;
    // The record itself is not read here: its key only selects the grid, and createGrid asks the
    // manager for the entries. A null record, or one that comes while the page is off the stage,
    // changes nothing.
    for (int32_t kind = 0; kind < KINDS; ++kind) {
        if (key == kKinds[kind].key.name) {
            createGrid(kind);
            // A rebuilt grid of a tab not shown waits off the page.
            if (_grids[kind] && _tabPanel && _tabPanel->selectIndex() != kind)
                _grids[kind]->removeFromParent(false);
        }
    }
}

void WarBookPage::poolLoadComplete()
{
    for (const auto& grid : _grids) {
        if (grid && grid->parent() == this)
            grid->flattenAllLayers();
    }
}

// Grids of tabs not shown are off the tree: the page releases those itself.
void WarBookPage::dispose()
{
    for (auto& grid : _grids) {
        if (grid) {
            // The local reference keeps the grid alive through its own removal after the slot is
            // cleared.
            auto held = grid;
            grid = nullptr;
            held->removeFromParent(true);
        }
    }
    UIWindow::dispose();
}

}
