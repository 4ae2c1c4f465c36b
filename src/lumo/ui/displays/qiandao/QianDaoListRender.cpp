/*
 * Draws one day of the login gifts from a QianDayData and claims it on a tap. setData drops the
 * old button and icons, builds the background once, adds an icon per gift and then the state
 * button, and flattens the result. The layout rows take no arguments and read the renderer's own
 * fields while they are built, so _tdata, _atlas and _giftId must be set before each build. A tap
 * on the button goes through onTouch to onLingQu, which passes the request to the shared data
 * object.
 */
#include "lumo/ui/displays/qiandao/QianDaoListRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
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
// A positive id, unlike gold's: a gift numbered 3 in the table is drawn as silver, never as an
// item.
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

// Null for a state outside the table. buttonOf turns that into an empty name, which the `when`
// rule of kButton rejects.
const StateButton* stateButton(int32_t state)
{
    for (const auto& entry : STATE_BUTTONS) {
        if (entry.state == state)
            return &entry;
    }
    return nullptr;
}

}

using namespace components::layout::vocabulary;

namespace {

QianDaoListRender& row(const Ctx& c) { return c.owner<QianDaoListRender>(); }

}

const components::layout::Row<QianDaoListRender> QianDaoListRender::kBackground[] = {
    { .name = "bg", .region = "itemcell_bg", .width = [](const Ctx& c) { return QianDaoPopWindow::INNER_WIDTH - 16 * c.u; },
        .x = [](const Ctx&) { return QianDaoPopWindow::INNER_X; }, .bind = to<&QianDaoListRender::_bg> },
};

// The day's state button, at the background's right end and centred on it.
const components::layout::Row<QianDaoListRender> QianDaoListRender::kButton[] = {
    { .name = "state", .regionOf = [](const Ctx& c) { return row(c).getbtnImg(); },
        .x = [](const Ctx& c) {
            auto& self = row(c);
            // Holds the background's right edge, despite its name. With a background at 10, 500
            // wide, an 80 wide button and state 1 at unit 1, x is 510 - 80 - 25 = 405.
            const double left = self._bg ? self._bg->x() + self._bg->width() : QianDaoPopWindow::INNER_X + QianDaoPopWindow::INNER_WIDTH;
            return left - c.it().width() - stateButton(self._tdata->isQianDao)->inset * c.u;
        },
        .y = [](const Ctx& c) { return ((row(c)._bg ? row(c)._bg->height() : row(c).height()) - c.it().height()) / 2; },
        .when = [](const Ctx& c) {
            const std::string name = row(c).getbtnImg();
            return !name.empty() && row(c)._atlas && row(c)._atlas->getRegion(name);
        },
        .touchable = true, .bind = to<&QianDaoListRender::_btnImg> },
};

// One gift of the day, 110 units after the one before.
const components::layout::Row<QianDaoListRender> QianDaoListRender::kItem[] = {
    { .name = "item", .kind = Kind::Custom,
        .x = [](const Ctx& c) { return (row(c)._bg ? row(c)._bg->x() : 0) + (24 + row(c)._items.size() * 110) * c.u; },
        .y = [](const Ctx& c) { return (row(c)._bg ? row(c)._bg->y() : 0) + 18 * c.u; },
        .bind = [](QianDaoListRender& self, const DisplayRef& made) {
            // Each icon bound here lengthens _items, which the x rule counts, so the next gift
            // lands 110 units further right.
            auto icon = std::dynamic_pointer_cast<ItemIcon>(made);
            if (icon)
                self._items.emplace_back(icon);
            return bool(icon);
        },
        .make = [](QianDaoListRender& self, const Ctx&) -> DisplayRef {
            // The pool is the day's, not the gift's own. The count stays 0 because setItems draws
            // the badge afterwards.
            return runtime::make<ItemIcon>(self._giftId, self._tdata ? self._tdata->poolid : 0, nullptr, Value::null(), 0);
        } },
};

double QianDaoListRender::height() { return ROW_HEIGHT * Constants::uiScale(); }

// Day 0 in state 1 gives "btn_1_day"; state 2 gives "lingqu" whatever the day.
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
    // Compared by identity: the same object handed in again is not redrawn, even if its fields
    // have changed. A value that holds no QianDayData leaves the row as it is.
    auto next = value.as<QianDayData>();
    if (!next || next == _tdata)
        return;
    _data = value;
    _tdata = next;
    if (_tdata->atlas)
        _atlas = _tdata->atlas;
    // The old icons must go before setItems runs, since the x of a new icon depends on how many
    // are in _items.
    components::layout::drop(_btnImg);
    removeItemIcon();
    // Kept across later data. Without an atlas it is tried again at the next setData, and the
    // other rows fall back to positions that need no background.
    if (!_bg && _atlas)
        components::layout::build(*this, kBackground, { .atlas = _atlas });
    setItems(_tdata->items);
    components::layout::build(*this, kButton, { .atlas = _atlas });
    flatten();
}

void QianDaoListRender::setItems(const Value& items)
{
    if (!items.isArray())
        return;
    // Entries that are not objects are skipped and leave no gap, as only bound icons take a place.
    for (const auto& gift : items.asArray()) {
        if (!gift.isObject())
            continue;
        int32_t id = gift["itemid"].toInt32();
        int32_t n = gift["count"].toInt32();
        if (id == TABLE_GOLD)
            id = ItemIcon::TYPE_YUANBAO;
        else if (id == TABLE_SILVER)
            id = ItemIcon::TYPE_YINBI;
        // Hands the id to the `make` rule of kItem, so it has to be set before the build.
        _giftId = id;
        components::layout::build(*this, kItem);
        if (n != 0 && !_items.empty() && _items.back())
            _items.back()->drawNumbg(n);
    }
}

void QianDaoListRender::removeItemIcon()
{
    for (auto& icon : _items)
        components::layout::drop(icon);
    _items.clear();
}

void QianDaoListRender::onTouch(engine::events::TouchEvent& event)
{
    if (_btnImg && event.getTouch(_btnImg.get()))
        onLingQu();
}

void QianDaoListRender::onLingQu()
{
    // Only state 1 claims. The flag goes up before the request, so a second tap while the answer
    // is pending sends nothing; setData does not lower it.
    if (!_tdata || _tdata->isQianDao != 1 || sended)
        return;
    sended = true;
    if (auto data = center(); data && data->qiandaoPopData)
        data->qiandaoPopData->requestQianDao(_tdata->day + 1);
}

void QianDaoListRender::dispose()
{
    // With _tdata gone, a tap that still arrives ends at the first test of onLingQu.
    _tdata = nullptr;
    VQListRender::dispose();
}

}
