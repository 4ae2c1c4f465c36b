/*
 * Reads a JSON scenario into lists of steps, checks them before play, and plays them against the
 * running client by injecting touches, text, requests and page switches. Reader builds the
 * Scenario or an error that names the start and step. The caller calls ScenarioPlayer::advance
 * repeatedly with the current time; it goes as far as it can, returns Running while it waits, and
 * keeps its place in members between calls. After StartDone the caller calls nextStart before
 * going on, and once a step has failed later calls return Failed. Pictures and start ends also
 * compare the client with the world.
 */
#include "toplevel/Scenario.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/TouchPhase.h"
#include "engine/events/TouchProcessor.h"
#include "lumo/game/GameClient.h"
#include "lumo/game/GlobalVars.h"
#include "lumo/game/handlers/GameHandle.h"
#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/VQClient.h"
#include "lumo/ui/GameUI.h"
#include "lumo/ui/common/Loading.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/data/support/Requests.h"
#include "lumo/ui/displays/guide/GameGuide.h"
#include "lumo/ui/displays/guide/GuideManager.h"
#include "lumo/ui/displays/login/LoginPage2.h"
#include "lumo/ui/displays/login/SelectetChanelPage.h"
#include "lumo/welcome/Constants_Welcome.h"
#include "lumo/welcome/VersionPage.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"
#include "runtime/net/URLLoader.h"
#include "runtime/text/TextInput.h"
#include "toolkit/controls/Scroller.h"
#include "toolkit/core/PopUpManager.h"
#include "toplevel/GameContainer.h"
#include "toplevel/ScenarioReport.h"
#include "toplevel/Welcome.h"

using lumo::game::handlers::GameHandle;

