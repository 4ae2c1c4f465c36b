/*
 * Runs the fortune-draw cell from server record to celebration. A query record reaches it through
 * setData() or from the store in initUI(), and drawView() builds the display once both record and
 * atlas are there. A tap sends a request; the result updates the record and rolls the digits, the
 * last digit to stop starts the celebration, and its end opens the result window and restores the
 * button and price. Meanwhile a tick drives the countdown and scrolls the message ticker. Handles
 * are null while nothing is drawn, so most steps test them first, and _bg doubles as the sign that
 * the display exists.
 */
#include "lumo/ui/displays/qiyu/ZhaoCaiCell.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/net/client/handlers/ZhaoCaiProcessor.h"
#include "lumo/net/data/huodong/ZhaoCaiMessege.h"
#include "lumo/net/data/huodong/ZhaoCaiRes.h"
#include "lumo/net/data/huodong/ZhaoCaiResult.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/VQPopUpManager.h"
#include "lumo/ui/components/VQButton.h"
#include "lumo/ui/components/layout/Elements.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "lumo/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Ecma.h"
#include "runtime/Listener.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/utils/Timing.h"
#include "toolkit/core/ToolkitControl.h"

namespace lumo::ui::displays::qiyu {

using namespace components::layout::vocabulary;
using game::dataCenter::ClientDataType;
using lumo::common::Constants;
using net::data::huodong::ZhaoCaiRes;
using net::data::huodong::ZhaoCaiResult;

namespace zhaocai_units {


// Height of the bottom strip, read from its texture because the "bottom" row comes after the
// background that needs it. Without the atlas or texture it is 0, and the background is then sized
// for the full page height.
double bottomHeight(const Ctx& c)
{
    auto atlas = c.owner<ZhaoCaiCell>().getAtlas(ZhaoCaiCell::ATLAS);
    auto texture = atlas ? atlas->getTexture("bottom_bg") : nullptr;
    return texture ? texture->height() * c.u : 0;
}

// The line under the title: days left, a motto and draws left. The motto is a parameter because
// updateView() and startMoveMSG() use different ones.
std::string activityLine(int32_t seconds, int32_t left, const char* motto)
{
    return "嘉年华活动还剩" + std::to_string(ZhaoCaiCell::daysLeft(seconds)) + "天，" + motto + "！你还有" + std::to_string(left) + "次机会！";
}

}

using namespace zhaocai_units;

// These rows form the cell's own table, and the digit, price and bottom tables are placed against
// its "label" and "bottom" pieces, so those names must survive a change here. Within the table,
// rows follow the ones they refer to.
const components::layout::Row<ZhaoCaiCell> ZhaoCaiCell::kLayout[] = {
    { .name = "bg", .region = "bg",
        .scale = [](const Ctx& c) {
            // The current scale is divided out of the height before the ratios are compared. The
            // larger ratio makes the picture fill both the page width and the space above the
            // bottom strip.
            double w = c.unscaledWidth(), h = c.it().height() / c.it().scaleY();
            return std::max(c.W / w, (pageHeight() - bottomHeight(c)) / h);
        },
        .x = centred, .y = 0, .bind = to<&ZhaoCaiCell::_bg> },
    { .name = "bottom", .region = "bottom_bg", .x = centred,
        .y = fromBottom(0, pageHeight) },
    { .name = "title", .region = "title_center", .x = wholeCentred, .y = 0 },
    { .name = "labelImage", .region = "label_left", .x = components::layout::rw(75), .y = alignTop("bottom", 5) },
    { .name = "time", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = [](const Ctx& c) { return std::trunc(c.W - c["labelImage"].width() - c["labelImage"].x()); },
        .height = wholePx(50), .x = rightOf("labelImage"),
        .y = alignTop("labelImage", -3), .bind = to<&ZhaoCaiCell::_timeFiled> },
    { .name = "label", .kind = Kind::Text, .size = fonts::FontSize::LITTLE_SMALL, .color = 0xFFFFFE, .hAlign = "center", .vAlign = "top",
        .width = wholePx(fill), .height = wholePx(50), .x = 0,
        .y = below("labelImage"), .bind = to<&ZhaoCaiCell::_label> },
};

// Shown while draws are left.
const components::layout::Row<ZhaoCaiCell> ZhaoCaiCell::kPrice[] = {
    { .name = "plate", .region = "front_red", .x = wholeCentred,
        .y = alignTop("label", 70) },
    { .name = "need", .kind = Kind::Text, .text = "需", .size = fonts::FontSize::H1, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = wholePx(60), .height = wholePx(60), .x = 230,
        .y = alignTop("plate", 15) },
    { .name = "gold", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = alignLeft("need", 60),
        .y = alignTop("need", 10) },
    { .name = "price", .kind = Kind::Text, .size = fonts::FontSize::H1, .color = 0xFFFFFE, .hAlign = "left", .vAlign = "top",
        .width = wholePx(200), .height = wholePx(60),
        .x = rightOf("gold", 20), .y = alignTop("need"),
        .bind = to<&ZhaoCaiCell::_reqireField> },
};

// Built whether or not draws are left. "descPanel" must precede "desc", which is its child, and
// "noticeBg" precedes both because it gives them their size.
const components::layout::Row<ZhaoCaiCell> ZhaoCaiCell::kBottom[] = {
    { .name = "noticeBg", .region = "notice_bg", .x = wholeCentred,
        .y = above("bottom") },
    { .name = "descPanel", .kind = Kind::Custom, .x = alignLeft("noticeBg"), .y = alignTop("noticeBg"),
        .bind = to<&ZhaoCaiCell::_descPanel>, .make = [](ZhaoCaiCell&, const Ctx& c) -> DisplayRef {
            // The pane clips the ticker to the notice background, less 5 units at the foot.
            // stepTicker() reads this clip height to know how much text is visible.
            auto pane = runtime::make<toolkit::core::ToolkitControl>();
            pane->setClipRect(std::make_shared<runtime::geom::Rectangle>(0, 0, c["noticeBg"].width(), c["noticeBg"].height() - 5 * c.u));
            return pane;
        } },
    { .name = "goldLine", .kind = Kind::Text, .size = fonts::FontSize::H2, .color = 0xFFFFFE, .bold = true, .hAlign = "left", .vAlign = "top",
        .width = wholePx(280), .height = wholePx(60),
        .x = leftFromRight(250), .y = alignTop("noticeBg", -45),
        .bind = to<&ZhaoCaiCell::_yuanBaoField> },
    { .name = "gold2", .shared = &GameUI::atlas_icon, .region = "icon_gold", .x = alignLeft("goldLine", 70),
        .y = alignTop("goldLine", -3) },
    { .name = "draw", .kind = Kind::Button, .region = "btn_get", .down = "btn_get_down", .disabled = "btn_get_disabled",
        .x = wholeCentred, .y = fromBottom(50, pageHeight),
        .tap = &ZhaoCaiCell::onTrigger, .bind = to<&ZhaoCaiCell::_btn> },
    // The message ticker's text, as tall as it runs; it scrolls inside the clipped pane.
    { .name = "desc", .kind = Kind::Custom, .parent = "descPanel", .bind = to<&ZhaoCaiCell::_desc>,
        .make = [](ZhaoCaiCell& cell, const Ctx& c) -> DisplayRef {
            // Messages already in the record are measured first so that the field is made as tall
            // as its text; with a shorter field the ticker would not see that there is more to
            // scroll.
            std::string text = cell.getMsgString();
            double width = c["noticeBg"].width();
            auto desc = components::layout::text(std::trunc(width),
                std::trunc(lumo::common::VQUtil::getTextHeight(width, text, fonts::FontSize::NORMAL(), true)), text, fonts::FontSize::NORMAL(),
                0xF2CD6F, true);
            desc->setVAlign("top");
            desc->setName("ticker");
            return desc;
        } },
};

// The counter's digits in a row under the label.
template <int32_t I>
components::layout::Row<ZhaoCaiCell> ZhaoCaiCell::digitRow()
{
    // With a digit 60 wide and a scale of 1 the five digits start at 55, 125, 195, 265 and 335.
    return { .kind = Kind::Custom, .x = [](const Ctx& c) { return 55 * c.u + I * (c.it().width() + 10 * c.u); },
        .y = alignTop("label", 45),
        .make = [](ZhaoCaiCell& cell, const Ctx&) -> DisplayRef {
            auto digit = runtime::make<ZhaoCaiNumber>(GameUI::atlas_number, cell.getAtlas(ATLAS), 0);
            // A digit that finishes rolling reports here, and numberEffectEnd() counts the
            // reports.
            digit->effectEndFun = runtime::bind(&cell, [&cell] { cell.numberEffectEnd(); });
            // Cells are appended in row order, so index 0 is the leftmost digit, the order
            // digitsOf() also uses.
            cell._numberCells.push_back(digit);
            return digit;
        } };
}

// One row per digit of DIGITS.
const components::layout::Row<ZhaoCaiCell> ZhaoCaiCell::kDigits[DIGITS] = { digitRow<0>(), digitRow<1>(), digitRow<2>(), digitRow<3>(), digitRow<4>() };

ZhaoCaiCell::ZhaoCaiCell() : ActivityCell(ATLAS) {}

std::string ZhaoCaiCell::getTimeString(int32_t t)
{
    // Each unit is what the larger ones leave over: 90061 seconds give 1 day, 1 hour, 1 minute and
    // 1 second. Numbers are not padded with zeros.
    int32_t d = t / 86400, h = (t - d * 86400) / 3600, m = (t - d * 86400 - h * 3600) / 60, s = t - d * 86400 - h * 3600 - m * 60;
    return std::to_string(d) + "天" + std::to_string(h) + "小时" + std::to_string(m) + "分钟" + std::to_string(s) + "秒";
}

// Dividing by a floating-point 86400 keeps the fraction for ceil: 86400 seconds are 1 day, 86401
// are 2, and 0 stays 0.
int32_t ZhaoCaiCell::daysLeft(int32_t seconds) { return runtime::ecma::toInt32(std::ceil(seconds / 86400.0)); }

std::vector<int32_t> ZhaoCaiCell::digitsOf(int32_t amount)
{
    // Negative amounts count as 0, so no minus sign can end up among the digits.
    std::string text = std::to_string(std::max(amount, 0));
    // Longer amounts keep their last five digits.
    if (text.size() > static_cast<size_t>(DIGITS))
        text = text.substr(text.size() - DIGITS);
    // Padding makes the result exactly DIGITS long, which startEffect() relies on when it indexes
    // by cell. 42 becomes 0, 0, 0, 4, 2, and 1234567 becomes 3, 4, 5, 6, 7.
    std::vector<int32_t> digits(static_cast<size_t>(DIGITS) - text.size(), 0);
    for (char c : text)
        digits.push_back(c - '0');
    return digits;
}

std::string ZhaoCaiCell::goldText() const
{
    auto& center = components::VQToolkitControl::center();
    // Reads as 0 until a player is present. A NaN or infinite amount also shows 0, because
    // converting it to an integer is undefined in C++.
    double gold = center && center->player ? center->player->yuanbao : 0;
    return "现有　" + std::to_string(std::isfinite(gold) ? int64_t(gold) : 0);
}

// Takes three kinds of message. A query record may come first and replaces the current one; a
// result or a ticker message changes the record in place and is dropped while there is none.
void ZhaoCaiCell::setData(const std::string& key, const runtime::Value& data)
{
    if (data.isNullish())
        return;
    if (key == ClientDataType::ZHAOCAI_QUERY.name) {
        auto record = data.as<ZhaoCaiRes>();
        if (!record)
            return;
        _zhaoCaiData = record;
        computeLeftTime();
        // An existing display is refreshed. If the UI has been built but nothing could be drawn
        // for lack of a record, this is where the drawing happens.
        if (_bg)
            updateView();
        else if (built())
            drawView();
        return;
    }
    if (!_zhaoCaiData)
        return;
    if (key == ClientDataType::ZHAOCAI_RESULT.name) {
        auto result = data.as<ZhaoCaiResult>();
        if (!result)
            return;
        _zhaoCaiResult = result;
        // The stored query record is shared: the hub reads these to list the activity.
        result->cost = _zhaoCaiData->cost;
        // The price just paid was copied into the result above; overwriting it sooner would lose
        // it. With a cost of 10 and a next cost of 20, the result keeps 10 and the record moves on
        // to 20.
        _zhaoCaiData->cost = result->nextCost;
        _zhaoCaiData->left = result->left;
        _zhaoCaiData->endTime = result->endTime;
        // endTime counts seconds from initTime, so the two must change together; a new endTime
        // with the old initTime would have the elapsed time subtracted again by computeLeftTime().
        _zhaoCaiData->initTime = runtime::utils::getTimer();
        _leftTime = result->endTime;
        if (_bg)
            updateView();
        // Without digit cells there is nothing to roll, and the result just updates the record.
        if (!_numberCells.empty())
            startEffect();
        return;
    }
    if (key == ClientDataType::ZHAOCAI_MSG.name) {
        auto notice = data.as<net::data::huodong::ZhaoCaiMessege>();
        if (!notice || !_zhaoCaiData->msg)
            return;
        auto& messages = *_zhaoCaiData->msg;
        messages.push_back(runtime::Value(notice->msg.value_or("")));
        // Drops the oldest entries until ten remain; a loop, since the record itself may have
        // arrived with more.
        while (messages.size() > MAX_MESSAGES)
            messages.erase(messages.begin());
        if (_desc) {
            std::string text = getMsgString();
            // The height has to follow the new text, because stepTicker() decides from it whether
            // and how far to scroll.
            _desc->setHeight(std::trunc(lumo::common::VQUtil::getTextHeight(_desc->width(), text, 0, false)));
            _desc->setText(text);
            startMoveMSG();
        }
    }
}

void ZhaoCaiCell::computeLeftTime()
{
    // The timer runs in milliseconds, endTime in seconds. With endTime 3600, initTime 10000 and
    // the timer at 25500, 15.5 seconds have passed and 3584.5 is cut to 3584.
    if (_zhaoCaiData)
        _leftTime = runtime::ecma::toInt32(_zhaoCaiData->endTime - (runtime::utils::getTimer() - _zhaoCaiData->initTime) / 1000.0);
}

void ZhaoCaiCell::initUI()
{
    // A record delivered by setData() earlier is kept; otherwise the stored one is used. If there
    // is none either, drawView() does nothing and the next query record triggers it.
    if (!_zhaoCaiData)
        _zhaoCaiData = stored(ClientDataType::ZHAOCAI_QUERY);
    drawView();
}

void ZhaoCaiCell::drawView()
{
    // May be called at any time: it waits for record and atlas, and a set _bg stops a second copy
    // from being built over the first.
    if (!_zhaoCaiData || !atlasLoadComplete() || _bg)
        return;
    auto atlas = getAtlas(ATLAS);
    buildTable(*this, kLayout, { .atlas = atlas });
    if (!_label)
        return;
    // The digits need "label" from the table just built. Their own table is not kept, since the
    // cells are reached through _numberCells.
    components::layout::build(*this, kDigits, { .earlier = &*ownTable() });
    // With no draws left the price row is not made at all, so _price and _reqireField stay empty
    // for the life of this display.
    if (_zhaoCaiData->left >= 1) {
        _price = components::layout::build(*this, kPrice, { .atlas = atlas, .earlier = &*ownTable() });
        if (_reqireField)
            _reqireField->setText(std::to_string(_zhaoCaiData->cost));
    }
    components::layout::build(*this, kBottom, { .atlas = atlas, .earlier = &*ownTable() });
    if (_yuanBaoField)
        _yuanBaoField->setText(goldText());
    // Comes last, as it needs _bg, fills the label and starts the tick that moves the finished
    // pieces.
    startMoveMSG();
}

// Refreshes the texts a new record changes. It neither recomputes _leftTime, which setData() has
// already set, nor touches the tick.
void ZhaoCaiCell::updateView()
{
    if (!_zhaoCaiData)
        return;
    if (_label)
        _label->setText(activityLine(_leftTime, _zhaoCaiData->left, "只赚不赔"));
    if (_zhaoCaiData->left >= 1 && _reqireField)
        _reqireField->setText(std::to_string(_zhaoCaiData->cost));
}

void ZhaoCaiCell::startMoveMSG()
{
    if (!_zhaoCaiData || !_bg)
        return;
    // The tick merely counts down by one, so the remaining time is taken afresh from the timer
    // before it starts.
    computeLeftTime();
    if (_label)
        _label->setText(activityLine(_leftTime, _zhaoCaiData->left, "稳赚不赔"));
    startTick(runtime::listener(this, &ZhaoCaiCell::updateText), 10);
}

std::string ZhaoCaiCell::getMsgString() const
{
    std::string text;
    if (!_zhaoCaiData || !_zhaoCaiData->msg)
        return text;
    // A flag rather than a test for empty text, because a first entry that is empty still needs
    // its line break: "" and "A" give a blank line and then "A".
    bool first = true;
    for (const auto& entry : *_zhaoCaiData->msg) {
        if (!first)
            text += "\r";
        first = false;
        text += entry.isNullish() ? "" : entry.toString();
    }
    return text;
}

void ZhaoCaiCell::updateText()
{
    // Each call takes one second off. Below zero the field is no longer written, so it stays at
    // zero seconds.
    _leftTime -= 1;
    if (_leftTime >= 0 && _timeFiled)
        _timeFiled->setText(getTimeString(_leftTime));
    // Lets two calls pass and scrolls on the third: _timeGap goes 0, 1, 2 and back to 0.
    if (_timeGap != 2) {
        ++_timeGap;
        return;
    }
    _timeGap = 0;
    stepTicker();
}

// Moves the ticker up by one line, or back to the top after its end has been shown. Text that fits
// in the pane stays still.
void ZhaoCaiCell::stepTicker()
{
    if (!_desc || !_descPanel)
        return;
    double u = Constants::uiScale();
    double pane = _descPanel->clipRect()->height;
    double height = _desc->height();
    if (height <= pane)
        return;
    if (height + _desc->y() <= pane) {
        _desc->setY(0);
        return;
    }
    double target = _desc->y() - fonts::FontSize::NORMAL() - 3 * u;
    // Snaps to the exact end when the step would stop close to it. With a pane of 100, text of
    // 190, steps of 23 and a scale of 1, y goes 0, -23, -46, -69; the next target of -92 misses
    // the end by 2 and becomes -90. The step after that finds 190 - 90 = 100 and returns to 0.
    if (std::abs(target + height - pane) < 5 * u)
        target = pane - height;
    auto tween = runtime::make<engine::animation::Tween>(_desc.ref(), 1.0, "linear");
    tween->moveTo(_desc->x(), target);
    bag().tween(tween);
}

bool ZhaoCaiCell::priceShown() const { return _reqireField && _reqireField->visible(); }

// Hides or shows the built price pieces without destroying them, so the row can come back after
// the celebration. Nothing happens if the row was never built.
void ZhaoCaiCell::showPrice(bool visible)
{
    if (!_price)
        return;
    for (const auto& [name, piece] : _price->elements())
        piece->setVisible(visible);
}

// Starts a draw: checks the remaining count, then the gold, then sends the request. The count is
// not changed here; it arrives with the result.
void ZhaoCaiCell::onTrigger()
{
    if (!_zhaoCaiData)
        return;
    if (_zhaoCaiData->left <= 0) {
        if (auto& hub = game::handlers::GameHandle::getInstance())
            hub->addSystemNotice(NO_DRAWS);
        return;
    }
    auto& center = components::VQToolkitControl::center();
    // The check opens its own prompt when the gold is short.
    if (!center || !center->checkYuanBaoEnough(_zhaoCaiData->cost))
        return;
    data::support::send([](net::client::VQClient& client) { client.modZhaocai()->requestZhaoCai(); });
    // The price stays hidden while the digits roll and the celebration plays;
    // oneEffectStopHandler() brings it back.
    showPrice(false);
}

void ZhaoCaiCell::startEffect()
{
    // Without a result the digits are those of 0.
    auto digits = digitsOf(_zhaoCaiResult ? _zhaoCaiResult->ybCount : 0);
    int32_t n = static_cast<int32_t>(_numberCells.size());
    for (int32_t i = 0; i < n; ++i) {
        auto& cell = *_numberCells[static_cast<size_t>(i)];
        cell.setCount(digits[static_cast<size_t>(i)]);
        // The limit falls from left to right: with five cells it is 5, 4, 3, 2, 1.
        cell.maxLoopTime = n - i;
        cell.startEffect();
    }
    // The disabled button also marks the effect as running, which onPlayerDataChanged() checks.
    if (_btn)
        _btn->setIsEnabled(false);
    _callBackCount = 0;
}

void ZhaoCaiCell::numberEffectEnd()
{
    // Acts on the report that completes the set; with five cells the first four return here.
    if (++_callBackCount != static_cast<int32_t>(_numberCells.size()))
        return;
    // The window and the button wait for the celebration's end, while the gold line is brought up
    // to date straight after it starts.
    _celebration.play(CELEBRATION, runtime::Value::null(), [this](int32_t) { oneEffectStopHandler(); });
    if (_yuanBaoField)
        _yuanBaoField->setText(goldText());
}

void ZhaoCaiCell::oneEffectStopHandler()
{
    if (_zhaoCaiResult)
        common::VQPopUpManager::addPopUp(runtime::make<pop::ZhaoCaiResultWindow>(_zhaoCaiResult), true);
    if (_btn)
        _btn->setIsEnabled(true);
    // After the last draw the price stays hidden. The button is enabled regardless, so a further
    // tap leads to the notice that no draws are left.
    if (_zhaoCaiData && _zhaoCaiData->left >= 1 && _price) {
        showPrice(true);
        if (_reqireField)
            _reqireField->setText(std::to_string(_zhaoCaiData->cost));
    }
    for (auto& cell : _numberCells)
        cell->setCount(0);
}

void ZhaoCaiCell::onPlayerDataChanged()
{
    // While the button is disabled a draw is being shown, and new gold would give away the win
    // before the digits stop. numberEffectEnd() writes the amount then.
    if (_btn && _btn->isEnabled() && _yuanBaoField)
        _yuanBaoField->setText(goldText());
}

void ZhaoCaiCell::resetCacheView()
{
    ActivityCell::resetCacheView();
    // Resumes from the timer rather than from the old _leftTime, so time spent out of view is
    // accounted for.
    startMoveMSG();
}

// Takes the display down but keeps the record and the last result, so drawView() can build it
// again from the same data.
void ZhaoCaiCell::releaseDisplay()
{
    // The ticker's tween goes with the text it moves; the celebration with its cell.
    if (_desc) {
        if (auto* juggler = engine::core::Engine::currentJuggler())
            juggler->removeTweens(_desc.get());
    }
    _celebration.clear();
    for (auto& cell : _numberCells)
        cell->removeFromParent(true);
    // Emptied because a redraw appends five new cells; leftovers would upset the count in
    // numberEffectEnd() and run past the digits in startEffect().
    _numberCells.clear();
    _price.reset();
    // Clearing _bg is what lets drawView() build again; the other handles go null so that late
    // data or ticks skip pieces that are gone.
    _bg = nullptr;
    _btn = nullptr;
    _timeFiled = nullptr;
    _label = nullptr;
    _desc = nullptr;
    _descPanel = nullptr;
    _yuanBaoField = nullptr;
    _reqireField = nullptr;
}

void ZhaoCaiCell::dispose()
{
    // The slot was made on this cell, so it is emptied before the base class tears the cell down.
    _celebration.clear();
    ActivityCell::dispose();
}

}
