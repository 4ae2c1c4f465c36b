#include "lumo/ui/displays/reward/RewardElementRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Listener.h"

namespace lumo::ui::displays::reward {

using lumo::common::Constants;
using net::data::huodong::lt::LTHuodongItem;
using net::data::huodong::lt::LTHuodongPrizes;
using runtime::Value;

namespace {

// The skins of a line's button by its type: up, down, disabled, and the taken look.
struct ButtonLook {
    const char* type;
    const char* up;
    const char* down;
    const char* disabled;
    const char* taken;
};

constexpr ButtonLook kLooks[] = {
    { "prize", "btn_get_click", "btn_get_clicked", "btn_get_disable", "btn_has_get" },
    { "exchange", "btn_duihuan_click", "btn_duihuan_clicked", "btn_duihuan_disable", "btn_has_duihuan" },
};

const ButtonLook* lookOf(const std::string& type)
{
    for (const auto& look : kLooks)
        if (type == look.type)
            return &look;
    return nullptr;
}

runtime::Ref<LTHuodongPrizes> lineOf(const Value& data)
{
    if (auto line = data.as<LTHuodongPrizes>())
        return line;
    auto line = net::data::makeRecord<LTHuodongPrizes>();
    if (data.isObject())
        line->fromObject(data);
    return line;
}

// An item as a plain entry, the shape the gains window and the prize details read.
Value entryOf(const LTHuodongItem& item)
{
    auto entry = Value::newObject();
    entry.set("itemId", item.itemId);
    entry.set("num", item.num);
    entry.set("extra", item.extra);
    return entry;
}

Value entries(const net::data::RecordList<LTHuodongItem>& items)
{
    auto list = Value::newArray();
    for (const auto& item : items)
        if (item)
            list.push(entryOf(*item));
    return list;
}

double after(components::ItemIcon2& icon, double gap) { return icon.x() + icon.width() + gap; }

}

RewardElementRender::RewardElementRender(Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas, int32_t poolid)
    : VQLayerElementRender(std::move(data)), _poolid(poolid)
{
    atlas = std::move(rowAtlas);
}

const std::vector<std::string>& RewardElementRender::getLayerNames()
{
    static const std::vector<std::string> names { LAYER_BG, LAYER_ATLAS, LAYER_BTN };
    return names;
}

runtime::Ref<engine::text::TextField> RewardElementRender::field(const std::string& text, double width, double height,
    uint32_t colour, const char* layer)
{
    auto made = components::layout::text(width, height, text, fonts::FontSize::LITTLE_SMALL(), colour);
    made->setHAlign("left");
    addChildToLayer(made, layer);
    return made;
}

void RewardElementRender::initUI()
{
    _line = lineOf(_data);
    _index = _line->index;
    if (!atlas)
        return;
    if (_index == -1)
        buildHeader();
    else
        buildLine();
}

void RewardElementRender::buildHeader()
{
    const double u = Constants::uiScale();
    const double stage = Constants::StageWidth();
    _bg = components::layout::image(atlas, "reward_intro_bg");
    if (!_bg)
        return;
    _bg->setScale(u);
    _bg->setWidth(stage - 50 * u);
    _bg->setX((stage - _bg->width()) / 2);
    addChildToLayer(_bg, LAYER_BG);
    _renderWidth = _bg->width();
    _renderHeight = _bg->height();
    _introLeftTime = components::layout::image(atlas, "txt_lefttime");
    _introContentBG = components::layout::image(atlas, "txt_intro");
    if (!_introLeftTime || !_introContentBG)
        return;
    _introLeftTime->setScale(u);
    _introLeftTime->setX(_bg->x() + 10 * u);
    _introLeftTime->setY(50 * u);
    addChildToLayer(_introLeftTime, LAYER_ATLAS);
    _leftTime = field(EventCountdown::START, 300 * u, 30 * u, 0xFFFFFF, LAYER_BTN);
    _leftTime->setX(_introLeftTime->x() + _introLeftTime->width() + 5 * u);
    _leftTime->setY(_introLeftTime->y());
    _introContentBG->setScale(u);
    _introContentBG->setX(_introLeftTime->x());
    _introContentBG->setY(_introLeftTime->y() + _introLeftTime->height());
    addChildToLayer(_introContentBG, LAYER_ATLAS);
    _introContent = field(_line->desc.value_or("") + " ", _renderWidth - _introContentBG->width() - 50 * u, 200 * u, 0xFFFFFF,
        LAYER_ATLAS);
    _introContent->setVAlign("top");
    _introContent->setX(_introContentBG->x() + _introContentBG->width());
    _introContent->setY(_introContentBG->y() + 5 * u);
    double remain = _data.isObject() ? _data["remainTime"].toNumber() : std::numeric_limits<double>::quiet_NaN();
    if (_countdown.start(remain))
        lumo::common::TimerManager::getInstance().add(runtime::listener(this, &RewardElementRender::updateTime), false, 10);
    else
        _leftTime->setText(EventCountdown::EXPIRED);
}

void RewardElementRender::buildLine()
{
    const double u = Constants::uiScale();
    const double stage = Constants::StageWidth();
    _bg = components::layout::image(atlas, "reward_content_bg");
    if (!_bg)
        return;
    _bg->setScale(u);
    _bg->setWidth(stage - 10 * u);
    _bg->setX(5 * u);
    addChildToLayer(_bg, LAYER_BG);
    _renderWidth = _bg->width();
    _renderHeight = _bg->height();
    _intro = field(_line->desc.value_or("") + " ", stage - 30 * u, 30 * u, 0x000000, LAYER_ATLAS);
    _intro->setX(30 * u);
    _intro->setY(25 * u);

    const std::string type = _line->prizeType.value_or("");
    const ButtonLook* look = lookOf(type);
    _getBtn = runtime::make<components::VQButton>();
    if (look) {
        _getBtn->setDefaultSkin(components::layout::image(atlas, look->up));
        _getBtn->setDownSkin(components::layout::image(atlas, look->down));
        _getBtn->setDisabledSkin(components::layout::image(atlas, look->disabled));
        if (_line->state == 0) {
            _getBtn->setIsEnabled(false);
        } else if (_line->state == 2) {
            _getBtn->setDisabledSkin(components::layout::image(atlas, look->taken));
            _getBtn->setDefaultIcon(components::layout::image(atlas, look->taken));
            _getBtn->setIsEnabled(false);
        }
    }
    _getBtn->validate();
    _getBtn->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RewardElementRender::qeTouchEventHandle));
    addChildToLayer(_getBtn, LAYER_BTN);
    _getBtn->setX(_bg->x() + _bg->width() - _getBtn->width() - 40 * u);
    _getBtn->setY(_bg->y() + (_bg->height() - _getBtn->height()) / 2 + 30 * u);

    if (_line->canGainNum > 1) {
        _canGainCount = field((type == "prize" ? "可领" : "可兑换") + std::to_string(_line->canGainNum) + "次", 120 * u, 50 * u,
            0x000000, LAYER_BTN);
        _canGainCount->setX(_getBtn->x());
        _canGainCount->setY(_getBtn->y() - _canGainCount->height());
    }
    _prizeArr = entries(_line->prize);
    if (type == "exchange")
        _costArr = entries(_line->cost);
    layoutIcons();
}

