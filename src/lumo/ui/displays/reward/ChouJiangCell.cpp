/*
 * Draws the page of a prize draw: an intro with a countdown, a scrolling message strip and a board
 * of up to eight ringed prizes around a draw button. The view is built once both the atlas and the
 * request to create it have come, in either order. A tap on the button sends a request. The result
 * comes back through setData, which works out how many steps the light must run, lets a timer move
 * it round the ring, and then opens a window with the prize. While the light runs, _flashed holds
 * back teardown, so a disposal in that time is finished after the prize is shown.
 */
#include "lumo/ui/displays/reward/ChouJiangCell.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/LTHuodongProcessor.h"
#include "lumo/net/data/huodong/lt/LTHuodongData.h"
#include "lumo/net/data/huodong/lt/LTHuodongGainRes.h"
#include "lumo/net/data/huodong/lt/LTHuodongItem.h"
#include "lumo/net/data/huodong/lt/LTHuodongPrizes.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/ItemIcon2.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/RewardDataManager.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/bag/LiBaoInfoWindow.h"
#include "lumo/ui/displays/reward/PrizeItemDetails.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Bind.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::reward {

using namespace components::layout;
using lumo::common::Constants;
using lumo::ui::fonts::FontSize;
using net::data::huodong::lt::LTHuodongData;
using net::data::huodong::lt::LTHuodongGainRes;
using net::data::huodong::lt::LTHuodongPrizes;
using Cell = ChouJiangCell;

