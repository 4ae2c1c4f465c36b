/*
 * Fetches two documents and decides what of them reaches the player. The announcement document is
 * filtered by date and shown through a callback once both it and the caller's conditions are in,
 * in either order. The notice document feeds a rotation: a counted tick picks the next entry,
 * tests its filters against the player, the clock and the channel, and hands the text to the hub
 * as a chat record. Each fetch has its own loader and flag, and its listeners come off before a
 * new fetch or on an outcome.
 */
#include "lumo/ui/data/NoticeDataManager.h"

#include <random>

#include "lumo/common/Constants.h"
#include "lumo/common/TimerManager.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/message/MessageChat.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/ui/data/support/StoredItems.h"
#include "runtime/Date.h"
#include "runtime/Ecma.h"
#include "runtime/JSON.h"
#include "runtime/Listener.h"
#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "toplevel/Game.h"
#include "toplevel/RequestConfig.h"

namespace lumo::ui::data {

using runtime::Value;
using runtime::events::Event;
using runtime::events::IOErrorEvent;
using runtime::events::SecurityErrorEvent;

namespace {

// "?rnd=" and a random number in [0, 1): the fetches are never answered from a cache.
std::string cacheBuster()
{
    // Static, so the engine is seeded once and later calls continue its sequence.
    static std::mt19937 engine { std::random_device {}() };
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return "?rnd=" + runtime::ecma::numberToString(unit(engine));
}

// A filter key counts as absent when its value is missing, 0, null or empty text.
bool present(const Value& entry, const char* key)
{
    if (!entry.has(key))
        return false;
    const Value& v = entry[key];
    return !(v.isNullish() || (v.isNumber() && v.toNumber() == 0) || (v.isString() && v.asString().empty()));
}

// Keeps empty pieces and returns at least one, so callers may read element 0 unchecked: "5-" gives
// "5" and "".
std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// "a" or "a-b": the value equals a, or lies between a and b.
bool inRange(const Value& filter, double value)
{
    // "10-20" gives the bounds 10 and 20, so 20 passes and 21 fails. A part that is not a number,
    // or more than two parts, rejects every value.
    auto parts = split(filter.toString(), '-');
    std::vector<double> bounds;
    for (auto& p : parts) {
        double n = runtime::ecma::toNumber(p);
        if (std::isnan(n))
            return false;
        bounds.push_back(n);
    }
    if (bounds.size() == 1)
        return value == bounds[0];
    if (bounds.size() == 2)
        return bounds[0] <= value && value <= bounds[1];
    return false;
}

// "H:MM-H:MM", both ends inclusive; a window whose end is before its start runs over
// midnight. A value that is not two times is no filter.
bool inTimeWindow(const Value& filter, const runtime::Date& now)
{
    // Without exactly one dash the entry is not filtered; with two ends, an end that is not H:MM
    // rejects it.
    auto ends = split(filter.toString(), '-');
    if (ends.size() != 2)
        return true;
    int minutes[2];
    for (int i = 0; i < 2; ++i) {
        auto hm = split(ends[i], ':');
        double h = runtime::ecma::toNumber(hm[0]);
        double m = hm.size() > 1 ? runtime::ecma::toNumber(hm[1]) : std::nan("");
        if (hm.size() != 2 || std::isnan(h) || std::isnan(m))
            return false;
        minutes[i] = static_cast<int>(h) * 60 + static_cast<int>(m);
    }
    // Minutes since midnight: "22:00-2:00" gives 1320 and 120, so the last test applies; 23:30
    // (1410) passes and 12:00 (720) fails.
    int at = static_cast<int>(now.getHours()) * 60 + static_cast<int>(now.getMinutes());
    if (minutes[0] <= minutes[1])
        return minutes[0] <= at && at <= minutes[1];
    return at >= minutes[0] || at <= minutes[1];
}

}

// A localClock, when set, replaces the system time for both the date and the time window checks.
double NoticeDataManager::now() const
{
    return localClock ? localClock() : runtime::Date::now();
}

void NoticeDataManager::loadGongGao()
{
    // Each caller's fetch gets its own retries.
    _ioErrorTimes = 0;
    fetchGongGao();
}

// Retries come through here too, so the error count is left alone. The old loader loses its
// listeners before it is replaced, or its late events would pass for this fetch's outcome.
void NoticeDataManager::fetchGongGao()
{
    removeGongGaoListeners();
    _urlRequest = runtime::make<runtime::net::URLRequest>(RequestConfig::channelUrl + "gonggao.php" + cacheBuster());
    _loader = runtime::make<runtime::net::URLLoader>();
    _loader->setDataFormat("text");
    _loader->addEventListener(Event::COMPLETE, runtime::listener(this, &NoticeDataManager::loadGongGaoCompleteHandler));
    _loader->addEventListener(IOErrorEvent::IO_ERROR, runtime::listener(this, &NoticeDataManager::errorGongGaoHandler));
    _loader->addEventListener(
        SecurityErrorEvent::SECURITY_ERROR, runtime::listener(this, &NoticeDataManager::errorGongGaoHandler));
    // Set after the removal above, which clears it, and before the load, so that an outcome finds
    // it set.
    _gongGaoFetching = true;
    _loader->load(_urlRequest);
}

void NoticeDataManager::removeGongGaoListeners()
{
    _gongGaoFetching = false;
    if (_loader)
        _loader->removeEventListenersOf(*this);
}

void NoticeDataManager::errorGongGaoHandler(Event&)
{
    // The count is 0, 1 and 2 at the three retries, so one load makes at most four fetches.
    if (_ioErrorTimes > 2) {
        removeGongGaoListeners();
        return;
    }
    ++_ioErrorTimes;
    fetchGongGao();
}

void NoticeDataManager::loadGongGaoCompleteHandler(Event&)
{
    removeGongGaoListeners();
    std::string text = _loader && _loader->data().isString() ? _loader->data().asString() : std::string();
    if (text.empty())
        return;
    Value doc;
    try {
        doc = runtime::JSON::parse(text);
    } catch (const std::exception&) {
        support::logSkipped(NAME, "announcement document is not JSON");
        return;
    }
    if (!doc.isObject())
        return;
    runtime::Date day(now());
    // Dates compare as plain numbers: 5 March 2024 is 20240305. getMonth counts from 0, hence the
    // added 1.
    double today = day.getFullYear() * 10000 + (day.getMonth() + 1) * 100 + day.getDate();
    if (doc.has("gonggao")) {
        const Value& list = doc["gonggao"];
        if (!list.isArray()) {
            support::logSkipped(NAME, "announcement list is not a list");
            return;
        }
        auto& items = list.asArray();
        // Runs backwards so that an erase does not shift entries still to be visited. Both the
        // first and the last day count as valid.
        for (size_t i = items.size(); i-- > 0;) {
            const Value& item = items[i];
            double from = item.isObject() ? runtime::ecma::toInt32(item["time"].toNumber()) : 0;
            double to = item.isObject() ? runtime::ecma::toInt32(item["endtime"].toNumber()) : 0;
            if (!item.isObject() || from > today || to < today)
                items.erase(items.begin() + static_cast<ptrdiff_t>(i));
        }
        _gonggaos = list;
    }
    if (doc.has("show"))
        _showGongGao = doc["show"].isString() && doc["show"].asString() == "true";
    // The level is also what marks the document as loaded; one without it does not open the way
    // for the callback.
    if (doc.has("showLev")) {
        _loaded = true;
        _showLev = doc["showLev"].toInt32();
    }
    tryShowGongGao();
}

// Stores the conditions and tries at once; if the document is not in yet, its completion handler
// tries again with them.
void NoticeDataManager::callShowGongGao(bool show, bool repeat, int32_t playerLevel, std::function<void()> callback)
{
    _show = show;
    _repeat = repeat;
    _playerLevel = playerLevel;
    _showGongGaoCallback = std::move(callback);
    tryShowGongGao();
}

// Whichever comes last, the document or the caller's wishes, decides by the same rule.
void NoticeDataManager::tryShowGongGao()
{
    // One of the three flags is enough, but the loaded document, the level and the callback are
    // all required.
    if (!(_show || _repeat || _showGongGao) || !_loaded || _playerLevel < _showLev || !_showGongGaoCallback || _showed)
        return;
    // Set before the call, so a callback that leads back here does not run twice. The copy stays
    // valid if the stored callback is replaced meanwhile.
    _showed = true;
    auto callback = _showGongGaoCallback;
    callback();
}

// Makes a single attempt: on an error the listeners go and _notices keeps what it held.
void NoticeDataManager::loadNotice()
{
    removeNoticeListeners();
    _noticeLoader = runtime::make<runtime::net::URLLoader>();
    _noticeLoader->setDataFormat("text");
    _noticeLoader->addEventListener(Event::COMPLETE, runtime::listener(this, &NoticeDataManager::loadCompleteHandler));
    _noticeLoader->addEventListener(IOErrorEvent::IO_ERROR, runtime::listener(this, &NoticeDataManager::errorHandler));
    _noticeLoader->addEventListener(
        SecurityErrorEvent::SECURITY_ERROR, runtime::listener(this, &NoticeDataManager::errorHandler));
    _noticeFetching = true;
    _noticeLoader->load(runtime::net::URLRequest(lumo::common::Constants::Config_WebServer() + "notice.json" + cacheBuster()));
}

void NoticeDataManager::removeNoticeListeners()
{
    _noticeFetching = false;
    if (_noticeLoader)
        _noticeLoader->removeEventListenersOf(*this);
}

void NoticeDataManager::loadCompleteHandler(Event&)
{
    removeNoticeListeners();
    Value doc;
    try {
        doc = runtime::JSON::parse(_noticeLoader->data().toString());
    } catch (const std::exception&) {
        support::logSkipped(NAME, "notice document is not JSON");
        return;
    }
    // Without a notice entry the value is no array, which makes the next publishing turn stop the
    // timer.
    _notices = doc.isObject() && doc.has("notice") ? doc["notice"] : Value();
    checkAutoMsgByTime();
}

void NoticeDataManager::errorHandler(Event&)
{
    removeNoticeListeners();
}

void NoticeDataManager::checkAutoMsgByTime()
{
    // After a publishing turn, three calls only count and the fourth publishes. A parsed notice
    // download counts as a call too.
    if (_jumpTimes == 3) {
        _jumpTimes = 0;
        pubAClientNotice();
    } else {
        ++_jumpTimes;
    }
}

void NoticeDataManager::pubAClientNotice()
{
    if (!_notices.isArray()) {
        stopPublisher();
        return;
    }
    auto& list = _notices.asArray();
    // The first entry decides the kind of the whole list. Texts go out unfiltered in turn: of two,
    // index 1 sends the second and returns to 0.
    if (list.empty() || list[0].isString()) {
        size_t at = static_cast<size_t>(_msgIndex);
        std::string message = at < list.size() ? list[at].toString() : std::string();
        _msgIndex = at + 1 < list.size() ? _msgIndex + 1 : 0;
        publish(message);
        return;
    }
    if (!publishFromObjects())
        stopPublisher();
}

// False means the index or the entry is unusable, and the caller stops the timer. True also covers
// a full round in which nothing passed, so the timer stays for a later try.
bool NoticeDataManager::publishFromObjects()
{
    auto& list = _notices.asArray();
    const auto& center = support::center();
    auto player = center ? center->player : nullptr;
    runtime::Date clock(now());
    size_t n = list.size();
    // One round at most: with 3 entries and index 2 it tries 2, 0 and 1.
    for (size_t attempt = 0; attempt < n; ++attempt) {
        if (_msgIndex < 0 || static_cast<size_t>(_msgIndex) >= n || !list[static_cast<size_t>(_msgIndex)].isObject())
            return false;
        const Value& entry = list[static_cast<size_t>(_msgIndex)];
        bool pass = true;
        // Without a player the vip and level filters are skipped, not failed.
        if (player && present(entry, "vip"))
            pass = inRange(entry["vip"], player->vip);
        if (pass && player && present(entry, "level"))
            pass = inRange(entry["level"], player->level);
        if (pass && present(entry, "time"))
            pass = inTimeWindow(entry["time"], clock);
        if (pass && present(entry, "channel"))
            pass = entry["channel"].toString() == Game::CID;
        // The index moves on for rejected entries too, and before publishing, so the next turn
        // starts behind the entry just tested.
        bool last = static_cast<size_t>(_msgIndex) + 1 >= n;
        // Past the last entry the rotation starts over.
        _msgIndex = last ? 0 : _msgIndex + 1;
        if (pass) {
            publish(entry["content"].isNullish() ? std::string() : entry["content"].toString());
            return true;
        }
    }
    return true;
}

// Takes the timer callback off even when there is no hub to receive the record; _msgIndex keeps
// the place for a later turn.
void NoticeDataManager::publish(const std::string& message)
{
    auto record = runtime::make<net::data::message::MessageChat>();
    record->message = message;
    if (support::hub())
        support::hub()->onMessagePubNotice(record);
    stopPublisher();
}

void NoticeDataManager::stopPublisher()
{
    lumo::common::TimerManager::getInstance().remove(runtime::listener(this, &NoticeDataManager::checkAutoMsgByTime));
}

}
