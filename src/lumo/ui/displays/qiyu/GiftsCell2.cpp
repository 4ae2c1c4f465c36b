#include "lumo/ui/displays/qiyu/GiftsCell2.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/CzHuodongProcessor.h"
#include "lumo/net/data/huodong/InvPrizeItem.h"
#include "lumo/net/data/player/SimpleItemData.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/support/Requests.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using net::data::huodong::InvPrizeItem;

GiftsCell2::GiftsCell2(const runtime::Ref<engine::textures::TextureAtlas>& atlas, int32_t giftNum) : _giftNum(giftNum), _atlas(atlas)
{
    creatUI();
}

void GiftsCell2::creatUI()
{
    if (_created)
        return;
    _created = true;
    double u = Constants::uiScale();
    if (auto pack = components::layout::image(_atlas, "itemBg_" + std::to_string(_giftNum + 1), true)) {
        pack->setScale(u);
        pack->setY(-10 * u);
        addChild(pack);
        listenForTaps(*pack);
    }
    addClaimParts(_atlas, 10 * u, 150 * u);
}

int32_t GiftsCell2::stateOf(const InvPrizeItem& item) { return item.tasknum > item.complete ? LOCKED : item.fetched; }

int32_t GiftsCell2::amount() const { return _item ? _item->complete : 0; }

void GiftsCell2::setData(const runtime::Ref<InvPrizeItem>& item)
{
    if (!item || item == _item)
        return;
    _item = item;
    setBtnState(stateOf(*item));
    clearTip();
    int32_t missing = item->tasknum - item->complete;
    if (missing <= 0)
        return;
    double u = Constants::uiScale();
    double buttonY = _btn ? _btn->y() : 150 * u;
    if ((_tipImg = components::layout::image(_atlas, "img_tip"))) {
        _tipImg->setScale(u);
        _tipImg->setX(8 * u);
        _tipImg->setY(buttonY - _tipImg->height() + 3 * u);
        addChild(_tipImg);
    }
    // A count the atlas has no picture for shows the tip alone.
    std::string digits = std::to_string(missing);
    if (_atlas && _atlas->getRegion(digits) && (_numImg = components::layout::image(_atlas, digits))) {
        _numImg->setScale(u);
        _numImg->setX(53 * u);
        _numImg->setY((_tipImg ? _tipImg->y() : buttonY) + 5 * u);
        addChild(_numImg);
    }
}

void GiftsCell2::clearTip()
{
    for (auto* piece : { &_tipImg, &_numImg }) {
        if (*piece) {
            (*piece)->removeFromParent(true);
            *piece = nullptr;
        }
    }
}

void GiftsCell2::claim()
{
    int32_t index = _giftNum;
    data::support::send([index](net::client::VQClient& client) { client.modCZHuoDong()->requestGainInvPrize(index); });
}

runtime::Value GiftsCell2::packItems() const { return _item ? packOf(_item->prizes) : runtime::Value::newArray(); }

void GiftsCell2::dispose()
{
    GiftTier::dispose();
    _created = false;
    _item = nullptr;
    _tipImg = nullptr;
    _numImg = nullptr;
}

}