namespace {

// Full rounds the light makes before it heads for the won prize.
constexpr int32_t LAPS = 3;
constexpr double PAUSE_MS = 1000;

double lotterySmallFont(const Ctx&) { return FontSize::LITTLE_SMALL(); }
double lotteryTickerFont(const Ctx&) { return FontSize::NORMAL(); }

// The height the paged list gives its pages.
double listHeight(const Ctx& c)
{
    // The page's own height wins, then the one shared by all reward pages. A value that is not
    // finite counts as not set, so the table always has a number to subtract from.
    double owner = c.owner<Cell>().ownerHeight();
    if (std::isfinite(owner))
        return owner;
    double shared = data::RewardDataManager::pageHeight;
    return std::isfinite(shared) ? shared : c.B;
}

// Must give the same y as the board row's below("msgBg", -8), since the board's height is the list
// height less this. With msgBg at 262, 100 high and a scale of 1, the board starts at 354, and in
// a list of 900 it gets 546 and ends at the list's foot.
double boardY(const Ctx& c) { return c["msgBg"].y() + c["msgBg"].height() - 8 * c.u; }

// Rows place themselves by the names of rows above them, so their order matters. The flash row has
// no place of its own: createIcon and startFlash move it over a prize.
const Row<Cell> kBoard[] = {
    { .name = "introBg", .region = "reward_intro_bg", .width = fillWidth(50),
        .x = centred, .y = px(0), .bind = to<&Cell::_introBg> },
    { .name = "leftLabel", .region = "txt_lefttime", .x = alignLeft("introBg", 20),
        .y = alignTop("introBg", 50), .bind = to<&Cell::_introLeftTimeImg> },
    { .name = "leftTime", .kind = Kind::Text, .text = EventCountdown::START, .size = lotterySmallFont, .color = 0xFFFFFF,
        .hAlign = "left", .width = 300, .height = 30,
        .x = rightOf("leftLabel", 5),
        .y = alignTop("leftLabel"), .bind = to<&Cell::_leftTimeTxt> },
    { .name = "introLabel", .region = "txt_intro", .x = alignLeft("leftLabel"),
        .y = below("leftLabel"), .bind = to<&Cell::_introImg> },
    { .name = "intro", .kind = Kind::Text, .size = lotterySmallFont, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top",
        .width = widthOf("introBg", -150), .height = 200,
        .x = rightOf("introLabel"),
        .y = alignTop("introLabel", 1), .bind = to<&Cell::_introTxt> },
    { .name = "msgBg", .region = "reward_content_bg", .scaleY = 0.8,
        .width = fillWidth(50),
        .x = wholeCentred,
        .y = below("introBg", 2), .bind = to<&Cell::_msg_bg> },
    { .name = "descPanel", .kind = Kind::Control, .x = alignLeft("msgBg"),
        .y = alignTop("msgBg", 10), .bind = to<&Cell::_descPanel> },
    { .name = "desc", .kind = Kind::Text, .size = lotteryTickerFont, .color = 0x442E13, .bold = true, .hAlign = "center",
        .vAlign = "top", .width = wholePx(widthOf("msgBg")), .height = px(1), .x = px(0),
        .y = px(0), .parent = "descPanel", .bind = to<&Cell::_desc> },
    { .name = "board", .region = "choujiang_bg", .scale = px(1), .width = fillWidth(10),
        .height = [](const Ctx& c) { return listHeight(c) - boardY(c); }, .x = 5, .y = below("msgBg", -8), .bind = to<&Cell::_chouJiangBg> },
    { .name = "lineDesc", .kind = Kind::Text, .size = lotterySmallFont, .color = 0x000000, .hAlign = "left",
        .width = wholePx(fillWidth(30)), .height = wholePx(30),
        .x = alignLeft("board", 30), .y = alignTop("board", 20),
        .bind = to<&Cell::_descTxt> },
    { .name = "flash", .region = "flash_zhenpin", .hidden = true, .bind = to<&Cell::_flashImage> },
    { .name = "draw", .kind = Kind::Button, .region = "choujiang_btn_up", .down = "choujiang_btn_down",
        .disabled = "choujiang_btn_disable",
        .x = centreX("board"),
        .y = centreY("board", 20),
        .touch = &Cell::onPieceTouch, .bind = to<&Cell::_startBtn> },
};

// Prizes 0 to 7 sit in a 3 x 3 grid without its centre, where the button stands.
std::pair<int32_t, int32_t> gridCell(int32_t i)
{
    // Skipping position 4 leaves the centre free: prize 3 gives { 0, 1 }, prize 4 becomes position
    // 5 and gives { 2, 1 }, prize 7 becomes 8 and gives { 2, 2 }. A ninth prize would start a
    // fourth row.
    int32_t at = i <= 3 ? i : i + 1;
    return { at % 3, at / 3 };
}

// The strip above the grid holds the line's text: 40 units, or down to the foot of the line's
// field where that reaches further.
double strip(const Ctx& c)
{
    // Reads the bound board and text field, so kBoard must be built before any prize row is.
    auto& cell = c.owner<Cell>();
    const double line = cell._descTxt ? cell._descTxt->y() + cell._descTxt->height() - cell._chouJiangBg->y() : 0;
    return std::max(40 * c.u, line);
}

// A grid cell is a third of the board below the strip, whose middle the grid's middle cell sits
// 55 units off; a board too short for that starts the grid at the strip's foot.
double cellWidth(const Ctx& c) { return runtime::ecma::toInt32(c.owner<Cell>()._chouJiangBg->width() / 3); }
double cellHeight(const Ctx& c) { return runtime::ecma::toInt32((c.owner<Cell>()._chouJiangBg->height() - strip(c)) / 3); }


}

// The prizes, one table for each.
const Row<Cell> Cell::kPrize[] = {
    { .name = "prize", .kind = Kind::Custom,
        .x = [](const Ctx& c) {
            auto& board = *c.owner<Cell>()._chouJiangBg;
            // Puts the middle column's left edge 55 units left of the board's centre. A board at x
            // 5 and 600 wide, at scale 1, has cells of 200 and columns at 50, 250 and 450.
            const double startX = runtime::ecma::toInt32(board.x() + board.width() / 2 - cellWidth(c) - 55 * c.u);
            return startX + cellWidth(c) * gridCell(c.index).first;
        },
        .y = [](const Ctx& c) {
            auto& board = *c.owner<Cell>()._chouJiangBg;
            const double top = board.y() + strip(c);
            // With the board at 354, 546 high and a strip of 40, cells are 168 high and rows start
            // at 424, 592 and 760. With a height of 300 the cells are 86 high and the sum falls 11
            // above the strip's foot, so top is used instead.
            const double startY = std::max(top, double(runtime::ecma::toInt32(top + (board.height() - strip(c)) / 2 - cellHeight(c) - 55 * c.u)));
            return startY + cellHeight(c) * gridCell(c.index).second;
        },
        .touch = &Cell::onPieceTouch, .make = [](Cell& cell, const Ctx& c) -> runtime::Ref<engine::display::DisplayObject> {
            // Read without checks: createIcon builds a row only for an index inside
            // _childData->prize. An empty entry still gets an icon with item 0, which keeps _cells
            // in step with the prize indexes that onTouch relies on.
            const auto& prize = cell._childData->prize[size_t(c.index)];
            auto icon = runtime::make<components::ItemIcon2>(prize ? prize->itemId : 0, cell._poolid);
            icon->setName("icon_" + std::to_string(c.index));
            if (prize && prize->num >= 0)
                icon->drawNumbg(prize->num);
            return icon;
        } },
};

