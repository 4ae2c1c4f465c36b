/*
 * Builds one spending tier and turns its claim into a request. The constructor lays out the pack
 * picture, then GiftTier's claim parts, then the gold threshold line, which takes its place from
 * the claimed mark. setData compares the tier's amount with the spending held in _amount and hands
 * the resulting state to setBtnState. That comparison runs only when a new tier is given, so
 * setAmount has to come before setData to count for it.
 */
#include "lumo/ui/displays/qiyu/GiftsCell.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using net::data::huodong::ConsumeHuodongItem;
using namespace components::layout::vocabulary;

namespace {

// Below the claimed mark, which stands where the claim button does.
double goldY(const Ctx& c)
{
    const auto& mark = c.owner<GiftsCell>().gettedImg();
    // Without the mark the line falls back to 110, the same height that creatUI passes to
    // addClaimParts.
    return mark ? mark->y() + mark->height() : 110 * c.u;
}

}

// One pack picture for every tier.
const components::layout::Row<GiftsCell> GiftsCell::kPack[] = {
    { .name = "bg", .region = "itemBg" },
    { .name = "pack", .region = "itemIcon", .touchable = true, .touch = &GiftsCell::touchEventHandle },
};

const components::layout::Row<GiftsCell> GiftsCell::kThreshold[] = {
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = -10, .y = goldY },
    { .name = "threshold", .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
        .width = 150, .height = 40, .x = [](const Ctx& c) { return c.has("gold") ? c["gold"].x() + c["gold"].width() : -10 * c.u; },
        .y = [](const Ctx& c) { return c.has("gold") ? c["gold"].y() + (c["gold"].height() - c.it().height()) / 2 + 10 * c.u : goldY(c); },
        .touchable = true, .bind = to<&GiftsCell::_consumeAmountTf> },
};

GiftsCell::GiftsCell(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t spent) : _amount(spent) { creatUI(atlas); }

void GiftsCell::creatUI(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    components::layout::build(*this, kPack, { .atlas = atlas });
    addClaimParts(atlas, -2, 110);
    // Comes after addClaimParts, because goldY asks for the claimed mark while these rows are
    // being built.
    components::layout::build(*this, kThreshold);
}

// Reaching the threshold exactly is enough: for an amount of 500, a spending of 499 gives LOCKED
// and 500 gives item.fetched.
int32_t GiftsCell::stateOf(const ConsumeHuodongItem& item, int32_t spent) { return spent >= item.amount ? item.fetched : LOCKED; }

int32_t GiftsCell::amount() const { return _item ? _item->amount : 0; }

void GiftsCell::setData(const runtime::Ref<ConsumeHuodongItem>& item)
{
    if (!item || item == _item)
        return;
    _item = item;
    setBtnState(stateOf(*item, _amount));
    if (_consumeAmountTf)
        _consumeAmountTf->setText(std::to_string(item->amount));
}

void GiftsCell::claim()
{
    if (!_item)
        return;
    // Copied out so that the lambda holds a plain number and neither the cell nor its item.
    int32_t threshold = _item->amount;
    data::support::send([threshold](net::client::VQClient& client) { client.modCZHuoDong()->requestGainConsumeAmountPrize(threshold); });
}

runtime::Value GiftsCell::packItems() const { return _item ? packOf(_item->prizes) : runtime::Value::newArray(); }

}
