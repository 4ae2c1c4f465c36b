/*
 * Compares the player the fixture world reports with the one the client holds and draws. fetch
 * brings the world's answer over HTTP, client builds the same shape from the data center and the
 * title bar, and firstDifference walks the two in a fixed order and words the first mismatch.
 * Turning the fetched body into a Value is left to the caller. The functions keep no state between
 * calls.
 */
#include "toplevel/WorldState.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "lumo/game/dataCenter/ClientDataType.h"
#include "lumo/game/dataCenter/DataCenter.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/data/player/ItemBagData.h"
#include "lumo/net/data/player/ItemData.h"
#include "lumo/net/data/player/PlayerData.h"
#include "lumo/net/data/player/RoleData.h"
#include "lumo/net/data/player/TeamData.h"
#include "lumo/net/data/player/TeamMember.h"
#include "lumo/net/data/player/TeamRes.h"
#include "lumo/ui/components/VQIconLabel.h"
#include "lumo/ui/displays/title/TitleInfoUI.h"
#include "lumo/ui/displays/title/TitleInfoUI2.h"
#include "lumo/ui/displays/title/TitleInfoUI3.h"
#include "lumo/ui/displays/title/TitleBarParts.h"
#include "runtime/Ecma.h"

using lumo::game::dataCenter::ClientDataType;
using lumo::game::handlers::GameHandle;

