#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Value.h"
#include "toplevel/WorldState.h"

namespace engine::core {
class Engine;
}

// A scripted play of the client: starts of the client, each a list of steps (taps and drags in
// design units, typed text, requests sent and pages opened as a page would, waits for a page code
// or a named state, pauses and named pictures). The end-to-end tests play it in process under the
// manual clock and `game --replay` on the frame clock; the caller restarts the client between starts
// and takes the pictures.
//
// A step {"include": "other.json"} stands for the steps of another scenario of the same folder
// (which has one start), without its pictures: those are the other scenario's to check.
struct Scenario {
    struct Step {
        enum class Kind { Tap, Drag, Type, WaitPage, WaitFor, Wait, Shot, Send, Open, Fault };
        Kind kind = Kind::Wait;
        double x = 0, y = 0;     // Tap, Drag's start: design units
        double toX = 0, toY = 0; // Drag's end
        int32_t frames = 0;      // Drag: the frames the finger moves over
        int32_t mod = 0, act = 0; // Send: the module and action
        // Type: the text; WaitPage, Open: the code; WaitFor: the state; Shot: the name; Fault: the
        // fixture server's rule
        std::string text {};
        // Send: the request's data; Open: the data the page is handed (undefined: none)
        runtime::Value data {};
        double ms = 0;           // Wait: game time; waits: the time-out
        // Shot: the player's fields the world is not asked to agree on at this picture, and why
        std::map<std::string, std::string> notCompared {};
    };
    // The channel the client runs on; none: the document class's own.
    std::optional<int32_t> channel;
    std::vector<std::vector<Step>> starts;
    // The player's fields the world is not asked to agree on anywhere in the scenario, and why.
    std::map<std::string, std::string> notCompared;

    // The scenario of a JSON text; nullopt with `error` set when it is not one. Included
    // scenarios are read from `folder`; without one an include is refused.
    static std::optional<Scenario> parse(const std::string& text, std::string& error, const std::string& folder = {});
    static std::optional<Scenario> load(const std::string& path, std::string& error);

    // Whether `state` is a state a wait can ask for (see ScenarioPlayer::holds).
    static bool isState(const std::string& state);
    // The player's fields a scenario may leave out of the comparison with the world.
    static bool isComparedField(const std::string& field);
};

class ScenarioPlayer {
public:
    enum class State { Running, StartDone, Done, Failed };
    using ShotFn = std::function<bool(const std::string& name)>;
    // Sets a fault rule on the server the client plays against: empty when it is set, else why not.
    using FaultFn = std::function<std::string(const std::string& rule)>;

    static constexpr double DEFAULT_TIMEOUT_MS = 90000;

    ScenarioPlayer(Scenario scenario, ShotFn shot);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Plays what can be played now on the engine (call once a frame, `nowMs` the game clock;
    // after a step that acted, calls before the next frame play nothing).
    // StartDone: the current start is over; call nextStart() once the client runs again.
    State advance(engine::core::Engine& engine, double nowMs);
    void nextStart();
    // What a fault step calls; without one a fault step fails, as nothing could make the fault.
    void setFaultHandler(FaultFn fault) { mFault = std::move(fault); }
    // Asks the world what it holds of the player of an open id. With one, at each picture and at
    // each start's end, once no request is in flight, the player fails on the first figure where
    // the client and the world differ; a world that does not answer the path is said once and
    // left alone.
    using WorldStateFn = std::function<world_state::Answer(const std::string& openId)>;
    void setWorldState(WorldStateFn state) { mWorldState = std::move(state); }
    // What was said of the world's state (that it is not served), empty when nothing was.
    const std::string& worldStateNote() const { return mWorldStateNote; }

    // Where a tap (or a drag) goes down, given the stage point its design units make (`x`, `y`,
    // which it may move); empty when it may go down, else why not. The finger lifts where it went
    // down; a drag's finger moves from there by its length in the layout's unit.
    using TapFn = std::function<std::string(size_t start, size_t step, double& x, double& y)>;
    void setTapPlace(TapFn place) { mTapPlace = std::move(place); }

    // Whether a named state holds: "prompt" (the welcome stage asks to update), "servers" (the
    // login page lists the servers), "idle" (no request in flight, no tween that ends, no page
    // switch and no loading indicator), "nopopup" (no dialog and no indicator), "guide" (a
    // tutorial step is built and shows), "popup:CLASS" (a dialog of that class is built),
    // "page:CODE" (the shell shows that page). The reported states ("round:N", "skill:CLASS",
    // "effect:KEY") depend on what the play has waited for so far: see waitReported.
    static bool holds(engine::core::Engine& engine, const std::string& state);
    static bool onPage(const std::string& code);

    size_t startIndex() const { return mStart; }
    size_t stepIndex() const { return mStep; }
    const std::string& error() const { return mError; }
    const Scenario& scenario() const { return mScenario; }

private:
    bool fail(const std::string& what);
    // What the client shows now, for a wait that ended unmet: the page, the dialogs, and what
    // keeps it busy.
    static std::string showing(engine::core::Engine& engine);
    // Ends a turn in which a step acted: nothing more is played until a frame has run.
    State awaitFrame();
    // Reported states read the report log in order: each wait is met by the first matching
    // report after the one that met the wait before it, so a report that came during an
    // earlier pause still counts and one report never meets two waits.
    bool waitReported(const std::string& state);
    bool send(const Scenario::Step& step);
    // Compares the client with the world once no request is in flight: Running while one is,
    // Failed on a difference (or a wait past `limitMs`), StartDone when they agree (or cannot be
    // compared).
    State agreeWithWorld(const std::map<std::string, std::string>& notCompared, double waited, double limitMs);
    // Asks the world for the signed-in player: the answer, and its object in `world` when 200.
    world_state::Answer askWorld(runtime::Value& world);
    // Whether the world tells its state; when it does not, says so once.
    bool worldServes();
    bool open(const Scenario::Step& step);

    Scenario mScenario;
    ShotFn mShot;
    FaultFn mFault;
    TapFn mTapPlace;
    double mTapX = 0, mTapY = 0;
    size_t mStart = 0;
    size_t mStep = 0;
    bool mTouchDown = false;
    int32_t mDragFrame = 0;
    double mDragX = 0, mDragY = 0; // where the drag went down
    // A drag ended and no tap has followed it yet.
    bool mDragged = false;
    double mStepBegan = -1;
    uint64_t mStepFrame = 0;
    bool mAwaitFrame = false;
    uint64_t mActedFrame = 0;
    size_t mReportsRead = 0;
    std::string mError;
    WorldStateFn mWorldState;
    std::string mWorldStateNote;
    bool mWorldUnserved = false;
    bool mWorldServed = false;
    // The picture of the current shot step is taken; its comparison may still wait.
    bool mShotTaken = false;
    // The start's last step is done; its comparison may still wait.
    bool mEndChecking = false;
    double mEndBegan = -1;
    // The bags of the last comparison: the items whose count moved since are the ones compared.
    std::map<std::string, double> mWorldBag, mClientBag;
    bool mBagsSeen = false;
};
