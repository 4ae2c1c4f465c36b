/*
 * Stacks the three recruit offers and passes each its part of the recruit state. The constructor
 * asks for that state, initUI makes the cells through the row table, and setData deals the answer
 * out by position. The order of the table, of _cells and of the offers in setData must therefore
 * stay the same.
 */
#include "lumo/ui/displays/store/GetPartnerView.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/data/cashshop/RecruitInfoRes.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/CashShopDataManager.h"
#include "lumo/ui/displays/store/GetPartnerCell.h"

namespace lumo::ui::displays::store {

using namespace components::layout;
using game::dataCenter::ClientDataType;
using View = GetPartnerView;

namespace {

// A view without a parent counts as standing at 0.
double parentY(const Ctx& c)
{
    auto* parent = c.owner<View>().parent();
    return parent ? parent->y() : 0;
}

// The three offers share the board's height below the tab bar in four equal gaps.
double gap(const Ctx& c, double cellHeight) { return (c.B - parentY(c) - 3 * cellHeight) / 4; }

template <int I>
runtime::Ref<engine::display::DisplayObject> makeCell(View& view, const Ctx&)
{
    // Row 0 makes grade 3 and row 2 makes grade 1. The cell is built in its own constructor, so
    // cellY can already read its height.
    auto cell = runtime::make<GetPartnerCell>(3 - I, view.atlas(), view.listWidth());
    view.keep(cell);
    return cell;
}

template <int I>
double cellY(const Ctx& c)
{
    // With a board of 1000, a parent at 100, cells 200 high and c.u at 1, the gap is 75 and the
    // cells stand at 95, 370 and 645. The shift of 20 comes out of the gap below the last cell.
    double height = c.it().height();
    return gap(c, height) + 20 * c.u + I * (gap(c, height) + height);
}


const Row<View> kOffers[] = {
    { .name = "grade3", .kind = Kind::Custom, .x = centred, .y = cellY<0>, .make = makeCell<0> },
    { .name = "grade2", .kind = Kind::Custom, .x = centred, .y = cellY<1>, .make = makeCell<1> },
    { .name = "grade1", .kind = Kind::Custom, .x = centred, .y = cellY<2>, .make = makeCell<2> },
};

}

GetPartnerView::GetPartnerView(runtime::Ref<engine::textures::TextureAtlas> atlas, double listWidth)
    : _atlas(std::move(atlas)), _listWidth(listWidth)
{
    if (auto data = center())
        _handle = data->cashShopData;
    if (_handle)
        _handle->requestRecruitCooldown();
}

void GetPartnerView::initUI()
{
    VQToolkitControl::initUI();
    build(*this, kOffers);
    // The guide goes to the first cell, grade 3, and needs the parent's position as its offset.
    if (!_cells.empty() && parent())
        _cells.front()->showGuide(parent()->x(), parent()->y());
}

void GetPartnerView::setData(const std::string& key, const runtime::Value& data)
{
    auto state = data.as<net::data::cashshop::RecruitInfoRes>();
    if (key != ClientDataType::RECRUIT_INFO || !state)
        return;
    _data = state;
    // Listed from grade 3 down to match _cells. The bound on the cells lets a state come before
    // initUI has made them.
    const runtime::Ref<net::data::cashshop::RecruitInfo>* offers[] = { &state->t3, &state->t2, &state->t1 };
    for (size_t i = 0; i < _cells.size() && i < 3; ++i)
        _cells[i]->setData(key, runtime::Value(*offers[i]));
}

void GetPartnerView::addToCache()
{
    // A cell starts its countdown only in setData, so after this it stands still until the next
    // recruit state arrives.
    for (auto& cell : _cells)
        cell->stopTimer();
}

void GetPartnerView::dispose()
{
    _cells.clear();
    _handle = nullptr;
    _atlas = nullptr;
    VQToolkitControl::dispose();
}

}