runtime::Ref<components::ItemIcon2> RewardElementRender::addIcon(const Value& entry, double x, double y)
{
    auto icon = runtime::make<components::ItemIcon2>(entry["itemId"].toInt32(), _poolid);
    icon->setTextColor(0x7F4C0B);
    if (entry["num"].toNumber() >= 0)
        icon->drawNumbg(entry["num"].toInt32());
    icon->setX(x);
    icon->setY(y);
    addChildToLayer(icon, LAYER_ATLAS);
    icon->addEventListener(engine::events::TouchEvent::TOUCH, runtime::listener(this, &RewardElementRender::qeTouchEventHandle));
    _icons.push_back(icon);
    _iconEntries.push_back(entry);
    return icon;
}

void RewardElementRender::addSign(const char* region, components::ItemIcon2& left, components::ItemIcon2& right)
{
    auto sign = components::layout::image(atlas, region);
    if (!sign)
        return;
    const double u = Constants::uiScale();
    sign->setScale(u);
    sign->setX(left.x() + left.width() + (right.x() - left.x() - left.width() - sign->width()) / 2);
    sign->setY(right.y() + (right.height() - sign->height()) / 2 + 5 * u);
    addChildToLayer(sign, LAYER_ATLAS);
    _signs.push_back(sign);
}