namespace {

// These states are events that pass in a moment, so polling the client could miss them. A wait for
// one goes to waitReported, which reads the recorded reports, and not to holds.
bool reported(const std::string& state)
{
    return state.rfind("round:", 0) == 0 || state.rfind("skill:", 0) == 0 || state.rfind("effect:", 0) == 0;
}

// Refuses NaN and infinities as well as other types, and leaves out untouched on refusal, so a
// default set beforehand survives.
bool number(const runtime::Value& value, double& out)
{
    if (!value.isNumber() || !std::isfinite(value.toNumber()))
        return false;
    out = value.toNumber();
    return true;
}

// Included scenarios may include others; a chain this deep is a loop or a mistake.
constexpr int MAX_INCLUDE_DEPTH = 8;

// Both bounds are inclusive and must fit an int32_t: the range is checked before the cast because
// converting a double outside the target's range is undefined. 2.0 passes as 2, while 2.5 is
// refused.
bool wholeNumber(const runtime::Value& value, double low, double high, int32_t& out)
{
    double n = 0;
    if (!number(value, n) || n != std::floor(n) || n < low || n > high)
        return false;
    out = static_cast<int32_t>(n);
    return true;
}

// A plain file name of the scenario's folder: included files never leave it.
bool plainName(const std::string& name)
{
    // With both kinds of slash refused, "." and ".." are the only names left that would mean a
    // folder, so they are named one by one; "a..b" is an ordinary name.
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// {"field": "why", ...}: fields of the comparison with the world, each with its reason.
bool notComparedOf(const runtime::Value& value, std::map<std::string, std::string>& out, std::string& error)
{
    // A missing key is no error and leaves the map as it was. A key that is present must be an
    // object, and each of its fields must be known and carry a non-empty reason.
    if (value.isUndefined())
        return true;
    if (!value.isObject()) {
        error = "notCompared names fields with their reasons: {\"field\": \"why\"}";
        return false;
    }
    for (auto& [field, why] : value.asObject().entries()) {
        if (!Scenario::isComparedField(field)) {
            error = "notCompared names an unknown field " + field;
            return false;
        }
        if (!why.isString() || why.asString().empty()) {
            error = "notCompared: the field " + field + " needs its reason";
            return false;
        }
        out[field] = why.asString();
    }
    return true;
}

// Reads one scenario together with the files it includes. The first problem stops the reading: the
// methods return false or nullopt and leave the text in error, to which include adds the file name
// on the way out.
struct Reader {
    std::string folder;
    std::vector<std::string> including; // the chain of files being read, outermost first
    std::string error;

    std::optional<Scenario> scenario(const std::string& text);
    bool steps(const runtime::Value& list, const std::string& place, Scenario& into, std::vector<Scenario::Step>& out);
    bool step(const runtime::Value& item, const std::string& where, Scenario& into, std::vector<Scenario::Step>& out);
    bool include(const std::string& name, const std::string& where, Scenario& into, std::vector<Scenario::Step>& out);
    bool refuse(const std::string& what)
    {
        error = what;
        return false;
    }
};

std::optional<Scenario> Reader::scenario(const std::string& text)
{
    runtime::Value root;
    try {
        root = runtime::JSON::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not JSON: ") + e.what();
        return std::nullopt;
    }
    // At least one start is required, so include can look at the front of the list once it has
    // checked the count.
    if (!root.isObject() || !root["starts"].isArray() || root["starts"].length() == 0) {
        error = "no list of starts";
        return std::nullopt;
    }
    Scenario scenario;
    if (!notComparedOf(root["notCompared"], scenario.notCompared, error))
        return std::nullopt;
    if (root.has("channel")) {
        int32_t channel = 0;
        if (!wholeNumber(root["channel"], -1, 99999, channel)) {
            error = "the channel is no channel id";
            return std::nullopt;
        }
        scenario.channel = channel;
    }
    // The whole scenario is handed down with each list, because an include inside a step may set
    // its channel.
    for (size_t s = 0; s < root["starts"].length(); ++s) {
        std::vector<Scenario::Step> list;
        if (!steps(root["starts"][s], "start " + std::to_string(s + 1), scenario, list))
            return std::nullopt;
        scenario.starts.push_back(std::move(list));
    }
    return scenario;
}

bool Reader::steps(const runtime::Value& list, const std::string& place, Scenario& into, std::vector<Scenario::Step>& out)
{
    if (!list.isArray())
        return refuse(place + " is no list of steps");
    for (size_t i = 0; i < list.length(); ++i) {
        // The place is built on the way down and counts from 1, so the second entry of the first
        // list reports as "start 1, step 2: " followed by the reason.
        if (!step(list[i], place + ", step " + std::to_string(i + 1) + ": ", into, out))
            return false;
    }
    return true;
}

bool Reader::step(const runtime::Value& item, const std::string& where, Scenario& into, std::vector<Scenario::Step>& out)
{
    using Step = Scenario::Step;
    Step step { Step::Kind::Wait };
    // For most kinds ms is how long the step may wait before it fails. "timeout" replaces the
    // default, and a "wait" step then overwrites it with its own duration.
    step.ms = ScenarioPlayer::DEFAULT_TIMEOUT_MS;
    if (!item.isObject())
        return refuse(where + "no object");
    if (item.has("timeout") && !number(item["timeout"], step.ms))
        return refuse(where + "the time-out is no number");
    // Gives nothing for a missing, empty or non-string value. A "waitPage", "waitFor" or "shot"
    // with such a value therefore matches no branch below and ends as an unknown step, unless the
    // item has another known key.
    auto textOf = [&](const char* key) {
        return item[key].isString() && !item[key].asString().empty() ? std::optional(item[key].asString()) : std::nullopt;
    };
    // The first key that matches decides the kind, in the order of this chain; an item with both
    // "tap" and "wait" is a tap.
    if (item.has("tap")) {
        const runtime::Value& at = item["tap"];
        step.kind = Step::Kind::Tap;
        if (!at.isArray() || at.length() != 2 || !number(at[size_t(0)], step.x) || !number(at[size_t(1)], step.y))
            return refuse(where + "a tap is [x, y] in design units");
    } else if (item.has("drag")) {
        const runtime::Value& path = item["drag"];
        step.kind = Step::Kind::Drag;
        bool points = path.isArray() && path.length() == 4 && number(path[size_t(0)], step.x)
            && number(path[size_t(1)], step.y) && number(path[size_t(2)], step.toX) && number(path[size_t(3)], step.toY);
        if (!points)
            return refuse(where + "a drag is [fromX, fromY, toX, toY] in design units");
        // The lower bound of 1 matters to the player, which divides by this number to find how far
        // the finger has moved.
        step.frames = 12;
        if (item.has("frames") && !wholeNumber(item["frames"], 1, 600, step.frames))
            return refuse(where + "a drag's frames are a whole number from 1 to 600");
    } else if (item.has("type")) {
        step.kind = Step::Kind::Type;
        if (!item["type"].isString())
            return refuse(where + "typed text is a string");
        step.text = item["type"].asString();
    } else if (item.has("send")) {
        const runtime::Value& request = item["send"];
        step.kind = Step::Kind::Send;
        bool ok = request.isArray() && (request.length() == 2 || request.length() == 3)
            && wholeNumber(request[size_t(0)], 0, INT32_MAX, step.mod) && wholeNumber(request[size_t(1)], 0, INT32_MAX, step.act)
            && (request.length() == 2 || request[size_t(2)].isObject());
        if (!ok)
            return refuse(where + "a request is [module, action, {data}]");
        // A request without data sends an empty object. An opened page without data instead keeps
        // the value undefined, which is how ScenarioPlayer::open knows there is nothing to hand
        // over.
        step.data = request.length() == 3 ? request[size_t(2)] : runtime::Value::newObject();
    } else if (item.has("open")) {
        const runtime::Value& page = item["open"];
        step.kind = Step::Kind::Open;
        bool ok = page.isArray() && (page.length() == 1 || page.length() == 2) && page[size_t(0)].isString()
            && !page[size_t(0)].asString().empty() && (page.length() == 1 || page[size_t(1)].isObject());
        if (!ok)
            return refuse(where + "an opened page is [code, {data}]");
        step.text = page[size_t(0)].asString();
        if (page.length() == 2)
            step.data = page[size_t(1)];
    } else if (item.has("fault")) {
        // The server misbehaving (a connection dropped) is no tap: the fixture server is told.
        step.kind = Step::Kind::Fault;
        if (!item["fault"].isString() || item["fault"].asString().empty())
            return refuse(where + "a fault is the fixture server's rule, a text");
        step.text = item["fault"].asString();
    } else if (auto code = textOf("waitPage")) {
        step.kind = Step::Kind::WaitPage;
        step.text = *code;
    } else if (auto state = textOf("waitFor")) {
        step.kind = Step::Kind::WaitFor;
        // A misspelt state is refused while reading; in play it would never hold and would use up
        // its whole time-out. A new state has to be added both here, through isState, and in holds
        // or waitReported.
        if (!Scenario::isState(*state))
            return refuse(where + "unknown state " + *state);
        step.text = *state;
    } else if (item.has("wait")) {
        step.kind = Step::Kind::Wait;
        if (!number(item["wait"], step.ms) || step.ms < 0)
            return refuse(where + "a wait is a number of milliseconds");
    } else if (auto name = textOf("shot")) {
        step.kind = Step::Kind::Shot;
        // A name, not a path: the pictures stay in their folder.
        if (!plainName(*name))
            return refuse(where + "a shot's name is no file name");
        step.text = *name;
        std::string why;
        if (!notComparedOf(item["notCompared"], step.notCompared, why))
            return refuse(where + why);
    } else if (item.has("include")) {
        // An include returns at once because it adds the steps of the other file in its place, so
        // no step of its own may be pushed below.
        return include(item["include"].isString() ? item["include"].asString() : std::string(), where, into, out);
    } else {
        return refuse(where + "unknown step");
    }
    out.push_back(std::move(step));
    return true;
}

bool Reader::include(const std::string& name, const std::string& where, Scenario& into, std::vector<Scenario::Step>& out)
{
    if (!plainName(name))
        return refuse(where + "an include names a scenario file of the same folder");
    if (folder.empty())
        return refuse(where + "an include needs the scenario's folder");
    // The chain holds the files now being read, not all those read so far, so one file may be
    // included twice side by side but not from within itself. The depth limit catches the loops
    // that the names miss, such as one through text given to parse, whose own name is unknown.
    if (std::find(including.begin(), including.end(), name) != including.end() || including.size() >= MAX_INCLUDE_DEPTH)
        return refuse(where + name + " includes itself");
    std::ifstream in(folder + "/" + name, std::ios::binary);
    if (!in)
        return refuse(where + "cannot read " + name);
    std::stringstream text;
    text << in.rdbuf();
    // The name is on the chain only while its file is being read. It comes off before the result
    // is looked at, so a failure leaves the chain balanced too.
    including.push_back(name);
    auto included = scenario(text.str());
    including.pop_back();
    // The inner error becomes part of the new one, so a nested problem reads from the outside in:
    // "start 1, step 3: login.json: start 1, step 2: unknown step".
    if (!included)
        return refuse(where + name + ": " + error);
    if (included->starts.size() != 1)
        return refuse(where + name + " has more than one start");
    // A file without a channel fits anywhere. One with a channel sets it for the including
    // scenario if none is known yet, and otherwise has to name the same one.
    if (included->channel) {
        if (into.channel && *into.channel != *included->channel)
            return refuse(where + name + " runs on another channel");
        into.channel = included->channel;
    }
    // Only the steps are taken over, without the pictures: a shared opening sequence can have its
    // own shots when played alone and adds none to the scenarios that use it.
    for (auto& step : included->starts.front()) {
        if (step.kind != Scenario::Step::Kind::Shot)
            out.push_back(std::move(step));
    }
    return true;
}

// The states a wait asks for, by name or by prefix with a non-empty rest.
const char* const PLAIN_STATES[] = { "prompt", "servers", "guide", "idle", "nopopup" };
// Matched from the start of the text with something required after the colon, so "page:" alone is
// refused.
const char* const NAMED_STATES[] = { "popup:", "page:", "skill:", "effect:" };

}

bool Scenario::isState(const std::string& state)
{
    for (const char* plain : PLAIN_STATES) {
        if (state == plain)
            return true;
    }
    for (const char* prefix : NAMED_STATES) {
        if (state.rfind(prefix, 0) == 0)
            return state.size() > std::strlen(prefix);
    }
    if (state.rfind("round:", 0) == 0) {
        const std::string n = state.substr(6);
        // The digits are limited to six before std::stoi runs, so it can neither overflow nor meet
        // a character it cannot read. "round:12" passes; "round:0" and "round:1234567" do not.
        return !n.empty() && n.size() <= 6 && n.find_first_not_of("0123456789") == std::string::npos && std::stoi(n) >= 1;
    }
    return false;
}

bool Scenario::isComparedField(const std::string& field)
{
    for (const char* known : { "gold", "silver", "stamina", "level", "exp", "lineup", "bag" }) {
        if (field == known)
            return true;
    }
    return false;
}

// Without a folder the text can still be parsed, but an include in it is refused. The error is
// written only on failure.
std::optional<Scenario> Scenario::parse(const std::string& text, std::string& error, const std::string& folder)
{
    Reader reader;
    reader.folder = folder;
    auto scenario = reader.scenario(text);
    if (!scenario)
        error = reader.error;
    return scenario;
}

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string folder = std::filesystem::path(path).parent_path().string();
    Reader reader;
    // A bare file name has an empty parent path, which the reader would take for no folder at all
    // and refuse its includes; "." stands for the working folder.
    reader.folder = folder.empty() ? "." : folder;
    // The file itself opens the chain, so an include that leads back to it is caught on its first
    // return.
    reader.including.push_back(std::filesystem::path(path).filename().string());
    auto scenario = reader.scenario(text.str());
    if (!scenario)
        error = reader.error;
    return scenario;
}