namespace world_state {

namespace {

constexpr long STATE_TIMEOUT_MS = 5000;
// An answer longer than this is no player's state.
constexpr size_t MAX_BODY = 1 << 20;

// A libcurl write callback: returning anything but the size received makes the transfer fail, so
// it reports n even when it keeps less. With 10 bytes of room left and a block of 16, it keeps 10,
// reports 16, and the download runs on.
size_t collect(char* data, size_t size, size_t count, void* out)
{
    auto* text = static_cast<std::string*>(out);
    size_t n = size * count;
    if (text->size() < MAX_BODY)
        text->append(data, std::min(n, MAX_BODY - text->size()));
    return n;
}

std::string number(double value) { return runtime::Value(value).toString(); }

// The gold and silver the title bar on the stage shows, once its last delivery is drawn.
void shownPurse(runtime::Value& into)
{
    auto& hub = GameHandle::getInstance();
    // While a player delivery is pending the labels may still show older figures, so nothing goes
    // under "shown" and firstDifference skips the title bar.
    if (!hub || hub->isDeliveryPending(ClientDataType::PLAYER_DATA.name))
        return;
    const lumo::ui::displays::title::titlebar::PurseLabels* bar = nullptr;
    using namespace lumo::ui::displays::title;
    // The first of the three bar kinds found on the stage supplies the labels; one that exists but
    // is not in the stage is passed over.
    if (auto one = hub->getUiFromStage<TitleInfoUI>(); one && one->inStage)
        bar = one.get();
    else if (auto two = hub->getUiFromStage<TitleInfoUI2>(); two && two->inStage)
        bar = two.get();
    else if (auto three = hub->getUiFromStage<TitleInfoUI3>(); three && three->inStage)
        bar = three.get();
    if (!bar || !bar->goldLabel() || !bar->silverLabel())
        return;
    auto shown = runtime::Value::newObject();
    shown.set("gold", bar->goldLabel()->text());
    shown.set("silver", bar->silverLabel()->text());
    into.set("shown", shown);
}

}

Answer fetch(const std::string& origin, const std::string& openId)
{
    Answer answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        answer.error = "no HTTP transfer could be made";
        return answer;
    }
    CURL* c = easy.get();
    // Escaping keeps a character such as & in the id from ending the query value early. The buffer
    // belongs to libcurl, hence curl_free as its deleter.
    std::unique_ptr<char, decltype(&curl_free)> id(curl_easy_escape(c, openId.c_str(), static_cast<int>(openId.size())), &curl_free);
    std::string url = origin;
    // The path added below starts with its own slash, so one at the end of the origin is dropped.
    if (url.ends_with('/'))
        url.pop_back();
    url += "/fixture/state?open_id=" + std::string(id ? id.get() : "");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    // The "*" turns proxies off for every host, so proxy settings in the environment cannot divert
    // the request.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, STATE_TIMEOUT_MS);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &answer.body);
    // An HTTP error such as 404 still gives CURLE_OK, as CURLOPT_FAILONERROR is not set, so the
    // caller has to look at `status` too. After a failed transfer `status` stays 0, though `body`
    // may hold what came before the failure.
    if (CURLcode result = curl_easy_perform(c); result != CURLE_OK) {
        answer.error = std::string("the world at ") + origin + " was not reached: " + curl_easy_strerror(result);
        return answer;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

runtime::Value client()
{
    auto& hub = GameHandle::getInstance();
    auto* data = hub ? hub->data().get() : nullptr;
    if (!data || !data->player)
        return runtime::Value();
    const auto& player = *data->player;
    auto state = runtime::Value::newObject();
    state.set("gold", player.yuanbao);
    state.set("silver", player.yinbi);
    state.set("stamina", player.tili);
    state.set("level", player.level);
    state.set("exp", player.weiwang);
    auto lineup = runtime::Value::newArray();
    if (auto team = data->getDataByType(ClientDataType::TEAM_RES.name).as<lumo::net::data::player::TeamRes>(); team && team->team) {
        for (const auto& member : team->team->members) {
            if (!member || !member->role)
                continue;
            auto row = runtime::Value::newObject();
            row.set("pos", member->teamMember);
            row.set("roleId", member->role->role_id);
            row.set("level", member->role->level);
            lineup.push(row);
        }
    }
    state.set("lineup", lineup);
    auto bag = runtime::Value::newObject();
    if (auto items = data->getDataByType(ClientDataType::BAG_DATA.name).as<lumo::net::data::player::ItemBagData>()) {
        for (const auto& item : items->items) {
            if (!item)
                continue;
            // Several bag entries may carry one item id, so their quantities add up: entries of 3
            // and 4 give a count of 7.
            const std::string id = std::to_string(item->itemid);
            bag.set(id, (bag.has(id) ? bag[id].toNumber() : 0) + item->quantity);
        }
    }
    state.set("bag", bag);
    shownPurse(state);
    return state;
}

// A value that is no object gives an empty map, which the bag comparison reads as a count of 0 for
// each item.
std::map<std::string, double> counts(const runtime::Value& bag)
{
    std::map<std::string, double> out;
    if (!bag.isObject())
        return out;
    for (auto& [id, count] : bag.asObject().entries())
        out[id] = count.toNumber();
    return out;
}

std::string firstDifference(const runtime::Value& world, const runtime::Value& client, const std::set<std::string>& skipped,
    const std::set<std::string>& items)
{
    if (!world.isObject())
        return "the world's state is no object";
    if (!client.isObject())
        return "the client holds no player";
    auto compared = [&](const char* field) { return !skipped.contains(field); };
    for (const char* field : { "gold", "silver", "stamina", "level", "exp" }) {
        // A figure the world leaves out is not compared, so a partial state can still agree.
        if (!compared(field) || !world.has(field))
            continue;
        const double held = client[field].toNumber(), told = world[field].toNumber();
        // NaN equals nothing, itself included, so a figure that is no number on either side is
        // reported as a difference.
        if (!(held == told))
            return std::string(field) + ": the client holds " + number(held) + ", the world " + number(told);
    }
    // What the title bar shows, as it draws the world's figures.
    const runtime::Value& shown = client["shown"];
    if (shown.isObject()) {
        // The labels hold formatted text, so the world's number goes through the title bar's own
        // formatter and the two strings are compared.
        if (compared("gold") && world.has("gold") && shown["gold"].toString() != lumo::ui::displays::title::titlebar::goldText(world["gold"].toNumber()))
            return "gold: the title bar shows " + shown["gold"].toString() + ", the world holds " + number(world["gold"].toNumber());
        if (compared("silver") && world.has("silver")
            && shown["silver"].toString() != lumo::ui::displays::title::titlebar::silverText(world["silver"].toNumber()))
            return "silver: the title bar shows " + shown["silver"].toString() + ", the world holds " + number(world["silver"].toNumber());
    }
    if (compared("lineup") && world["lineup"].isArray()) {
        auto rows = [](const runtime::Value& list) {
            // Keyed by place, so the order of the rows does not matter; of two rows on one place
            // the later wins. A value that is no array gives no rows.
            std::map<int32_t, std::pair<int32_t, int32_t>> out;
            for (size_t i = 0; list.isArray() && i < list.length(); ++i)
                out[list[i]["pos"].toInt32()] = { list[i]["roleId"].toInt32(), list[i]["level"].toInt32() };
            return out;
        };
        auto held = rows(client["lineup"]), told = rows(world["lineup"]);
        std::set<int32_t> places;
        for (auto& [pos, row] : held)
            places.insert(pos);
        for (auto& [pos, row] : told)
            places.insert(pos);
        // The places of both sides are walked, so a member only one side has is reported against
        // "nobody" on the other. The set is ordered, so the lowest differing place is the one
        // named.
        for (int32_t pos : places) {
            auto h = held.find(pos), t = told.find(pos);
            auto text = [](const auto& it, const auto& end) {
                return it == end ? std::string("nobody")
                                 : "member " + std::to_string(it->second.first) + " at level " + std::to_string(it->second.second);
            };
            if (h == held.end() || t == told.end() || h->second != t->second)
                return "line-up place " + std::to_string(pos) + ": the client holds " + text(h, held.end()) + ", the world "
                    + text(t, told.end());
        }
    }
    if (compared("bag")) {
        auto held = counts(client["bag"]), told = counts(world["bag"]);
        for (const auto& id : items) {
            // A missing id counts as 0: an item in neither bag agrees, and one the world holds
            // twice but the client lacks differs as 0 against 2.
            const double h = held.contains(id) ? held[id] : 0, t = told.contains(id) ? told[id] : 0;
            if (h != t)
                return "item " + id + ": the client's bag holds " + number(h) + ", the world's " + number(t);
        }
    }
    return {};
}

}