ChouJiangCell::ChouJiangCell(runtime::Ref<LTHuodongData> data, bool flag) : VQLayerPageListRender(flag), _data(std::move(data))
{
    // Only the first entry of prizes feeds the board. With none, _childData stays null, and the
    // board shows no icons and a disabled button.
    if (_data && !_data->prizes.empty())
        _childData = _data->prizes.front();
    _poolid = bag().pool();
}

ChouJiangCell::~ChouJiangCell() = default;

int32_t ChouJiangCell::ringSlot(int32_t index)
{
    // Turns reading order into clockwise order from the top left corner. The prizes are lit as 0,
    // 1, 2, 4, 7, 6, 5, 3, so prize 3, at the left of the middle row, comes last in slot 7.
    static constexpr int32_t kSlots[RING] = { 0, 1, 2, 7, 3, 6, 5, 4 };
    return index >= 0 && index < RING ? kSlots[index] : -1;
}

int32_t ChouJiangCell::totalSteps(int32_t index, int32_t prizes)
{
    const int32_t n = std::min(prizes, RING);
    const int32_t slot = ringSlot(index);
    if (slot < 0 || index >= n)
        return -1;
    // Counts the prizes lit before the won one, which is its place in the sorted _cellPos. With 5
    // prizes, index 3 has slot 7 and 4 prizes before it, giving 3 * 5 + 4 = 19 steps; 19 modulo 5
    // is 4, the last place. Gaps in the slots therefore don't matter.
    int32_t before = 0;
    for (int32_t i = 0; i < n; ++i)
        before += ringSlot(i) < slot ? 1 : 0;
    return LAPS * n + before;
}

int32_t ChouJiangCell::maxSpeed(int32_t curStep, int32_t totalStep)
{
    // The result is the number of timer calls spent on a step, so a larger one is slower. For a
    // total of 31, steps 0 to 2 take 3 calls, 3 to 7 take 2, 8 to 23 take 1, 24 to 27 take 2 and
    // 28 to 31 take 3. On short runs the first two tests win over the slowing at the end.
    if (curStep < 3)
        return 3;
    if (curStep <= 7)
        return 2;
    if (curStep <= totalStep - 8)
        return 1;
    if (curStep < totalStep - 3)
        return 2;
    return 3;
}

std::string ChouJiangCell::getMsgString() const
{
    std::string text;
    if (!_data || !_data->msg.isArray())
        return text;
    for (size_t i = 0; i < _data->msg.length(); ++i) {
        if (i > 0)
            text += "\r";
        const auto& line = _data->msg[i];
        // A null line adds no text but keeps its break, so "a", null, "b" gives an empty line
        // between a and b.
        text += line.isNullish() ? "" : line.toString();
    }
    return text;
}