namespace {

// Tweens that repeat for ever (a bobbing arrow, a pulsing button) never end, so they do not
// keep the client busy.
bool endingTween(const engine::animation::Juggler& juggler)
{
    for (const auto& object : juggler.objects()) {
        if (auto* tween = dynamic_cast<engine::animation::Tween*>(object.get()); tween && tween->repeatCount() != 0 && !tween->isComplete())
            return true;
        // Jugglers can hold other jugglers, so the search goes down into them; a tween in a nested
        // one keeps the client busy as well.
        if (auto* inner = dynamic_cast<engine::animation::Juggler*>(object.get()); inner && endingTween(*inner))
            return true;
    }
    return false;
}

// A scroller's throw, elastic return or page snap is a tween on the scroller.
bool scrolling(const engine::animation::Juggler& juggler)
{
    for (const auto& object : juggler.objects()) {
        if (auto* tween = dynamic_cast<engine::animation::Tween*>(object.get());
            tween && !tween->isComplete() && dynamic_cast<toolkit::controls::Scroller*>(tween->target().get()))
            return true;
        if (auto* inner = dynamic_cast<engine::animation::Juggler*>(object.get()); inner && scrolling(*inner))
            return true;
    }
    return false;
}

// Requests wait in the game's queue before they become transfers.
bool requestsPending()
{
    auto& queue = com::larkspur::croe::loading::URLLoaderManage::instance();
    return runtime::net::URLLoader::transfersInFlight() != 0 || queue.busyCount() != 0 || !queue.waitingUrls().empty();
}

// Until the shell completes a switch, the old page is still on the board or the new one is
// hidden.
bool switchingPage()
{
    auto& hub = GameHandle::getInstance();
    if (!hub || !hub->ui() || !hub->ui()->stageView())
        return false;
    auto& board = *hub->ui()->stageView();
    for (int32_t i = 0; i < board.numChildren(); ++i) {
        auto* page = dynamic_cast<lumo::ui::components::VQToolkitControl*>(board.getChildAt(i).get());
        // A page with another code is the old one not yet taken off; a hidden page with the
        // current code is the new one not yet shown.
        if (page && (page->pageType != hub->ui()->nowPageIndex() || !page->visible()))
            return true;
    }
    return false;
}

}

