#include "lumo/ui/displays/qiandao/QianDaoListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/data/QianDaoManager.h"
#include "lumo/ui/displays/qiandao/ItemIcon.h"
#include "lumo/ui/displays/qiandao/QianDaoPopWindow.h"
#include "lumo/ui/displays/qiandao/QianDayData.h"

namespace lumo::ui::displays::qiandao {

using lumo::common::Constants;
using runtime::Value;

namespace {

// Gift ids of the table that the icon knows under its own constants.
constexpr int32_t TABLE_GOLD = -1;
constexpr int32_t TABLE_SILVER = 3;

struct StateButton {
    int32_t state;
    const char* prefix; // "btn_" + day + suffix, or the whole name without a day
    const char* suffix;
    double inset;       // from the background's right edge
};
const StateButton STATE_BUTTONS[] = {
    { 0, "btn_", "_day_disable", 25 },
    { 1, "btn_", "_day", 25 },
    { 2, "lingqu", nullptr, 35 },
};

const StateButton* stateButton(int32_t state)
{
    for (const auto& entry : STATE_BUTTONS) {
        if (entry.state == state)
            return &entry;
    }
    return nullptr;
}

}

double QianDaoListRender::height() { return ROW_HEIGHT * Constants::uiScale(); }

std::string QianDaoListRender::buttonOf(int32_t day, int32_t state)
{
    const StateButton* entry = stateButton(state);
    if (!entry)
        return "";
    if (!entry->suffix)
        return entry->prefix;
    return entry->prefix + std::to_string(day + 1) + entry->suffix;
}

std::string QianDaoListRender::getbtnImg() const { return _tdata ? buttonOf(_tdata->day, _tdata->isQianDao) : ""; }

void QianDaoListRender::setData(const Value& value)
{
    auto next = value.as<QianDayData>();
    if (!next || next == _tdata)
        return;
    double u = Constants::uiScale();
    _data = value;
    _tdata = next;
    if (_tdata->atlas)
        _atlas = _tdata->atlas;
    if (_btnImg) {
        _btnImg->removeFromParent(true);
        _btnImg = nullptr;
    }
    removeItemIcon();
    if (!_bg && (_bg = components::layout::image(_atlas, "itemcell_bg"))) {
        _bg->setTouchable(false);
        _bg->setScale(u);
        _bg->setWidth(QianDaoPopWindow::INNER_WIDTH - 16 * u);
        _bg->setX(QianDaoPopWindow::INNER_X);
        addChild(_bg);
    }
    setItems(_tdata->items);
    std::string name = getbtnImg();
    if (!name.empty() && _atlas && _atlas->getTexture(name) && (_btnImg = components::layout::image(_atlas, name, true))) {
        _btnImg->setScale(u);
        double left = _bg ? _bg->x() + _bg->width() : QianDaoPopWindow::INNER_X + QianDaoPopWindow::INNER_WIDTH;
        _btnImg->setX(left - _btnImg->width() - stateButton(_tdata->isQianDao)->inset * u);
        _btnImg->setY(((_bg ? _bg->height() : height()) - _btnImg->height()) / 2);
        addChild(_btnImg);
    }
    flatten();
}

void QianDaoListRender::setItems(const Value& items)
{
    if (!items.isArray())
        return;
    double u = Constants::uiScale();
    double x0 = _bg ? _bg->x() : 0, y0 = _bg ? _bg->y() : 0;
    int32_t i = 0;
    for (const auto& gift : items.asArray()) {
        if (!gift.isObject())
            continue;
        int32_t id = gift["itemid"].toInt32();
        int32_t n = gift["count"].toInt32();
        if (id == TABLE_GOLD)
            id = ItemIcon::TYPE_YUANBAO;
        else if (id == TABLE_SILVER)
            id = ItemIcon::TYPE_YINBI;
        auto icon = runtime::make<ItemIcon>(id, _tdata ? _tdata->poolid : 0, nullptr, Value::null(), 0);
        icon->setX(x0 + (24 + i * 110) * u);
        icon->setY(y0 + 18 * u);
        addChild(icon);
        _items.push_back(icon);
        if (n != 0)
            icon->drawNumbg(n);
        ++i;
    }
}

void QianDaoListRender::removeItemIcon()
{
    for (auto& icon : _items)
        icon->removeFromParent(true);
    _items.clear();
}

void QianDaoListRender::onTouch(engine::events::TouchEvent& event)
{
    if (_btnImg && event.getTouch(_btnImg.get()))
        onLingQu();
}

void QianDaoListRender::onLingQu()
{
    if (!_tdata || _tdata->isQianDao != 1 || sended)
        return;
    sended = true;
    if (auto data = center(); data && data->qiandaoPopData)
        data->qiandaoPopData->requestQianDao(_tdata->day + 1);
}

void QianDaoListRender::dispose()
{
    for (auto* piece : { &_bg, &_btnImg }) {
        if (*piece) {
            (*piece)->removeFromParent(true);
            *piece = nullptr;
        }
    }
    removeItemIcon();
    _tdata = nullptr;
    VQListRender::dispose();
}

}
