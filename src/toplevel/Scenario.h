#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::core {
class Engine;
}

// A scripted play of the client: starts of the client, each a list of steps (taps and drags in
// design units, typed text, waits for a page code or a named state, pauses and named pictures). The
// end-to-end tests play it in process under the manual clock and `game --replay` on the real
// one; the caller restarts the client between starts and takes the pictures.
struct Scenario {
    struct Step {
        enum class Kind { Tap, Drag, Type, WaitPage, WaitFor, Wait, Shot };
        Kind kind = Kind::Wait;
        double x = 0, y = 0;     // Tap, Drag's start: design units
        double toX = 0, toY = 0; // Drag's end
        int32_t frames = 0;      // Drag: the frames the finger moves over
        std::string text {};     // Type: the text; WaitPage: the code; WaitFor: the state; Shot: the name
        double ms = 0;           // Wait: game time; waits: the time-out
    };
    // The channel the client runs on; none: the document class's own.
    std::optional<int32_t> channel;
    std::vector<std::vector<Step>> starts;

    // The scenario of a JSON text; nullopt with `error` set when it is not one.
    static std::optional<Scenario> parse(const std::string& text, std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);
};

class ScenarioPlayer {
public:
    enum class State { Running, StartDone, Done, Failed };
    using ShotFn = std::function<bool(const std::string& name)>;

    static constexpr double DEFAULT_TIMEOUT_MS = 90000;

    ScenarioPlayer(Scenario scenario, ShotFn shot) : mScenario(std::move(scenario)), mShot(std::move(shot)) {}

    // Plays what can be played now on the engine (call once a frame, `nowMs` the game clock).
    // StartDone: the current start is over; call nextStart() once the client runs again.
    State advance(engine::core::Engine& engine, double nowMs);
    void nextStart();

    // Whether a named state holds: "prompt" (the welcome stage asks to update), "servers" (the
    // login page lists the servers), "idle" (no loading indicator), "nopopup" (no dialog and no
    // indicator), "guide" (a tutorial step
    // is built and shows), "popup:CLASS" (a dialog of that class is built).
    static bool holds(engine::core::Engine& engine, const std::string& state);
    static bool onPage(const std::string& code);

    size_t startIndex() const { return mStart; }
    size_t stepIndex() const { return mStep; }
    const std::string& error() const { return mError; }
    const Scenario& scenario() const { return mScenario; }

private:
    bool fail(const std::string& what);

    Scenario mScenario;
    ShotFn mShot;
    size_t mStart = 0;
    size_t mStep = 0;
    bool mTouchDown = false;
    int32_t mDragFrame = 0;
    double mStepBegan = -1;
    std::string mError;
};