bool ScenarioPlayer::onPage(const std::string& code)
{
    auto& hub = GameHandle::getInstance();
    return hub && hub->ui() && hub->ui()->nowPageIndex() == code && !lumo::ui::common::Loading::isLoading();
}

bool ScenarioPlayer::holds(engine::core::Engine& engine, const std::string& state)
{
    using lumo::ui::common::Loading;
    // Idle needs no game shell: switchingPage answers false without one, so this state can hold
    // during start-up too.
    if (state == "idle")
        return !Loading::isLoading() && !requestsPending() && !endingTween(*engine.juggler()) && !switchingPage();
    if (state.rfind("page:", 0) == 0)
        return onPage(state.substr(5));
    if (state == "nopopup")
        return toolkit::core::PopUpManager::popUps().empty() && !Loading::isLoading();
    // Tested before the shell is looked up, because the update prompt belongs to the welcome stage
    // and can be up while there is no shell yet. The button has to be on the stage and visible,
    // not merely created.
    if (state == "prompt") {
        auto* container = dynamic_cast<GameContainer*>(engine.root().get());
        auto welcome = container ? std::dynamic_pointer_cast<Welcome>(container->welcomeSprite()) : nullptr;
        auto& page = welcome ? welcome->versionPage() : nullptr;
        return page && page->okButton() && page->okButton()->stage() && page->okButton()->visible();
    }
    auto& hub = GameHandle::getInstance();
    if (!hub || !hub->ui())
        return false;
    if (state == "servers") {
        auto login = hub->getUiFromStage<lumo::ui::displays::login::LoginPage2>();
        return login && login->channelPanel() && !login->channelPanel()->buttons().empty() && !Loading::isLoading();
    }
    if (state == "guide") {
        auto& guide = lumo::ui::displays::guide::GuideManager::getInstance().gameGuide();
        return guide && guide->stage() && guide->atlasLoadComplete() && !Loading::isLoading();
    }
    if (state.rfind("popup:", 0) == 0) {
        std::string name = state.substr(6);
        for (auto& popUp : toolkit::core::PopUpManager::popUps()) {
            auto control = std::dynamic_pointer_cast<lumo::ui::components::VQToolkitControl>(popUp);
            // A toolkit control counts once its atlas has loaded, while a dialog of another type
            // counts as soon as it is listed. If one dialog of the class is not ready, the loop
            // goes on to the next with the same name.
            if (popUp->className() == name && (!control || control->atlasLoadComplete()))
                return !Loading::isLoading();
        }
    }
    return false;
}

