/*
 * Draws one row of an event's list, either the header with the countdown or a line with its icons
 * and button, and sends the claim. initUI turns the row's data into a record and picks the header
 * for index -1 and a line otherwise; both go through buildTable with their own layout table. For a
 * line, the numbers of costs and prizes then select an entry of kPlans, and kIcon is built once
 * for each of its pieces. Touches come back through onTouch, which either leads by onButton to
 * claim or opens the details of an icon. The header's timer runs until the countdown ends or the
 * row is disposed.
 */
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
#include "lumo/ui/components/layout/Vocabulary.h"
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
using namespace components::layout::vocabulary;

namespace {

// The skins of a line's button by its type: up, down, disabled, and the taken look.
struct ButtonLook {
    const char* type;
    const char* up;
    const char* down;
    const char* disabled;
    // In state 2 this picture serves as both the disabled skin and the default icon.
    const char* taken;
};

// The type names must match the record's prizeType exactly, as lookOf compares the whole text.
constexpr ButtonLook kLooks[] = {
    { "prize", "btn_get_click", "btn_get_clicked", "btn_get_disable", "btn_has_get" },
    { "exchange", "btn_duihuan_click", "btn_duihuan_clicked", "btn_duihuan_disable", "btn_has_duihuan" },
};

// The result points into the constant table, so it stays valid and must not be freed. A type
// without an entry gives null, which the caller has to check before it reads a skin.
const ButtonLook* lookOf(const std::string& type)
{
    for (const auto& look : kLooks)
        if (type == look.type)
            return &look;
    return nullptr;
}

// Gives back a line record in every case. Data that already is a record is shared and not copied,
// a plain object is read into a new record, and anything else yields a record with its default
// values, so callers need no null check.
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

// Empty items are left out, so the length of the result can be smaller than that of the record's
// list. layoutIcons counts these results, which means the plan fits the items that can really be
// drawn.
Value entries(const net::data::RecordList<LTHuodongItem>& items)
{
    auto list = Value::newArray();
    for (const auto& item : items)
        if (item)
            list.push(entryOf(*item));
    return list;
}

// An icon of a line: a cost or a prize, placed from the line's text (by a gap, or by its own
// width and a gap) or after the icon before it, with the sign that joins it to that icon.
enum class From : uint8_t { Text, TextPastItself, Previous };

struct Piece {
    bool cost;
    // Position in _costArr when cost is set, otherwise in _prizeArr. The plan's lower bounds must
    // guarantee that this item exists.
    uint8_t item;
    From from;
    // In unscaled layout units; the position code multiplies it by the context's u.
    double gap;
    // Null for the first piece of each plan, which has no icon before it to be joined to.
    const char* sign;
};

// The layouts the lines have: one to three prizes; an exchange of one cost for one prize,
// of two costs for one prize, or of one cost for two prizes. Any other line shows no icons.
struct Plan {
    const char* type;
    // The least and the most number of items the plan accepts, both included.
    size_t costs[2], prizes[2];
    // How many entries of pieces are in use. The rest are only zero-filled, so loops must stop
    // here and not at the array's size.
    int32_t count;
    Piece pieces[3];
};

// An upper bound that no length can exceed, so the range is open at the top.
constexpr size_t ANY = SIZE_MAX;
// The first cost, flush with the left edge of the text; both three-piece exchange plans start with
// it.
constexpr Piece C0 { true, 0, From::Text, 0, nullptr };

// The ranges don't overlap within a type, so the order of the plans doesn't decide the choice. An
// exchange with 3 costs and 1 prize fits the range 2 to ANY and draws its first two costs and the
// prize, while 2 costs with 2 prizes fit no plan. With two prizes of equal width w, the first ends
// at 50 + w and the second starts at w + 150, which leaves 100 units for the plus sign.
constexpr Plan kPlans[] = {
    { "prize", { 0, ANY }, { 1, 1 }, 1, { { false, 0, From::TextPastItself, 50, nullptr } } },
    { "prize", { 0, ANY }, { 2, 2 }, 2,
        { { false, 0, From::Text, 50, nullptr }, { false, 1, From::TextPastItself, 150, "icon_add" } } },
    { "prize", { 0, ANY }, { 3, 3 }, 3,
        { { false, 0, From::Text, 0, nullptr }, { false, 1, From::Previous, 60, "icon_add" }, { false, 2, From::Previous, 60, "icon_add" } } },
    { "exchange", { 1, 1 }, { 1, 1 }, 2,
        { { true, 0, From::Text, 50, nullptr }, { false, 0, From::TextPastItself, 150, "icon_equals" } } },
    { "exchange", { 2, ANY }, { 1, 1 }, 3,
        { C0, { true, 1, From::Previous, 60, "icon_add" }, { false, 0, From::Previous, 60, "icon_equals" } } },
    { "exchange", { 1, 1 }, { 2, ANY }, 3,
        { C0, { false, 0, From::Previous, 60, "icon_equals" }, { false, 1, From::Previous, 60, "icon_add" } } },
};


}

