#include "lumo/ui/displays/qiyu/ContinuousLandingListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/FudiProcessor.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/RewardTaps.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using runtime::Value;

namespace {

constexpr double DEFAULT_HEIGHT = 194;
constexpr int32_t NOT_REACHED = 0;
constexpr int32_t READY = 1;

}

int32_t ContinuousLandingListRender::iconIdOf(const Value& reward)
{
    std::string type = reward.isObject() && reward["type"].isString() ? reward["type"].asString() : "";
    if (type == "yinBi")
        return -2;
    if (type == "yuanBao")
        return -1;
    return reward.isObject() ? reward["id"].toInt32() : 0;
}

double ContinuousLandingListRender::height() { return _bg ? _bg->height() : DEFAULT_HEIGHT * Constants::uiScale(); }

void ContinuousLandingListRender::setData(const Value& value)
{
    if (value.isNullish() || value.strictEquals(_data))
        return;
    _data = value;
    if (value.isObject()) {
        if (auto atlas = value["atlas"].as<engine::textures::TextureAtlas>())
            _atlas = atlas;
    }
    removeItemIcon();
    createUI();
    setItems(value.isObject() ? value["items"] : Value());
    if (_dayTf)
        _dayTf->setText(std::to_string(value.isObject() ? value["day"].toInt32() : 0));
    updateBtnState(value);
    flatten();
}

void ContinuousLandingListRender::createUI()
{
    if (_uiCreated || !_atlas)
        return;
    _uiCreated = true;
    double u = Constants::uiScale();
    double stageWidth = Constants::StageWidth();
    if ((_bg = components::layout::image(_atlas, "listItemBg"))) {
        _bg->setWidth(stageWidth - 20 * u);
        _bg->setScaleY(u);
        _bg->setX((stageWidth - _bg->width()) / 2);
        addChild(_bg);
    }
    double bgX = _bg ? _bg->x() : 0, bgWidth = _bg ? _bg->width() : stageWidth, bgHeight = height();
    // Six blanks leave room for the day's number.
    _title = components::layout::text(200 * u, 40 * u, "连续登录      天", fonts::FontSize::LITTLE_SMALL(), 0x442E13);
    _title->setHAlign("left");
    _title->setVAlign("center");
    _title->setX(bgX + 30 * u);
    _title->setY(5 * u);
    addChild(_title);
    _dayTf = components::layout::text(100 * u, 40 * u, "", fonts::FontSize::LITTLE_SMALL(), 0xFF0000, true);
    _dayTf->setVAlign("center");
    _dayTf->setX(100 * u);
    _dayTf->setY(_title->y());
    addChild(_dayTf);
    if ((_btn = components::layout::button(_atlas, "get1", "get2"))) {
        if (auto disabled = components::layout::image(_atlas, "get3"))
            _btn->setDisabledSkin(disabled);
        _btn->validate();
        _btn->setX(bgX + bgWidth - 30 * u - _btn->width());
        _btn->setY((bgHeight - _btn->height()) / 2);
        _btn->setVisible(false);
        addChild(_btn);
    }
    if ((_hasGetted = components::layout::image(_atlas, "getted"))) {
        _hasGetted->setScale(u);
        _hasGetted->setX(_btn ? _btn->x() : bgX + bgWidth - 30 * u - _hasGetted->width());
        _hasGetted->setY(_btn ? _btn->y() : 0);
        _hasGetted->setVisible(false);
        addChild(_hasGetted);
    }
}

void ContinuousLandingListRender::setItems(const Value& items)
{
    if (!items.isArray())
        return;
    double u = Constants::uiScale();
    double bgX = _bg ? _bg->x() : 0;
    int32_t poolId = _data["poolId"].toInt32();
    int32_t i = 0;
    for (const auto& reward : items.asArray()) {
        if (!reward.isObject())
            continue;
        auto icon = runtime::make<components::ItemIcon2>(iconIdOf(reward), poolId);
        icon->setScale(icon->scaleX() * 0.8);
        int32_t count = reward["count"].toInt32();
        if (count >= 1)
            icon->drawNumbg(count);
        icon->setTextColor(0x442E13);
        icon->setText(icon->itemName().value_or(""));
        icon->setX(bgX + (120 * i + 30) * u);
        icon->setY((height() - 110 * u) / 2 + 10 * u);
        addChild(icon);
        _items.push_back(icon);
        ++i;
    }
}

void ContinuousLandingListRender::removeItemIcon()
{
    for (auto& icon : _items)
        icon->removeFromParent(true);
    _items.clear();
}

void ContinuousLandingListRender::updateBtnState(const Value& row)
{
    int32_t state = row.isObject() ? row["gainState"].toInt32() : NOT_REACHED;
    bool claimed = state != NOT_REACHED && state != READY;
    if (_btn) {
        _btn->setVisible(!claimed);
        _btn->setIsEnabled(state == READY);
    }
    if (_hasGetted)
        _hasGetted->setVisible(claimed);
}

void ContinuousLandingListRender::onTouch(engine::events::TouchEvent& event)
{
    if (!_data.isObject())
        return;
    if (_btn && _btn->visible() && _btn->isEnabled() && event.getTouch(_btn.get())) {
        std::string id = _data["huoDongId"].isNullish() ? "" : _data["huoDongId"].toString();
        int32_t day = _data["day"].toInt32();
        data::support::send([id, day](net::client::VQClient& client) { client.modFudi()->requestGainForContinuousLogin(id, day); });
        if (auto& center = components::VQToolkitControl::center(); center && center->qiyuData)
            center->qiyuData->loginGains = _data["items"];
        return;
    }
    for (const auto& icon : _items) {
        if (event.getTouch(icon.get())) {
            showReward(icon->itemId(), icon->count());
            return;
        }
    }
}

void ContinuousLandingListRender::dispose()
{
    removeItemIcon();
    if (_bg)
        _bg->removeFromParent(true);
    if (_dayTf)
        _dayTf->removeFromParent(true);
    if (_title)
        _title->removeFromParent(true);
    if (_btn)
        _btn->removeFromParent(true);
    if (_hasGetted)
        _hasGetted->removeFromParent(true);
    _bg = nullptr;
    _dayTf = nullptr;
    _title = nullptr;
    _btn = nullptr;
    _hasGetted = nullptr;
    _atlas = nullptr;
    VQListRender::dispose();
}

}
