/*
 * Runs queued messages across the title board as a ticker made of two text lines that take turns.
 * addNotice queues a message and startMove loads both lines and starts the frame handler. On each
 * frame a line either moves left or, once it is fully out, takes the next message and goes behind
 * the other. A message that is too wide is cut, and its remainder returns to the front of the
 * queue. When both lines are empty the handler stops and a timer for the notice data's own check
 * is added.
 */
#include "lumo/ui/displays/title/NoticeUI.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/common/VQUtil.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/ui/components/layout/Vocabulary.h"
#include "lumo/ui/data/NoticeDataManager.h"
#include "lumo/ui/fonts/FontSize.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/Strings.h"
#include "runtime/net/URLRequest.h"
#include "runtime/net/navigateToURL.h"
#include "toolkit/controls/ScrollContainer.h"
#include "toolkit/core/PropertyProxy.h"

namespace lumo::ui::displays::title {

using lumo::common::Constants;
using engine::events::Event;
using engine::text::TextField;
using net::data::message::MessageChat;
using runtime::Ref;
using namespace components::layout::vocabulary;

namespace {

// Uses the same font size as the two lines, so the result can serve as their width.
double measure(const std::string& text) { return lumo::common::VQUtil::getTextWidth(text, fonts::FontSize::NORMAL(), false); }

// The cut after `count` UTF-16 units, moved back off the middle of a surrogate pair (forward
// when that would leave the first piece empty).
int32_t characterBoundary(const std::u16string& units, int32_t count)
{
    // In UTF-16 a character beyond the basic plane takes two units, a high one followed by a low
    // one.
    auto isLow = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    auto isHigh = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    // A cut at either end splits nothing, and returning here keeps both index reads below in
    // range.
    if (count <= 0 || count >= static_cast<int32_t>(units.size()))
        return count;
    // For A, high, low a cut at 2 moves back to 1. For high, low a cut at 1 moves on to 2, because
    // 0 would show nothing and queue the same text again.
    if (isHigh(units[count - 1]) && isLow(units[count]))
        return count > 1 ? count - 1 : count + 1;
    return count;
}

// Null before the data centre exists, so callers test the result.
Ref<data::NoticeDataManager> noticeData()
{
    const auto& data = NoticeUI::center();
    return data ? data->noticeData : nullptr;
}

// The container serves only to clip: scrolling is off in both directions and it takes no touches.
DisplayRef clipOf(NoticeUI&, const Ctx&)
{
    auto clip = runtime::make<toolkit::controls::ScrollContainer>();
    clip->scrollerProperties()->setProperty("horizontalScrollPolicy", runtime::Value("off"));
    clip->scrollerProperties()->setProperty("verticalScrollPolicy", runtime::Value("off"));
    clip->setTouchable(false);
    return clip;
}

double bgWidth(const Ctx& c) { return c["bg"].width(); }
double lineWidth(const Ctx& c) { return std::min(bgWidth(c), NoticeUI::MAX_LINE_WIDTH); }

}

// Kept apart from the other rows because it is built into the static image sprite, not into the
// window itself.
const components::layout::Row<NoticeUI> NoticeUI::kBackground[] = {
    { .name = "bg", .atlas = "ui_title", .region = "notice_bg", .scaleX = rw(1), .scaleY = r(1),
        .width = fill },
};

// Both lines share one definition and differ only in the handle they bind. Their parent is the
// clip, so x is counted from the strip's left edge.
#define LUMO_LINE(HANDLE) \
    { .kind = Kind::Text, .size = fonts::FontSize::NORMAL, .color = 0xFFFFFF, .hAlign = "left", .vAlign = "top", \
        .width = lineWidth, .height = heightOf("bg"), .parent = "clip", .bind = to<&NoticeUI::HANDLE> }

// The two lines run inside a strip that clips them to the board.
const components::layout::Row<NoticeUI> NoticeUI::kLayout[] = {
    { .name = "clip", .kind = Kind::Custom, .width = widthOf("bg", -70),
        .height = heightOf("bg", r(-10)), .x = 35, .y = r(10), .make = clipOf },
    LUMO_LINE(_txt1),
    LUMO_LINE(_txt2),
};

#undef LUMO_LINE

// The gap between separate messages is a third of the stage width, 320 on a stage 960 wide. The
// speed is a distance per frame, so the pace follows the frame rate.
NoticeUI::NoticeUI() : UIWindow(-1), notice_gap(Constants::StageWidth() / 3.0), speed(2 * Constants::uiScale()) {}

void NoticeUI::initialize()
{
    // Not the base initialisation: the ticker stays "in stage" once it was, whatever board
    // it moves to.
    addAtlas("ui_title");
    loadAtlas();
}

void NoticeUI::initUI()
{
    UIWindow::initUI();
    // Opened so that the board can be added, then flattened again with it inside.
    staticImageSprite()->unflatten();
    const auto board = components::layout::build(*this, kBackground, { .root = staticImageSprite().get() });
    staticImageSprite()->flatten();
    _bg = board["bg"];
    // The first build is passed along so that these rows can look up "bg" by name.
    components::layout::build(*this, kLayout, { .earlier = &board });
    // Messages queued before the window was ready start running here.
    startMove();
}

void NoticeUI::addNotice(const Ref<MessageChat>& message)
{
    if (!message)
        return;
    // Urgent messages go to the front, so the latest comes first: a waiting, then urgent b and c,
    // gives c, b, a.
    if (message->rightNow)
        _notices.insert(_notices.begin(), message);
    else
        _notices.push_back(message);
    if (inStage && atlasLoadComplete())
        startMove();
}

// Takes the first message off the queue and puts it, or its first piece, in the line. The queue
// must not be empty. The record is returned so that placeAfter can tell a continuation from a new
// message.
Ref<MessageChat> NoticeUI::loadLine(TextField& line)
{
    Ref<MessageChat> record = _notices.front();
    _notices.erase(_notices.begin());
    if (!record->message)
        record->message = "";
    const std::string& message = *record->message;
    double w = measure(message);
    if (w > MAX_LINE_WIDTH) {
        // Cut by character count: 90 units at 2.5 times the limit make 3 pieces, so 30 are shown
        // and 60 go back. The remainder is measured afresh when it is loaded and may be cut again.
        int32_t pieces = static_cast<int32_t>(std::ceil(w / MAX_LINE_WIDTH));
        std::u16string units = runtime::str::toUtf16(message);
        int32_t cut = characterBoundary(units, static_cast<int32_t>(units.size()) / pieces);
        std::string shown = runtime::str::fromUtf16(std::u16string_view(units).substr(0, static_cast<size_t>(cut)));
        auto rest = runtime::make<MessageChat>();
        rest->err = record->err;
        rest->name = record->name;
        rest->position = record->position;
        rest->rightNow = record->rightNow;
        rest->vip = record->vip;
        rest->message = runtime::str::fromUtf16(std::u16string_view(units).substr(static_cast<size_t>(cut)));
        // Marks the remainder as a continuation, so it follows its first piece without a gap. It
        // goes to the front of the queue so that no waiting message comes between them.
        rest->connected = true;
        _notices.insert(_notices.begin(), rest);
        line.setWidth(measure(shown));
        line.setText(shown);
    } else {
        line.setWidth(w);
        line.setText(message);
    }
    return record;
}

// With the other line at 100 and 200 wide, a continuation starts at 300, where that text ends;
// with a gap of 320 anything else starts at 620. A cleared line has no record and takes the gap
// too.
void NoticeUI::placeAfter(TextField& line, TextField& other, const Ref<MessageChat>& loaded)
{
    if (loaded && loaded->connected)
        line.setX(other.x() + other.textBounds().width);
    else
        line.setX(other.x() + other.width() + notice_gap);
}

// The empty text is what enterFrameHandler looks for to stop. The line still gets a width, since
// recycle needs one to tell when it has left.
void NoticeUI::clearLine(TextField& line)
{
    line.setWidth(_bg->width());
    line.setText("");
}

void NoticeUI::startMove()
{
    // Does nothing while the ticker runs, so the frame handler is added once per run, and nothing
    // before the lines are built.
    if (_notices.empty() || _isStart || !_txt1)
        return;
    _isStart = true;
    loadLine(*_txt1);
    // Starts at the board's width, so the text comes in from the right.
    _txt1->setX(_bg->width());
    Ref<MessageChat> second;
    if (!_notices.empty())
        second = loadLine(*_txt2);
    else
        clearLine(*_txt2);
    placeAfter(*_txt2, *_txt1, second);
    addEventListener(Event::ENTER_FRAME, runtime::listener(this, &NoticeUI::enterFrameHandler));
}

void NoticeUI::recycle(TextField& line, TextField& other)
{
    // The line is out once its right edge reaches 0: at a width of 200 that is x = -200 or less.
    // On that frame it is reloaded and placed, not moved.
    if (line.x() <= -line.width()) {
        Ref<MessageChat> loaded;
        if (!_notices.empty())
            loaded = loadLine(line);
        else
            clearLine(line);
        placeAfter(line, other, loaded);
    } else {
        line.setX(line.x() - speed);
    }
}

void NoticeUI::enterFrameHandler(Event&)
{
    if (!_txt1 || !_txt2)
        return;
    recycle(*_txt1, *_txt2);
    recycle(*_txt2, *_txt1);
    // Tested after both lines had their chance to reload, so a message taken on this frame keeps
    // the ticker going. Clearing _isStart lets the next addNotice start it again.
    if (_txt1->text().empty() && _txt2->text().empty()) {
        _isStart = false;
        if (auto notices = noticeData())
            lumo::common::TimerManager::getInstance().add(runtime::listener(notices.get(), &data::NoticeDataManager::checkAutoMsgByTime), true, 10);
        removeEventListener(Event::ENTER_FRAME, runtime::listener(this, &NoticeUI::enterFrameHandler));
    }
}

// Opens the address from the game configuration; a missing, empty or non-text value does nothing.
void NoticeUI::go360BBS(Event&)
{
    const auto& data = center();
    if (!data)
        return;
    runtime::Value url = data->gameConfig.isObject() ? data->gameConfig["URL"] : runtime::Value();
    if (!url.isString() || url.asString().empty())
        return;
    // The address comes from the server's configuration: only a web page is opened.
    const std::string& address = url.asString();
    std::string lower = runtime::str::toLowerCase(address);
    if (!runtime::str::startsWith(lower, "http://") && !runtime::str::startsWith(lower, "https://")) {
        runtime::trace("NoticeUI: link refused, not an http or https address: " + address);
        return;
    }
    runtime::net::navigateToURL(runtime::net::URLRequest(address));
}

void NoticeUI::dispose()
{
    if (isDisposed())
        return;
    // Holds a reference to this object until the end, as the removals below might release the last
    // other one.
    auto self = selfRef();
    if (_bg) {
        _bg->removeFromParent(true);
        _bg = nullptr;
    }
    // The timer calls the notice data, not this object, so it has to be taken off separately from
    // the frame handler.
    if (auto notices = noticeData())
        lumo::common::TimerManager::getInstance().remove(runtime::listener(notices.get(), &data::NoticeDataManager::checkAutoMsgByTime));
    removeEventListener(Event::ENTER_FRAME, runtime::listener(this, &NoticeUI::enterFrameHandler));
    UIWindow::dispose();
}

}