RewardElementRender::RewardElementRender(Value data, runtime::Ref<engine::textures::TextureAtlas> rowAtlas, int32_t poolid)
    : VQLayerElementRender(std::move(data)), _poolid(poolid)
{
    // The atlas is a member of the base class, so it can't be set in the initialiser list.
    atlas = std::move(rowAtlas);
}

// Every layer named in the tables below has to be listed here. The button layer is this class's
// own addition to the two inherited names.
const std::vector<std::string>& RewardElementRender::getLayerNames()
{
    // Built on the first call and shared by all rows, which keeps the returned reference valid.
    static const std::vector<std::string> names { LAYER_BG, LAYER_ATLAS, LAYER_BTN };
    return names;
}

// Designated initialisers must follow the order in which Row declares its fields, so this has to
// stand after .kind and .text and before .vAlign and .width.
#define LUMO_TEXT(COLOUR) .size = fonts::FontSize::LITTLE_SMALL, .color = COLOUR, .hAlign = "left"

// The header: the time left beside its caption, the event's text beside its caption below.
const components::layout::Row<RewardElementRender> RewardElementRender::kHeader[] = {
    { .name = "bg", .region = "reward_intro_bg", .width = fillWidth(50),
        .x = centred, .layer = LAYER_BG },
    { .name = "leftTimeCaption", .region = "txt_lefttime", .x = alignLeft("bg", 10), .y = 50,
        .layer = LAYER_ATLAS },
    { .name = "leftTime", .kind = Kind::Text, .text = EventCountdown::START, LUMO_TEXT(0xFFFFFF), .width = 300, .height = 30,
        .x = rightOf("leftTimeCaption", 5),
        .y = alignTop("leftTimeCaption"), .layer = LAYER_BTN, .touchable = true,
        .bind = to<&RewardElementRender::_leftTime> },
    { .name = "introCaption", .region = "txt_intro", .x = alignLeft("leftTimeCaption"),
        .y = below("leftTimeCaption"), .layer = LAYER_ATLAS },
    { .name = "intro", .kind = Kind::Text, LUMO_TEXT(0xFFFFFF), .vAlign = "top",
        .width = [](const Ctx& c) { return c["bg"].width() - c["introCaption"].width() - 50 * c.u; }, .height = 200,
        .x = rightOf("introCaption"),
        .y = alignTop("introCaption", 5), .layer = LAYER_ATLAS, .touchable = true,
        .bind = to<&RewardElementRender::_introContent> },
};

// A line: its text, the button of its prize type in the state the line is in, and how often
// it can still be taken over the button.
const components::layout::Row<RewardElementRender> RewardElementRender::kLine[] = {
    { .name = "bg", .region = "reward_content_bg", .width = fillWidth(10), .x = 5,
        .layer = LAYER_BG },
    { .name = "intro", .kind = Kind::Text, LUMO_TEXT(0x000000), .width = fillWidth(30),
        .height = 30, .x = 30, .y = 25, .layer = LAYER_ATLAS, .touchable = true, .bind = to<&RewardElementRender::_intro> },
    { .name = "button", .kind = Kind::Custom, .x = alignRight("bg", -40),
        .y = centreY("bg", 30), .layer = LAYER_BTN,
        .touch = &RewardElementRender::qeTouchEventHandle, .bind = to<&RewardElementRender::_getBtn>,
        .make = [](RewardElementRender& row, const Ctx&) -> DisplayRef {
            auto button = runtime::make<components::VQButton>();
            // A type without a look leaves the button without skins, and the line's state is then
            // not applied either.
            if (const ButtonLook* look = lookOf(row._line->prizeType.value_or(""))) {
                button->setDefaultSkin(components::layout::image(row.atlas, look->up));
                button->setDownSkin(components::layout::image(row.atlas, look->down));
                button->setDisabledSkin(components::layout::image(row.atlas, look->disabled));
                // State 0 can't be taken yet and shows the disabled skin. State 2 has been taken
                // and shows the taken picture. Any other state leaves the button enabled.
                if (row._line->state == 0) {
                    button->setIsEnabled(false);
                } else if (row._line->state == 2) {
                    button->setDisabledSkin(components::layout::image(row.atlas, look->taken));
                    button->setDefaultIcon(components::layout::image(row.atlas, look->taken));
                    button->setIsEnabled(false);
                }
            }
            // Comes after the last skin and before the button is handed over, because the row's x
            // and y are worked out from the button's size.
            button->validate();
            return button;
        } },
    { .name = "canGain", .kind = Kind::Text, LUMO_TEXT(0x000000), .width = 120, .height = 50,
        .x = alignLeft("button"), .y = above("button"),
        .layer = LAYER_BTN, .when = [](const Ctx& c) { return c.owner<RewardElementRender>()._line->canGainNum > 1; },
        .touchable = true, .bind = to<&RewardElementRender::_canGainCount> },
};

