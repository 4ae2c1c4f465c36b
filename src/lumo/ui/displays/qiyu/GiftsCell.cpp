#include "lumo/ui/displays/qiyu/GiftsCell.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/ConsumeHuodongItem.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using net::data::huodong::ConsumeHuodongItem;

GiftsCell::GiftsCell(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t spent) : _amount(spent) { creatUI(atlas); }

void GiftsCell::creatUI(const runtime::Ref<engine::textures::TextureAtlas>& atlas)
{
    if (_created)
        return;
    _created = true;
    double u = Constants::uiScale();
    if (auto bg = components::layout::image(atlas, "itemBg")) {
        bg->setScale(u);
        addChild(bg);
    }
    // One pack picture for every tier.
    if (auto pack = components::layout::image(atlas, "itemIcon", true)) {
        pack->setScale(u);
        addChild(pack);
        listenForTaps(*pack);
    }
    addClaimParts(atlas, -2 * u, 110 * u);
    double goldY = _gettedImg ? _gettedImg->y() + _gettedImg->height() : 110 * u;
    auto gold = components::layout::image(GameUI::atlas_icon, "icon_gold");
    if (gold) {
        gold->setScale(u);
        gold->setX(-10 * u);
        gold->setY(goldY);
        addChild(gold);
    }
    _consumeAmountTf = components::layout::text(std::trunc(150 * u), std::trunc(40 * u), "", fonts::FontSize::NORMAL(), 0xFFFFFF);
    _consumeAmountTf->setHAlign("left");
    _consumeAmountTf->setVAlign("top");
    _consumeAmountTf->setX(gold ? gold->x() + gold->width() : -10 * u);
    _consumeAmountTf->setY(gold ? gold->y() + (gold->height() - _consumeAmountTf->height()) / 2 + 10 * u : goldY);
    addChild(_consumeAmountTf);
}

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
    int32_t threshold = _item->amount;
    data::support::send([threshold](net::client::VQClient& client) { client.modCZHuoDong()->requestGainConsumeAmountPrize(threshold); });
}

runtime::Value GiftsCell::packItems() const { return _item ? packOf(_item->prizes) : runtime::Value::newArray(); }

void GiftsCell::dispose()
{
    GiftTier::dispose();
    _created = false;
    _amount = 0;
    _item = nullptr;
    _consumeAmountTf = nullptr;
}

}