// The layouts the lines have: one to three prizes; an exchange of one cost for one prize,
// of two costs for one prize, or of one cost for two prizes. Any other line shows no icons.
void RewardElementRender::layoutIcons()
{
    const double u = Constants::uiScale();
    const double x0 = _intro->x();
    const double y = _intro->y() + _intro->height() + 5 * u;
    const std::string type = _line->prizeType.value_or("");
    const size_t prizes = _prizeArr.length(), costs = _costArr.length();
    auto at = [&](const Value& list, size_t i) { return list[i]; };
    if (type == "prize") {
        if (prizes == 1) {
            auto p0 = addIcon(at(_prizeArr, 0), 0, y);
            p0->setX(x0 + p0->width() + 50 * u);
        } else if (prizes == 2) {
            auto p0 = addIcon(at(_prizeArr, 0), x0 + 50 * u, y);
            auto p1 = addIcon(at(_prizeArr, 1), 0, y);
            p1->setX(x0 + p1->width() + 150 * u);
            addSign("icon_add", *p0, *p1);
        } else if (prizes == 3) {
            auto p0 = addIcon(at(_prizeArr, 0), x0, y);
            auto p1 = addIcon(at(_prizeArr, 1), after(*p0, 60 * u), y);
            addSign("icon_add", *p0, *p1);
            auto p2 = addIcon(at(_prizeArr, 2), after(*p1, 60 * u), y);
            addSign("icon_add", *p1, *p2);
        }
        return;
    }
    if (type != "exchange")
        return;
    if (costs == 1 && prizes == 1) {
        auto c0 = addIcon(at(_costArr, 0), x0 + 50 * u, y);
        auto p0 = addIcon(at(_prizeArr, 0), 0, y);
        p0->setX(x0 + p0->width() + 150 * u);
        addSign("icon_equals", *c0, *p0);
    } else if (costs >= 2 && prizes == 1) {
        auto c0 = addIcon(at(_costArr, 0), x0, y);
        auto c1 = addIcon(at(_costArr, 1), after(*c0, 60 * u), y);
        addSign("icon_add", *c0, *c1);
        auto p0 = addIcon(at(_prizeArr, 0), after(*c1, 60 * u), y);
        addSign("icon_equals", *c1, *p0);
    } else if (costs == 1 && prizes >= 2) {
        auto c0 = addIcon(at(_costArr, 0), x0, y);
        auto p0 = addIcon(at(_prizeArr, 0), after(*c0, 60 * u), y);
        addSign("icon_equals", *c0, *p0);
        auto p1 = addIcon(at(_prizeArr, 1), after(*p0, 60 * u), y);
        addSign("icon_add", *p0, *p1);
    }
}

void RewardElementRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    if (_getBtn && target == _getBtn.get()) {
        event.stopPropagation();
        if (_getBtn->isEnabled())
            onButton();
        return;
    }
    for (size_t i = 0; i < _icons.size(); ++i) {
        if (target != _icons[i].get())
            continue;
        PrizeItemDetails::Variant variant;
        auto description = Value::newObject();
        description.set("extra", _iconEntries[i]["extra"]);
        variant.giftPack = description;
        variant.poolId = _poolid;
        variant.atlas = atlas;
        variant.closing = runtime::bind(this, [this] {
            if (auto list = layerScrollContainer())
                list->stopScrolling();
        });
        PrizeItemDetails::show(_icons[i]->itemId(), _icons[i]->count(), variant);
        return;
    }
}

void RewardElementRender::onButton()
{
    if (_line && _line->prizeType.value_or("") == "exchange") {
        if (auto hub = components::VQToolkitControl::hub())
            hub->addPopNoticeWindow("提示", "您是否确定进行兑换？", runtime::bind(this, &RewardElementRender::claim), 0);
    } else {
        claim();
    }
}

void RewardElementRender::claim()
{
    common::Loading::showLoading(10, "");
    if (auto data = components::VQToolkitControl::center(); data && data->rewardData) {
        data->rewardData->prizeArr = _prizeArr;
        if (auto list = layerScrollContainer())
            data->rewardData->scrollPos = list->verticalScrollPosition();
        data->rewardData->elementIndex = _index;
    }
    int32_t id = _id, index = _index;
    data::support::send([id, index](net::client::VQClient& client) { client.modLTHuodong()->requestLTGain(id, index); });
}

void RewardElementRender::updateTime()
{
    _countdown.step();
    EventCountdown::writeBack(_data, _countdown.totalTime() * 1000);
    if (_leftTime)
        _leftTime->setText(_countdown.text());
    if (_countdown.expired())
        stopTimer();
}

void RewardElementRender::stopTimer()
{
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &RewardElementRender::updateTime));
}

void RewardElementRender::dispose()
{
    stopTimer();
    VQLayerElementRender::dispose();
}

}