#undef LUMO_TEXT

// One icon of the line's plan (built once per piece) and the sign between it and the one before,
// centred in the gap and a little low.
const components::layout::Row<RewardElementRender> RewardElementRender::kIcon[] = {
    { .name = "icon", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            // Pieces have to be built in ascending order, since a piece placed after the previous
            // one reads that icon's final position. Index 0 never takes this branch, because no
            // plan starts with From::Previous. If the icon before it sits at 100 and is 80 wide, a
            // gap of 60 at u = 1 puts this one at 240.
            const auto& row = c.owner<RewardElementRender>();
            const Piece& piece = kPlans[row._plan].pieces[c.index];
            if (piece.from == From::Previous) {
                auto& before = *row._icons[size_t(c.index) - 1];
                return before.x() + before.width() + piece.gap * c.u;
            }
            // With the text at 30, an icon 80 wide and a gap of 50 at u = 1, TextPastItself gives
            // 160 and Text gives 80.
            return row._intro->x() + (piece.from == From::TextPastItself ? c.it().width() : 0) + piece.gap * c.u;
        },
        .y = [](const Ctx& c) {
            // All icons share one top edge, 5 units below the text, whatever their own height.
            auto& intro = *c.owner<RewardElementRender>()._intro;
            return intro.y() + intro.height() + 5 * c.u;
        },
        .layer = LAYER_ATLAS, .touch = &RewardElementRender::qeTouchEventHandle,
        .make = [](RewardElementRender& row, const Ctx& c) -> DisplayRef {
            const Piece& piece = kPlans[row._plan].pieces[c.index];
            // The entry is read from the arrays that buildLine filled, so those must be complete
            // before layoutIcons runs.
            auto entry = (piece.cost ? row._costArr : row._prizeArr)[piece.item];
            auto icon = runtime::make<components::ItemIcon2>(entry["itemId"].toInt32(), row._poolid);
            icon->setTextColor(0x7F4C0B);
            // A negative or non-numeric count draws no number on the icon; zero is still drawn.
            if (entry["num"].toNumber() >= 0)
                icon->drawNumbg(entry["num"].toInt32());
            // The icon is stored as soon as it is made, because the sign of the same piece and the
            // next piece look up their neighbour in _icons. _iconEntries grows in step with it, so
            // one index serves both in onTouch.
            row._icons.push_back(icon);
            row._iconEntries.push_back(entry);
            return icon;
        } },
    { .name = "sign", .regionOf = [](const Ctx& c) { return std::string(kPlans[c.owner<RewardElementRender>()._plan].pieces[c.index].sign); },
        .x = [](const Ctx& c) {
            // Reading the icon at index - 1 needs a piece with a sign, and those start at index 1.
            auto& left = *c.owner<RewardElementRender>()._icons[size_t(c.index) - 1];
            const double leftEnd = left.x() + left.width();
            // Half of the space left over goes on each side. If the left icon ends at 180, this
            // icon starts at 240 and the sign is 20 wide, the sign lands at 180 + (60 - 20) / 2 =
            // 200.
            return leftEnd + (c["icon"].x() - leftEnd - c.it().width()) / 2;
        },
        .y = centreY("icon", 5),
        .layer = LAYER_ATLAS, .when = [](const Ctx& c) { return kPlans[c.owner<RewardElementRender>()._plan].pieces[c.index].sign != nullptr; },
        .bind = [](RewardElementRender& row, const DisplayRef& sign) {
            // Only a real picture is stored and reported as bound, so _signs holds no empty
            // entries.
            auto picture = std::dynamic_pointer_cast<engine::display::Image>(sign);
            if (picture)
                row._signs.push_back(picture);
            return picture != nullptr;
        } },
};

void RewardElementRender::initUI()
{
    // The record and index are set before the atlas check, so index() answers even for a row that
    // can't be drawn.
    _line = lineOf(_data);
    _index = _line->index;
    // Without an atlas nothing is built, and the handles and icon lists stay empty.
    if (!atlas)
        return;
    if (_index == -1)
        buildHeader();
    else
        buildLine();
}