void ChouJiangCell::initialize()
{
    VQLayerPageListRender::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

double ChouJiangCell::width() { return Constants::StageWidth(); }

// Fixed, not scaled.
double ChouJiangCell::height() { return 700; }

runtime::Value ChouJiangCell::data() const { return runtime::Value(_data); }

void ChouJiangCell::initUI()
{
    // Counterpart of createUIWidthData: whichever of the two finds the other condition already met
    // builds the view. The _view test prevents a second build on top of the first.
    if (_isCreate && _atlasLoadComplete && !_view)
        updateUI();
}

void ChouJiangCell::createUIWidthData()
{
    if (_isCreate || isDisposed())
        return;
    _isCreate = true;
    if (_atlasLoadComplete)
        updateUI();
}

void ChouJiangCell::updateUI()
{
    _atlas = getAtlas(ATLAS);
    _view = std::make_unique<Built>(build(*this, kBoard, { .atlas = _atlas }));
    if (_introTxt)
        _introTxt->setText((_data && _data->desc ? *_data->desc : "") + " ");
    if (_descPanel && _msg_bg) {
        // The clip hides message lines outside the strip; updateText also takes its visible height
        // from this rectangle and does nothing without it.
        _descPanel->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, _msg_bg->width(),
            _msg_bg->height() - 20 * Constants::uiScale()));
    }
    if (_desc && _msg_bg) {
        std::string text = getMsgString();
        _desc->setHeight(runtime::ecma::toInt32(lumo::common::VQUtil::getTextHeight(_msg_bg->width(), text, FontSize::NORMAL(), true)));
        _desc->setText(text);
    }
    startMoveMSG();
    // A countdown that doesn't start, as may happen with the 0 passed when there is no data, gets
    // the expired text and no timer.
    if (_countdown.start(_data ? _data->remainTime : 0))
        lumo::common::TimerManager::getInstance().add(runtime::listener(this, &ChouJiangCell::updateTime), false, 10);
    else if (_leftTimeTxt)
        _leftTimeTxt->setText(EventCountdown::EXPIRED);
    createIcon();
    bag().timeout(runtime::bind(this, [this] {
        // The second pass is skipped during a draw, because createIcon hides the light and
        // rebuilds the positions it runs over.
        if (_view && !_flashed)
            createIcon();
    }), PAUSE_MS);
}

void ChouJiangCell::createIcon()
{
    // The prize rows dereference the board, so nothing can be placed without it.
    if (!_chouJiangBg)
        return;
    const double u = Constants::uiScale();
    if (_flashImage)
        _flashImage->setVisible(false);
    if (_descTxt)
        _descTxt->setText(_childData && _childData->desc ? *_childData->desc : "");
    // Puts the button back after a draw: onTouch switches it off, and it comes on again here only
    // if draws remain.
    if (_startBtn)
        _startBtn->setIsEnabled(_childData && _childData->canGainNum > 0);
    for (auto& icon : _cells)
        components::layout::drop(icon);
    _cells.clear();
    size_t count = _childData ? _childData->prize.size() : 0;
    // The light rings the prizes that are there, in ring order: empty slots are passed over.
    // Past eight prizes the ring has no slot; such a prize is shown but never lit.
    std::vector<std::pair<int32_t, runtime::geom::Point>> ring;
    for (size_t i = 0; i < count; ++i) {
        auto icon = std::dynamic_pointer_cast<components::ItemIcon2>(build(*this, kPrize, { .index = int(i) })["prize"]);
        if (!icon)
            continue;
        int32_t slot = ringSlot(static_cast<int32_t>(i));
        // The light's corner lies 13 scaled units up and left of the icon's corner.
        if (slot >= 0)
            ring.emplace_back(slot, runtime::geom::Point(icon->x() - 13 * u, icon->y() - 13 * u));
        _cells.push_back(icon);
    }
    // startFlash walks _cellPos by plain index, so the order here is the path of the light.
    std::sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _cellPos.clear();
    for (const auto& [slot, at] : ring)
        _cellPos.push_back(at);
    if (_flashImage && !_cellPos.empty()) {
        _flashImage->setX(_cellPos[0].x);
        _flashImage->setY(_cellPos[0].y);
    }
}