// Builds the last part of a time-out message, such as "page X, dialog Y, requests in flight", from
// the same checks that "idle" uses, so the message tells what kept the client busy.
std::string ScenarioPlayer::showing(engine::core::Engine& engine)
{
    std::vector<std::string> parts;
    auto& hub = GameHandle::getInstance();
    if (hub && hub->ui())
        parts.push_back("page " + (hub->ui()->nowPageIndex().empty() ? std::string("(none)") : hub->ui()->nowPageIndex()));
    else
        parts.push_back(holds(engine, "prompt") ? "the update prompt" : "the start-up (no game shell yet)");
    for (auto& popUp : toolkit::core::PopUpManager::popUps())
        parts.push_back("dialog " + popUp->className());
    if (lumo::ui::common::Loading::isLoading())
        parts.push_back("the loading indicator");
    if (requestsPending())
        parts.push_back("requests in flight");
    if (switchingPage())
        parts.push_back("a page switch under way");
    if (endingTween(*engine.juggler()))
        parts.push_back("a tween playing");
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

ScenarioPlayer::ScenarioPlayer(Scenario scenario, ShotFn shot) : mScenario(std::move(scenario)), mShot(std::move(shot))
{
    ScenarioReport::listen(true);
}

ScenarioPlayer::~ScenarioPlayer() { ScenarioReport::listen(false); }

// Searches the reports from mReportsRead on and moves that mark behind the match; without a match
// the mark stays and the next call looks again. What lies before a match is used up too: with
// round 1, skill a, round 2 recorded, a wait for "round:2" passes all three, and a later "skill:a"
// needs a fresh report. Two equal waits in a row need two reports.
bool ScenarioPlayer::waitReported(const std::string& state)
{
    const auto colon = state.find(':');
    const std::string kind = state.substr(0, colon), name = state.substr(colon + 1);
    const auto& entries = ScenarioReport::entries();
    for (size_t i = mReportsRead; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        // A round wait is met by that round or a later one, so a skipped report does not hold it
        // up; skills and effects must match by name. std::stoi relies on isState having let only
        // digits through.
        bool met = kind == "round" ? entry.kind == ScenarioReport::Kind::Round && entry.round >= std::stoi(name)
            : kind == "skill"      ? entry.kind == ScenarioReport::Kind::Skill && entry.name == name
                                   : entry.kind == ScenarioReport::Kind::Effect && entry.name == name;
        if (met) {
            mReportsRead = i + 1;
            return true;
        }
    }
    return false;
}

bool ScenarioPlayer::send(const Scenario::Step& step)
{
    const auto& client = lumo::game::GameClient::inst().client();
    auto processor = client ? client->processorFor(step.mod) : nullptr;
    if (!processor)
        return fail("no game module " + std::to_string(step.mod) + " to send to");
    lumo::ui::data::support::send([&](lumo::net::client::VQClient&) { processor->sendRequest(step.act, step.data); });
    return true;
}

bool ScenarioPlayer::open(const Scenario::Step& step)
{
    auto& hub = GameHandle::getInstance();
    if (!hub || !hub->ui())
        return fail("no game shell to open " + step.text);
    auto& ui = *hub->ui();
    ui.swapPage(step.text);
    // swapPage is judged by its effect: if the current page code is not the one asked for, the
    // step fails here and not in some later wait.
    if (ui.nowPageIndex() != step.text)
        return fail("the shell did not open page " + step.text);
    if (step.data.isUndefined())
        return true;
    // Handed as the shell hands a fight report to its page: to every page of the code.
    auto& board = *ui.stageView();
    for (int32_t i = 0; i < board.numChildren(); ++i) {
        auto page = std::dynamic_pointer_cast<lumo::ui::components::VQToolkitControl>(board.getChildAt(i));
        if (page && page->pageType == step.text)
            page->receiveData("", step.data);
    }
    return true;
}

ScenarioPlayer::State ScenarioPlayer::awaitFrame()
{
    mAwaitFrame = true;
    mActedFrame = runtime::MainLoop::instance().frameCount();
    return State::Running;
}

// The stored text makes later advance calls return Failed. False is returned so that send and open
// can pass it straight on. Positions count from 1; in the check at the end of a start mStep is
// already past the last step, so after five steps the message says step 6.
bool ScenarioPlayer::fail(const std::string& what)
{
    mError = "start " + std::to_string(mStart + 1) + ", step " + std::to_string(mStep + 1) + ": " + what;
    return false;
}

ScenarioPlayer::State ScenarioPlayer::advance(engine::core::Engine& engine, double nowMs)
{
    if (!mError.empty())
        return State::Failed;
    if (mStart >= mScenario.starts.size())
        return State::Done;
    // What a step put in reaches the client on the next frame; until that frame has run, the
    // next step would act on a client that has not seen it (a text typed before the tap that
    // focuses its field), however often the caller turns between frames.
    if (mAwaitFrame && runtime::MainLoop::instance().frameCount() == mActedFrame)
        return State::Running;
    mAwaitFrame = false;
    const auto& steps = mScenario.starts[mStart];
    // Steps that put nothing into the client, such as a wait that is over, run on within one call;
    // those that acted leave through awaitFrame.
    while (mStep < steps.size()) {
        const Scenario::Step& step = steps[mStep];
        // A negative mStepBegan means the step has not begun. Its time and frame are noted once,
        // so calls that return Running do not restart its clock.
        if (mStepBegan < 0) {
            mStepBegan = nowMs;
            mStepFrame = runtime::MainLoop::instance().frameCount();
        }
        const double waited = nowMs - mStepBegan;
        using Kind = Scenario::Step::Kind;
        switch (step.kind) {
        case Kind::Tap: {
            // A finger lifts to tap once the list it threw has come to rest, wherever the throw
            // took the list, so the tap lands on the row it would on any machine.
            if (mDragged && !mTouchDown) {
                // The wait applies to the first tap after a drag, even when other steps lie
                // between them, because mDragged stays set until a tap finds the lists at rest.
                if (scrolling(*engine.juggler())) {
                    if (waited > step.ms) {
                        fail("waited " + std::to_string(static_cast<int64_t>(waited)) + " ms for the list a drag threw to come to rest before a tap");
                        return State::Failed;
                    }
                    return State::Running;
                }
                mDragged = false;
            }
            double x = step.x * lumo::welcome::Constants_Welcome::RationScreenWidth;
            double y = step.y * lumo::welcome::Constants_Welcome::RationScreenHeight;
            if (!std::isfinite(x) || !std::isfinite(y)) {
                fail("the screen is not measured yet");
                return State::Failed;
            }
            // Asked once, before the finger goes down. The place may be moved through x and y, and
            // a non-empty answer is the reason the tap is refused.
            if (!mTouchDown && mTapPlace) {
                if (std::string refused = mTapPlace(mStart, mStep, x, y); !refused.empty()) {
                    fail(refused);
                    return State::Failed;
                }
            }
            // The place is kept from the press, so the release lands on the same point even if the
            // layout has changed in the frame between them.
            if (!mTouchDown) {
                mTapX = x;
                mTapY = y;
            }
            // Down on one frame, up on the next, as a finger would.
            engine.touchProcessor()->enqueue(0, mTouchDown ? engine::events::TouchPhase::ENDED : engine::events::TouchPhase::BEGAN, mTapX, mTapY);
            mTouchDown = !mTouchDown;
            // A tap takes two passes through this case: the press returns here with the step
            // unfinished, and the release on a later frame breaks out and completes it.
            if (mTouchDown)
                return awaitFrame();
            break;
        }
        case Kind::Drag: {
            // Down on one frame, moving evenly over the next ones, up where it ends.
            const double rw = lumo::welcome::Constants_Welcome::RationScreenWidth;
            const double rh = lumo::welcome::Constants_Welcome::RationScreenHeight;
            if (!std::isfinite(rw * step.x) || !std::isfinite(rh * step.y)) {
                fail("the screen is not measured yet");
                return State::Failed;
            }
            // It goes down on what it would on the design screen and moves the design length in
            // the layout's unit, so a list laid out in that unit moves by the same rows.
            if (mDragFrame == 0) {
                mDragX = step.x * rw;
                mDragY = step.y * rh;
                // A drag whose target is not found (a list whose rows all fit scrolls in no
                // scroller) goes down by the design point's ratios.
                if (double x = mDragX, y = mDragY; mTapPlace && mTapPlace(mStart, mStep, x, y).empty()) {
                    mDragX = x;
                    mDragY = y;
                }
            }
            // Frame 0 presses, frames 1 to step.frames move, and the one after releases. With 12
            // frames, frame 6 gives t = 0.5, so a drag from x 100 to 400 has moved 150 times the
            // scale; frames 12 and 13 both give 1, so the finger is released where its last move
            // ended.
            const double t = std::min(1.0, static_cast<double>(mDragFrame) / step.frames);
            const double u = lumo::welcome::Constants_Welcome::uiScale();
            const double x = mDragX + (step.toX - step.x) * t * u;
            const double y = mDragY + (step.toY - step.y) * t * u;
            using engine::events::TouchPhase;
            const auto phase = mDragFrame == 0 ? TouchPhase::BEGAN : mDragFrame > step.frames ? TouchPhase::ENDED : TouchPhase::MOVED;
            engine.touchProcessor()->enqueue(0, phase, x, y);
            if (phase != TouchPhase::ENDED) {
                ++mDragFrame;
                return awaitFrame();
            }
            mDragFrame = 0;
            // Left for the next tap, which must not aim at a list that is still gliding.
            mDragged = true;
            break;
        }
        case Kind::Type:
            runtime::text::TextInput::text(step.text);
            break;
        case Kind::Send:
            if (!send(step))
                return State::Failed;
            break;
        case Kind::Open:
            if (!open(step))
                return State::Failed;
            break;
        case Kind::WaitPage:
        case Kind::WaitFor:
            if (!(step.kind == Kind::WaitPage ? onPage(step.text) : reported(step.text) ? waitReported(step.text) : holds(engine, step.text))) {
                // A loaded machine plays fewer frames in its time: a wait lasts until the game has
                // also played the frames its time holds, so only a game that did its work and
                // still did not get there ends it.
                const uint64_t frames = runtime::MainLoop::instance().frameCount() - mStepFrame;
                // Both limits must be passed, the time and the frames that fit in it. Were a frame
                // 20 ms long, a 5000 ms wait would need 250 frames, and could fail from 249
                // counted frames on, since the current one is added.
                if (waited > step.ms && static_cast<double>(frames) + 1 >= step.ms / runtime::MainLoop::FRAME_MS) {
                    fail("waited " + std::to_string(static_cast<int64_t>(waited)) + " ms (" + std::to_string(frames) + " frames) for "
                        + (step.kind == Kind::WaitPage ? "page " : "") + step.text + "; the game showed " + showing(engine));
                    return State::Failed;
                }
                return State::Running;
            }
            break;
        case Kind::Wait:
            // A wait is the frames that fill it, whatever rounding the frame times carry.
            if (waited + runtime::MainLoop::SAME_TIME_MS < step.ms)
                return State::Running;
            break;
        case Kind::Fault: {
            // An empty answer means the fault was accepted; other text is the reason it was not.
            // Without a handler the step fails, because the steps after it count on the fault.
            std::string refused = mFault ? mFault(step.text) : "no fixture server to take it";
            if (!refused.empty()) {
                fail("the fault " + step.text + " was not set: " + refused);
                return State::Failed;
            }
            break;
        }
        case Kind::Shot: {
            // The comparison below can return Running over many calls. The flag keeps the picture
            // from being taken again on each of them and is cleared when the step ends. Without a
            // picture function only the comparison is made.
            if (!mShotTaken) {
                if (mShot && !mShot(step.text)) {
                    fail("the picture " + step.text + " was not taken");
                    return State::Failed;
                }
                mShotTaken = true;
            }
            State agreed = agreeWithWorld(step.notCompared, waited, step.ms);
            // From agreeWithWorld, StartDone only means that nothing stands in the way of going
            // on; Running and Failed are handed to the caller as they are.
            if (agreed != State::StartDone)
                return agreed;
            mShotTaken = false;
            break;
        }
        }
        ++mStep;
        mStepBegan = -1;
        // A step that acted lets a frame pass before the next one.
        if (step.kind == Kind::Tap || step.kind == Kind::Drag || step.kind == Kind::Type || step.kind == Kind::Send || step.kind == Kind::Open)
            return awaitFrame();
    }
    // The world and the client agree at the start's end too.
    if (!mEndChecking) {
        // The end check has a clock of its own, because mStepBegan was cleared when the last step
        // finished. The flag keeps that clock from restarting on each call.
        mEndChecking = true;
        mEndBegan = nowMs;
    }
    State agreed = agreeWithWorld({}, nowMs - mEndBegan, DEFAULT_TIMEOUT_MS);
    if (agreed != State::StartDone)
        return agreed;
    mEndChecking = false;
    return mStart + 1 < mScenario.starts.size() ? State::StartDone : State::Done;
}

world_state::Answer ScenarioPlayer::askWorld(runtime::Value& world)
{
    auto answer = mWorldState(lumo::game::GlobalVars::openId);
    world = runtime::Value();
    try {
        // A body that does not parse leaves world undefined while the status stays 200, so callers
        // have to look for an object with an "id" as well as the status.
        if (answer.status == 200)
            world = runtime::JSON::parse(answer.body);
    } catch (const std::exception&) {
    }
    return answer;
}

bool ScenarioPlayer::worldServes()
{
    runtime::Value world;
    auto answer = askWorld(world);
    // Status 0, 404 and a 200 without an "id" switch the comparison off for the rest of this
    // player's life; nextStart does not switch it on again. Another status, such as 500, counts as
    // a world that does tell its state, and agreeWithWorld then fails on it.
    if (answer.status == 0 || answer.status == 404 || (answer.status == 200 && !(world.isObject() && world.has("id")))) {
        // A world without the path (an older one answers 404 or an empty list) or none to ask:
        // said once, then left alone.
        mWorldUnserved = true;
        mWorldStateNote = "the world does not tell its state ("
            + (answer.status ? "answer " + std::to_string(answer.status) : answer.error) + "): the screen is not compared with it";
        std::fprintf(stderr, "scenario: %s\n", mWorldStateNote.c_str());
        return false;
    }
    mWorldServed = true;
    return true;
}

// Returns StartDone when both sides agree or there is nothing to compare: no way to ask, no player
// id yet, or no client state. It returns Running while requests are pending, up to limitMs, and
// Failed on a difference.
ScenarioPlayer::State ScenarioPlayer::agreeWithWorld(const std::map<std::string, std::string>& notCompared, double waited, double limitMs)
{
    if (!mWorldState || mWorldUnserved || lumo::game::GlobalVars::openId.empty())
        return State::StartDone;
    auto client = world_state::client();
    if (client.isUndefined())
        return State::StartDone;
    // Whether the world tells its state at all is asked first, so that a world that does not
    // holds the play up nowhere.
    if (!mWorldServed && !worldServes())
        return State::StartDone;
    // A reply on its way would change one side before the other.
    if (requestsPending()) {
        if (waited > limitMs) {
            fail("waited " + std::to_string(static_cast<int64_t>(waited)) + " ms for the requests in flight to compare with the world");
            return State::Failed;
        }
        return State::Running;
    }
    runtime::Value world;
    auto answer = askWorld(world);
    if (answer.status != 200 || !world.isObject() || !world.has("id")) {
        fail("the world's state of " + lumo::game::GlobalVars::openId + " is no answer (" + std::to_string(answer.status) + ")");
        return State::Failed;
    }
    // The scenario's exceptions hold for each comparison, and those of a shot are added for that
    // shot alone. Only the field names count here; the reasons are for the reader of the scenario.
    std::set<std::string> skipped;
    for (auto& [field, why] : mScenario.notCompared)
        skipped.insert(field);
    for (auto& [field, why] : notCompared)
        skipped.insert(field);
    // The items compared are those whose count moved on either side since the last comparison.
    auto worldBag = world_state::counts(world["bag"]), clientBag = world_state::counts(client["bag"]);
    std::set<std::string> moved;
    // The first comparison of a start has no earlier counts, so it reports no item as moved and
    // only sets the baseline.
    if (mBagsSeen) {
        // Collects ids that are new, changed or gone. From {a: 2, b: 1} to {a: 2, c: 4} it adds c
        // and b but not a. Run for both bags, it also catches an item that moved on one side only.
        auto note = [&](const std::map<std::string, double>& before, const std::map<std::string, double>& now) {
            for (auto& [id, n] : now)
                if (!before.contains(id) || before.at(id) != n)
                    moved.insert(id);
            for (auto& [id, n] : before)
                if (!now.contains(id))
                    moved.insert(id);
        };
        note(mWorldBag, worldBag);
        note(mClientBag, clientBag);
    }
    mWorldBag = std::move(worldBag);
    mClientBag = std::move(clientBag);
    mBagsSeen = true;
    if (auto differs = world_state::firstDifference(world, client, skipped, moved); !differs.empty()) {
        fail("the screen and the world differ: " + differs);
        return State::Failed;
    }
    return State::StartDone;
}

// Called by the owner once the client has been restarted, between StartDone and the next advance.
// It clears all that belongs to one start, but leaves the error and what is known about the
// world's answers.
void ScenarioPlayer::nextStart()
{
    // Stops one past the last start, where advance answers Done.
    if (mStart < mScenario.starts.size())
        ++mStart;
    mStep = 0;
    mStepBegan = -1;
    mStepFrame = 0;
    mTouchDown = false;
    mDragFrame = 0;
    mDragged = false;
    mAwaitFrame = false;
    mShotTaken = false;
    mEndChecking = false;
    // The bags of the last start are no baseline for a fresh client, so the next comparison sets a
    // new one.
    mBagsSeen = false;
    // The client starts again: what the last one reported is gone with it.
    mReportsRead = 0;
    ScenarioReport::listen(true);
}
