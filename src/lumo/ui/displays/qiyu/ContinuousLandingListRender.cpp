/*
 * Shows one day of the login activity as a list row and takes the touches on it. setData drives
 * everything: it stores the value, builds the fixed parts once an atlas is known, replaces the
 * reward icons, sets the claim state and flattens the row. The reward icons are built one by one
 * from a second table that is placed against the first, so the result of the first build is kept
 * in _frame. onTouch sends the claim or opens the touched reward.
 */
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
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/QiYuDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/qiyu/RewardTaps.h"
#include "lumo/ui/fonts/FontSize.h"

namespace lumo::ui::displays::qiyu {

using lumo::common::Constants;
using runtime::Value;
using namespace components::layout::vocabulary;

namespace {

// In design units; height() scales it while there is no background to measure.
constexpr double DEFAULT_HEIGHT = 194;
constexpr int32_t NOT_REACHED = 0;
constexpr int32_t READY = 1;

// The rewards of a day that are records; anything else in the list is passed over.
Value rewardsOf(const Value& day)
{
    // Gives an array in every case, empty if the day has no list. Positions count only the records
    // kept: for a record, a number and a record, index 1 is the third entry of the source.
    Value rewards = Value::newArray();
    const Value items = day.isObject() ? day["items"] : Value();
    if (items.isArray()) {
        for (const auto& reward : items.asArray()) {
            if (reward.isObject())
                rewards.push(reward);
        }
    }
    return rewards;
}

}

// The button and the claimed mark share one place and both start hidden; updateBtnState then shows
// one of them.
const components::layout::Row<ContinuousLandingListRender> ContinuousLandingListRender::kLayout[] = {
    { .name = "bg", .region = "listItemBg", .scaleY = 1, .width = fillWidth(20),
        .x = centred, .bind = to<&ContinuousLandingListRender::_bg> },
    // Six blanks leave room for the day's number.
    { .name = "title", .kind = Kind::Text, .text = "连续登录      天", .size = fonts::FontSize::LITTLE_SMALL, .color = 0x442E13,
        .hAlign = "left", .vAlign = "center", .width = 200, .height = 40, .x = alignLeft("bg", 30),
        .y = 5, .touchable = true },
    { .name = "day", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFF0000, .bold = true, .vAlign = "center",
        .width = 100, .height = 40, .x = 100, .y = alignTop("title"), .touchable = true,
        .bind = to<&ContinuousLandingListRender::_dayTf> },
    // The list's touch handler takes the claim.
    { .name = "claim", .kind = Kind::Button, .region = "get1", .down = "get2", .disabled = "get3",
        .x = alignRightGapFirst("bg", -30),
        .y = centredIn(components::layout::owner), .hidden = true,
        .bind = to<&ContinuousLandingListRender::_btn>, .noTap = true },
    { .name = "claimed", .region = "getted", .x = alignLeft("claim"), .y = alignTop("claim"),
        .hidden = true, .bind = to<&ContinuousLandingListRender::_hasGetted> },
};

int32_t ContinuousLandingListRender::iconIdOf(const Value& reward)
{
    // The type wins over the id: a "yinBi" reward with id 7 still gives -2. A value that is no
    // object has an empty type and ends as 0.
    std::string type = reward.isObject() && reward["type"].isString() ? reward["type"].asString() : "";
    if (type == "yinBi")
        return -2;
    if (type == "yuanBao")
        return -1;
    return reward.isObject() ? reward["id"].toInt32() : 0;
}

// Also used to place the rewards: a height of 194 at scale 1 puts them at (194 - 110) / 2 + 10 =
// 52.
double ContinuousLandingListRender::height() { return _bg ? _bg->height() : DEFAULT_HEIGHT * Constants::uiScale(); }

void ContinuousLandingListRender::setData(const Value& value)
{
    // A value equal to the one shown is skipped, so to repaint a row it must be handed a different
    // value.
    if (value.isNullish() || value.strictEquals(_data))
        return;
    _data = value;
    if (value.isObject()) {
        // The atlas travels with the row's data; a value without one keeps the atlas from before.
        if (auto atlas = value["atlas"].as<engine::textures::TextureAtlas>())
            _atlas = atlas;
    }
    // The old icons go first because setItems appends to _items. createUI must follow before
    // setItems, which needs the frame it makes.
    removeItemIcon();
    createUI();
    setItems();
    if (_dayTf)
        _dayTf->setText(std::to_string(value.isObject() ? value["day"].toInt32() : 0));
    updateBtnState(value);
    // Comes last, once the icons, the day and the button have their new state.
    flatten();
}

void ContinuousLandingListRender::createUI()
{
    // Without an atlas the row is not marked as built, so a later value that brings one can still
    // build it. Once built, the parts are reused for each new value.
    if (_uiCreated || !_atlas)
        return;
    _uiCreated = true;
    _frame = components::layout::build(*this, kLayout, { .atlas = _atlas });
}

// The day's rewards in a row from the background's left, at four fifths of their size.
const components::layout::Row<ContinuousLandingListRender> ContinuousLandingListRender::kReward[] = {
    { .name = "reward", .kind = Kind::Custom, .scale = [](const Ctx& c) { return c.it().scaleX() * 0.8; },
        .x = column("bg", 30, 120),
        .y = [](const Ctx& c) { return (c.owner<ContinuousLandingListRender>().height() - 110 * c.u) / 2 + 10 * c.u; },
        .bind = [](ContinuousLandingListRender& row, const DisplayRef& made) {
            // Keeps the icon for touches and for removal; a made object of another type is not
            // kept and is reported as false.
            auto icon = std::dynamic_pointer_cast<components::ItemIcon2>(made);
            if (icon)
                row._items.push_back(icon);
            return icon != nullptr;
        },
        .make = [](ContinuousLandingListRender& row, const Ctx& c) -> DisplayRef {
            // The index is valid because setItems counts with the same filter over the same _data.
            const Value reward = rewardsOf(row._data)[size_t(c.index)];
            auto icon = runtime::make<components::ItemIcon2>(iconIdOf(reward), row._data["poolId"].toInt32());
            int32_t count = reward["count"].toInt32();
            // A count of zero or less draws no number.
            if (count >= 1)
                icon->drawNumbg(count);
            icon->setTextColor(0x442E13);
            icon->setText(icon->itemName().value_or(""));
            return icon;
        } },
};

void ContinuousLandingListRender::setItems()
{
    // No frame means no atlas has come yet, and the rewards have no background to stand against.
    if (!_frame)
        return;
    const size_t count = rewardsOf(_data).length();
    for (size_t i = 0; i < count; ++i)
        components::layout::build(*this, kReward, { .earlier = &*_frame, .index = int32_t(i) });
}

void ContinuousLandingListRender::removeItemIcon()
{
    for (auto& icon : _items)
        icon->removeFromParent(true);
    _items.clear();
}

void ContinuousLandingListRender::updateBtnState(const Value& row)
{
    // Any state other than 0 and 1 counts as claimed: a 2 hides the button and shows the mark. A
    // row that is no object is treated as not reached.
    int32_t state = row.isObject() ? row["gainState"].toInt32() : NOT_REACHED;
    bool claimed = state != NOT_REACHED && state != READY;
    if (_btn) {
        _btn->setVisible(!claimed);
        // Only the ready state enables the button; a day not reached shows it disabled.
        _btn->setIsEnabled(state == READY);
    }
    if (_hasGetted)
        _hasGetted->setVisible(claimed);
}

void ContinuousLandingListRender::onTouch(engine::events::TouchEvent& event)
{
    if (!_data.isObject())
        return;
    // The button is tried first. When it is hidden or disabled, the touch goes on to the icons.
    if (_btn && _btn->visible() && _btn->isEnabled() && event.getTouch(_btn.get())) {
        // Copied into locals so that the request callback holds its own values and not the row.
        std::string id = _data["huoDongId"].isNullish() ? "" : _data["huoDongId"].toString();
        int32_t day = _data["day"].toInt32();
        data::support::send([id, day](net::client::VQClient& client) { client.modFudi()->requestGainForContinuousLogin(id, day); });
        // Stores the day's whole item list, not the filtered one, at the time of the request and
        // not of the reply.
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
    // Icons and frame are dropped before the base class disposes of the row itself.
    removeItemIcon();
    _atlas = nullptr;
    _frame.reset();
    VQListRender::dispose();
}

}