void ChouJiangCell::setData(const std::string&, const runtime::Value& value)
{
    // The payload's type decides, not the key. New activity data refreshes the message at once,
    // while icons, line text and button follow at the next createIcon.
    if (auto event = value.as<LTHuodongData>()) {
        _data = event;
        _childData = event->prizes.empty() ? nullptr : event->prizes.front();
        if (_desc) {
            std::string text = getMsgString();
            _desc->setHeight(lumo::common::VQUtil::getTextHeight(_desc->width(), text, 0, false));
            _desc->setText(text);
            startMoveMSG();
        }
        return;
    }
    auto result = value.as<LTHuodongGainRes>();
    if (!result)
        return;
    // Stored before either branch, since showGetItems reads the prize from here.
    _resultData = result;
    // Before the board is built _cellPos is empty, which also gives -1 and takes the direct way to
    // the prize.
    const int32_t steps = totalSteps(result->index, static_cast<int32_t>(_cellPos.size()));
    // A won index the board has no slot for would never stop: the prize is shown at once.
    if (steps < 0) {
        showGetItems();
        return;
    }
    _totalStep = steps;
    showAnimate();
}

void ChouJiangCell::showAnimate()
{
    if (_flashed)
        return;
    _flashed = true;
    _curStep = 0;
    _itemIndex = 0;
    // Starting from 0 makes the first light appear on the third timer call, as maxSpeed gives 3
    // for step 0.
    _speed = 0;
    lumo::common::TimerManager::getInstance().add(runtime::listener(this, &ChouJiangCell::startFlash), false, 1);
}

void ChouJiangCell::startFlash()
{
    // Counts timer calls and moves the light only when the current step has had its share.
    if (++_speed < maxSpeed(_curStep, _totalStep))
        return;
    _speed = 0;
    if (_flashImage && static_cast<size_t>(_itemIndex) < _cellPos.size()) {
        _flashImage->setX(_cellPos[static_cast<size_t>(_itemIndex)].x);
        _flashImage->setY(_cellPos[static_cast<size_t>(_itemIndex)].y);
        _flashImage->setVisible(true);
    }
    ++_itemIndex;
    // The position is lit before this test, so a total of 19 lights 20 positions, counting step 0,
    // and the last one stays lit during the pause.
    if (_curStep < _totalStep) {
        ++_curStep;
        if (static_cast<size_t>(_itemIndex) >= _cellPos.size())
            _itemIndex = 0;
        return;
    }
    // Cleared before the pause, so from here on a disposal tears the cell down directly instead of
    // waiting for the prize.
    _flashed = false;
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChouJiangCell::startFlash));
    bag().timeout(runtime::bind(this, &ChouJiangCell::showGetItems), PAUSE_MS);
}

void ChouJiangCell::showGetItems()
{
    auto items = runtime::Value::newArray();
    if (_resultData) {
        int32_t index = _resultData->index;
        const auto& prizes = _resultData->prizes;
        // The index is checked against the result's own prize list, not the board's. If it doesn't
        // fit, the window opens with an empty list.
        if (index >= 0 && static_cast<size_t>(index) < prizes.size() && prizes[static_cast<size_t>(index)]) {
            const auto& prize = *prizes[static_cast<size_t>(index)];
            auto item = runtime::make<net::data::player::ItemData>();
            auto row = runtime::Value::newObject();
            row.set("itemid", prize.itemId);
            row.set("quantity", prize.num);
            row.set("extra", prize.extra);
            item->fromObject(row);
            items.push(runtime::Value(item));
        }
    }
    common::Loading::showLoading(10, "");
    common::VQPopUpManager::addPopUp(runtime::make<bag::LiBaoInfoWindow>(items, "bag"), true);
    // Finishes a disposal put off by a running draw. _hold may be the last reference to this cell,
    // so it is released after the teardown and no member may be touched afterwards.
    if (_readyDispose) {
        myDispose();
        _hold = nullptr;
    } else {
        createIcon();
    }
}