void RewardElementRender::buildTable(std::span<const components::layout::Row<RewardElementRender>> rows,
    const components::layout::Handle<engine::text::TextField>& text)
{
    auto built = components::layout::build(*this, rows, { .atlas = atlas });
    // The row takes its size from the background; if that wasn't built, the size keeps its former
    // value.
    if (auto bg = built["bg"]) {
        _renderWidth = bg->width();
        _renderHeight = bg->height();
    }
    if (text)
        text->setText(_line->desc.value_or("") + " ");
}

void RewardElementRender::buildHeader()
{
    buildTable(kHeader, _introContent);
    // Data that isn't an object has no remaining time, and NaN marks that for the countdown,
    // unlike a real 0.
    double remain = _data.isObject() ? _data["remainTime"].toNumber() : std::numeric_limits<double>::quiet_NaN();
    // The timer is added only for a countdown that has started. Otherwise the expired text is
    // written once, as no tick will follow to replace the starting text.
    if (_countdown.start(remain))
        lumo::common::TimerManager::getInstance().add(runtime::listener(this, &RewardElementRender::updateTime), false, 10);
    else if (_leftTime)
        _leftTime->setText(EventCountdown::EXPIRED);
}

void RewardElementRender::buildLine()
{
    buildTable(kLine, _intro);
    const std::string type = _line->prizeType.value_or("");
    // The text exists only when more than one claim is left, so the handle is empty for a count of
    // 1 or less. A prize line with 3 left reads "可领3次" and an exchange "可兑换3次".
    if (_canGainCount)
        _canGainCount->setText((type == "prize" ? "可领" : "可兑换") + std::to_string(_line->canGainNum) + "次");
    _prizeArr = entries(_line->prize);
    // Costs are kept for an exchange only; a prize line leaves _costArr as the empty array it
    // started with.
    if (type == "exchange")
        _costArr = entries(_line->cost);
    layoutIcons();
}

void RewardElementRender::layoutIcons()
{
    const std::string type = _line->prizeType.value_or("");
    // Counting costs as 0 for other types keeps them inside the range of the prize plans.
    const size_t costs = type == "exchange" ? _costArr.length() : 0, prizes = _prizeArr.length();
    for (size_t i = 0; i < std::size(kPlans); ++i) {
        const auto& plan = kPlans[i];
        if (type == plan.type && costs >= plan.costs[0] && costs <= plan.costs[1] && prizes >= plan.prizes[0] && prizes <= plan.prizes[1]) {
            _plan = int32_t(i);
            break;
        }
    }
    // A line that fits no plan keeps its text and button and simply has no icons.
    if (_plan < 0)
        return;
    for (int32_t i = 0; i < kPlans[_plan].count; ++i)
        components::layout::build(*this, kIcon, { .atlas = atlas, .index = i });
}

void RewardElementRender::onTouch(engine::events::TouchEvent& event)
{
    auto* target = event.currentTarget();
    // The handle is tested first, since a header row has no button. The touch is stopped and used
    // up even when the button is disabled.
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
        // The details window gets the extra data of this very icon, found by the index shared with
        // _iconEntries.
        description.set("extra", _iconEntries[i]["extra"]);
        variant.giftPack = description;
        variant.poolId = _poolid;
        variant.atlas = atlas;
        variant.closing = runtime::bind(this, [this] {
            // Looked up when the window closes and not when it opens, so a row that has left its
            // list by then does nothing here.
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
        // The claim is handed over as the callback, so nothing is sent while the question is open.
        // Without a hub no question can be asked and the exchange isn't started.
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
        // The prizes, scroll position and line index go to the shared reward data before the
        // request leaves, because the rows are rebuilt after a claim and can't keep them.
        data->rewardData->prizeArr = _prizeArr;
        if (auto list = layerScrollContainer())
            data->rewardData->scrollPos = list->verticalScrollPosition();
        data->rewardData->elementIndex = _index;
    }
    int32_t id = _id, index = _index;
    // The id and index are copied into the closure, so the request doesn't depend on the row still
    // existing. The id is the one given by setId, which has to be called before a claim; until
    // then it is 0.
    data::support::send([id, index](net::client::VQClient& client) { client.modLTHuodong()->requestLTGain(id, index); });
}

void RewardElementRender::updateTime()
{
    // A false result means there is nothing left to count, and the row takes itself off the timer.
    if (!_countdown.tick(_data, _leftTime.get()))
        stopTimer();
}

void RewardElementRender::stopTimer()
{
    // Must name the same object and method as the listener added in buildHeader. It is also called
    // for rows that never added one.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &RewardElementRender::updateTime));
}

void RewardElementRender::dispose()
{
    // Comes before the base class's dispose, so the timer can't call updateTime on a row that has
    // been taken down.
    stopTimer();
    VQLayerElementRender::dispose();
}

}
