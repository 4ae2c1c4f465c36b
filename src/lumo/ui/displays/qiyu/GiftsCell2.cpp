/*
 * Builds one invitation tier, whose picture is chosen by the tier's index and whose button follows
 * the progress in its InvPrizeItem. The constructor makes the pack and the claim parts once;
 * setData keeps the item, sets the button state and rebuilds the tip that shows how many are still
 * missing. The tip's rows read _item through missing(), so the item must be stored before they are
 * built.
 */
#include "lumo/ui/displays/qiyu/GiftsCell2.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"

namespace lumo::ui::displays::qiyu {

using net::data::huodong::InvPrizeItem;
using namespace components::layout::vocabulary;

// The picture's number is one above _giftNum: tier 0 shows itemBg_1.
const components::layout::Row<GiftsCell2> GiftsCell2::kPack[] = {
    { .name = "pack", .regionOf = [](const Ctx& c) { return "itemBg_" + std::to_string(c.owner<GiftsCell2>()._giftNum + 1); }, .y = -10,
        .touchable = true, .touch = &GiftsCell2::touchEventHandle },
};

// The tip over the claim button; a count the atlas has no picture for shows the tip alone.
const components::layout::Row<GiftsCell2> GiftsCell2::kTip[] = {
    { .name = "tip", .region = "img_tip", .x = 8,
        .y = [](const Ctx& c) { return c.owner<GiftsCell2>().buttonY(c) - c.it().height() + 3 * c.u; }, .bind = to<&GiftsCell2::_tipImg> },
    { .name = "count", .regionOf = [](const Ctx& c) { return std::to_string(c.owner<GiftsCell2>().missing()); }, .x = 53,
        .y = [](const Ctx& c) { return (c.has("tip") ? c["tip"].y() : c.owner<GiftsCell2>().buttonY(c)) + 5 * c.u; },
        .when = [](const Ctx& c) {
            const auto& atlas = c.owner<GiftsCell2>()._atlas;
            return atlas && atlas->getRegion(std::to_string(c.owner<GiftsCell2>().missing()));
        },
        .bind = to<&GiftsCell2::_numImg> },
};

GiftsCell2::GiftsCell2(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t giftNum) : _giftNum(giftNum), _atlas(atlas)
{
    components::layout::build(*this, kPack, { .atlas = _atlas });
    addClaimParts(_atlas, 10, 150);
}

// The fallback repeats the 150 given to addClaimParts, so the tip keeps its height even without a
// button.
double GiftsCell2::buttonY(const Ctx& c) const { return _btn ? _btn->y() : 150 * c.u; }

// With a tasknum of 5 and 3 complete, 2 are missing. Past the target the result is negative, and
// setData's test for more than 0 then leaves the tip out.
int32_t GiftsCell2::missing() const { return _item ? _item->tasknum - _item->complete : 0; }

int32_t GiftsCell2::stateOf(const InvPrizeItem& item) { return item.tasknum > item.complete ? LOCKED : item.fetched; }

int32_t GiftsCell2::amount() const { return _item ? _item->complete : 0; }

void GiftsCell2::setData(const runtime::Ref<InvPrizeItem>& item)
{
    if (!item || item == _item)
        return;
    _item = item;
    setBtnState(stateOf(*item));
    // The former tier's tip goes first, since a tier that has reached its target builds none to
    // take its place.
    clearTip();
    if (missing() > 0)
        components::layout::build(*this, kTip, { .atlas = _atlas });
}

void GiftsCell2::clearTip()
{
    components::layout::drop(_tipImg);
    components::layout::drop(_numImg);
}

void GiftsCell2::claim()
{
    // The request names the tier by its index as it stands, without the one added for the picture.
    int32_t index = _giftNum;
    data::support::send([index](net::client::VQClient& client) { client.modCZHuoDong()->requestGainInvPrize(index); });
}

runtime::Value GiftsCell2::packItems() const { return _item ? packOf(_item->prizes) : runtime::Value::newArray(); }

}