void ChouJiangCell::onTouch(engine::events::TouchEvent& event)
{
    // The button and the prize icons share this handler, and currentTarget tells them apart.
    auto* target = event.currentTarget();
    if (_startBtn && target == _startBtn.get()) {
        if (!_startBtn->isEnabled() || !_data)
            return;
        if (auto center = components::VQToolkitControl::center(); center && center->rewardData)
            center->rewardData->prizeArr = runtime::Value::newArray();
        // Stops further taps from sending another request until createIcon sets the button again.
        _startBtn->setIsEnabled(false);
        // Copied so that the request's closure holds the number and doesn't depend on this cell.
        int32_t id = _data->id;
        data::support::send([id](net::client::VQClient& client) { client.modLTHuodong()->requestLTGain(id, 0); });
        return;
    }
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (target != _cells[i].get())
            continue;
        PrizeItemDetails::Variant variant;
        if (_childData && i < _childData->prize.size() && _childData->prize[i]) {
            auto description = runtime::Value::newObject();
            description.set("extra", _childData->prize[i]->extra);
            variant.giftPack = description;
        }
        variant.poolId = _poolid;
        variant.atlas = _atlas;
        PrizeItemDetails::show(_cells[i]->itemId(), _cells[i]->count(), variant);
        return;
    }
}

void ChouJiangCell::updateTime()
{
    if (!_countdown.tick(runtime::Value(_data), _leftTimeTxt.get()))
        lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChouJiangCell::updateTime));
}

void ChouJiangCell::startMoveMSG()
{
    _timeGap = 0;
    lumo::common::TimerManager::getInstance().add(runtime::listener(this, &ChouJiangCell::updateText), false, 10);
}

void ChouJiangCell::updateText()
{
    if (!_desc || !_descPanel || !_descPanel->clipRect())
        return;
    // Two calls are let pass and the third one acts, so the text rests between moves.
    if (_timeGap != 2) {
        ++_timeGap;
        return;
    }
    _timeGap = 0;
    const double u = Constants::uiScale();
    const double h = _descPanel->clipRect()->height;
    const double textHeight = _desc->height();
    if (textHeight <= h)
        return;
    // The foot of the text is already in view, so the next move jumps back to the start.
    if (_desc->y() + textHeight <= h) {
        _desc->setY(0);
        return;
    }
    double target = _desc->y() - FontSize::NORMAL() - 3 * u;
    // Snaps the last move to the strip's foot. With a strip of 100, a text of 152 and moves of 27,
    // the second target is -54, whose foot at 98 is 2 off, so it becomes -52. Without this a small
    // remainder would cost one more, nearly blank move.
    if (std::abs(target + textHeight - h) < 5 * u)
        target = h - textHeight;
    auto tween = runtime::make<engine::animation::Tween>(_desc.ref(), 1.0, "linear");
    tween->moveTo(_desc->x(), target);
    bag().tween(tween);
}

void ChouJiangCell::addToCache()
{
    // Only the scrolling stops in the cache; the countdown and a running draw go on.
    // resetCacheView starts the scrolling again.
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &ChouJiangCell::updateText));
}

void ChouJiangCell::resetCacheView()
{
    if (_desc)
        startMoveMSG();
}

void ChouJiangCell::stopTimers()
{
    auto& timers = lumo::common::TimerManager::getInstance();
    timers.remove(runtime::listener(this, &ChouJiangCell::updateTime));
    timers.remove(runtime::listener(this, &ChouJiangCell::startFlash));
    timers.remove(runtime::listener(this, &ChouJiangCell::updateText));
}

void ChouJiangCell::removeDisExceptData()
{
    // A running draw keeps its board until its prize is shown.
    if (_flashed)
        return;
    stopTimers();
    for (auto& icon : _cells)
        components::layout::drop(icon);
    _cells.clear();
    // Emptied with the icons, so that a result arriving without a board finds no ring to run on.
    _cellPos.clear();
    if (_view) {
        for (const auto& [name, element] : _view->elements())
            element->removeFromParent(true);
        // A null _view lets initUI build the board again.
        _view.reset();
    }
    VQLayerPageListRender::removeDisExceptData();
}

void ChouJiangCell::dispose()
{
    _readyDispose = true;
    if (_flashed) {
        // The cell keeps itself alive until showGetItems has run, even if its owner lets go of it.
        _hold = selfRef();
        return;
    }
    myDispose();
}

void ChouJiangCell::myDispose()
{
    stopTimers();
    // Must come before removeDisExceptData, which returns early while this is set and would leave
    // the view in place.
    _flashed = false;
    removeDisExceptData();
    _data = nullptr;
    _childData = nullptr;
    _resultData = nullptr;
    _atlas = nullptr;
    VQLayerPageListRender::dispose();
}

}
