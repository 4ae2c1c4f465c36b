#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace runtime {

// The one loop that runs all game code. Each iteration pumps input, fires due timers,
// runs queued completions (network, files), runs the pollers, then raises the native
// enter-frame when a frame is due (60 per second).
//
// Time comes from one clock: the real one in the game, a manual one in tests, which move
// it with advance() and runFrames(). Completions are always delivered by a later
// iteration, never inside the call that started the work.
class MainLoop {
public:
    using Task = std::function<void()>;
    static constexpr double FRAME_MS = 1000.0 / 60.0;
    // Times closer than this are one instant. Frame times are sums of FRAME_MS and carry its
    // rounding, so a timer set from one frame for a whole number of frames later falls a
    // hair before or after that frame depending on when it started; as one instant, the
    // timer always fires first and the frame follows.
    static constexpr double SAME_TIME_MS = 1e-6;

    static MainLoop& instance();

    // Manual time starts at 0 and moves only through advance()/runFrames().
    void setManualClock(bool manual);
    bool manualClock() const { return mManual; }
    // Frame clock (the real clock otherwise): time moves a frame at a time as under the manual
    // clock, each frame FRAME_MS after the last and every timer at its own time however long a
    // frame took, and runFrames() waits for the wall clock whenever it would run ahead of it. A
    // replay plays on it, so what it does follows its frames on a loaded machine too.
    void setFrameClock(bool on);
    bool frameClock() const { return mFrameClock; }

    // Milliseconds since the loop started.
    double now() const;

    // Runs `task` at now() + delayMs (at the earliest on the next iteration). Returns an id.
    // A task that fits the function's own buffer (a pointer or two) is scheduled without
    // allocating once earlier timers have fired or been cancelled.
    uint32_t schedule(double delayMs, Task task);
    void cancel(uint32_t id);
    // Runs `task` on the next iteration.
    void post(Task task);

    // Called every iteration (input sources, transfer pumps). Returns an id for removal.
    uint32_t addPoller(Task poller);
    void removePoller(uint32_t id);

    // The native stage's frame handler.
    void setFrameHandler(Task handler) { mFrameHandler = std::move(handler); }

    // One iteration at the current time; raises a frame if one is due.
    void iterate();
    // Manual clock: moves time by `ms`, stopping at every timer and frame on the way.
    void advance(double ms);
    void runFrames(int frames);
    // Iterates until `done` is true or `realTimeoutMs` of wall time passed (network tests).
    bool runUntil(const std::function<bool()>& done, double realTimeoutMs = 5000);

    // Manual clock: before advance() or runFrames() moves time on, the loop turns at the
    // current time until `settled` holds, so work done outside the loop (a transfer to a
    // server on this machine) ends at the game time it began, however loaded the machine.
    // Kept across resets; null for none. A wait longer than `limitMs` of wall time is no
    // result of the game's: `stuck` is told (a test fails there, naming it) and time goes on
    // (traced) until `settled` next holds, so nothing waits for ever.
    static constexpr double GATE_LIMIT_MS = 20000;
    void setManualGate(std::function<bool()> settled, double limitMs = GATE_LIMIT_MS, std::function<void()> stuck = {})
    {
        mGate = std::move(settled);
        mGateLimitMs = limitMs;
        mGateStuckHandler = std::move(stuck);
    }
    // Manual clock: turns the loop at the current time until the gate holds.
    void settle();

    // Real clock: iterates until quit(), sleeping between frames.
    void run();
    void quit() { mQuit = true; }
    bool quitRequested() const { return mQuit; }

    uint64_t frameCount() const { return mFrames; }

private:
    MainLoop();
    void fireDueTimers();
    void runPosted();
    void runPollers();
    void maybeFrame();

    // Time moves only from event to event (the manual or the frame clock).
    bool stepped() const { return mManual || mFrameClock; }

    bool mManual = false;
    bool mFrameClock = false;
    double mManualNow = 0;
    double mStart = 0;
    double mNextFrame = 0;
    uint64_t mFrames = 0;
    bool mQuit = false;
    uint32_t mNextId = 0;
    using TimerKey = std::pair<double, uint32_t>;
    using Timers = std::multimap<TimerKey, Task>;
    using TimerKeys = std::map<uint32_t, TimerKey>;
    // Takes a fired or cancelled timer's nodes back for the next schedule().
    void recycle(Timers::node_type timer, TimerKeys::node_type key);

    // Ordered by due time, then by scheduling order.
    Timers mTimers;
    TimerKeys mTimerKeys;
    // Emptied nodes of both maps: a timer restarted again and again allocates no node.
    std::vector<Timers::node_type> mSpareTimers;
    std::vector<TimerKeys::node_type> mSpareKeys;
    std::vector<Task> mPosted;
    std::vector<std::pair<uint32_t, Task>> mPollers;
    Task mFrameHandler;
    std::function<bool()> mGate;
    double mGateLimitMs = GATE_LIMIT_MS;
    std::function<void()> mGateStuckHandler;
    bool mGateStuck = false;
};

}
