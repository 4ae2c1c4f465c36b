#include "runtime/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/Guarded.h"
#include "runtime/Log.h"
#include "runtime/Singletons.h"

namespace runtime {

namespace {

// Spare nodes kept for reuse: enough for the timers a busy page restarts each frame.
constexpr size_t kMaxSpareNodes = 64;

double wallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// A callback that throws never tears down the loop that called it.
void runGuarded(const MainLoop::Task& task) { guarded(task, "loop"); }

}

MainLoop& MainLoop::instance()
{
    // Never destroyed: objects torn down by static destructors (request queues, sockets,
    // transfer pumps) still cancel their timers and pollers on the way out.
    static MainLoop* loop = new MainLoop;
    return *loop;
}

MainLoop::MainLoop() : mStart(wallMs())
{
    mSpareTimers.reserve(kMaxSpareNodes);
    mSpareKeys.reserve(kMaxSpareNodes);
    // Pollers and the frame handler belong to live objects (sockets, transfer pumps, the
    // native stage), which remove them when they go; timers and completions of a finished
    // test must not fire in the next.
    registerSingletonReset([this] {
        mTimers.clear();
        mTimerKeys.clear();
        mPosted.clear();
        mManual = false;
        mFrameClock = false;
        mManualNow = 0;
        mNextFrame = 0;
        mFrames = 0;
        mQuit = false;
        mGateStuck = false;
    });
}

void MainLoop::setManualClock(bool manual)
{
    mManual = manual;
    mManualNow = 0;
    mNextFrame = 0;
}

void MainLoop::setFrameClock(bool on)
{
    // Frames start now, a frame's length apart, not on the grid of the frames run before.
    if (on && !mFrameClock) {
        mManualNow = wallMs() - mStart;
        mNextFrame = mManualNow;
    }
    mFrameClock = on;
}

double MainLoop::now() const { return stepped() ? mManualNow : wallMs() - mStart; }

uint32_t MainLoop::schedule(double delayMs, Task task)
{
    uint32_t id = ++mNextId;
    TimerKey key(now() + (delayMs > 0 ? delayMs : 0), id);
    if (mSpareTimers.empty()) {
        mTimers.emplace(key, std::move(task));
    } else {
        Timers::node_type node = std::move(mSpareTimers.back());
        mSpareTimers.pop_back();
        node.key() = key;
        node.mapped() = std::move(task);
        mTimers.insert(std::move(node));
    }
    if (mSpareKeys.empty()) {
        mTimerKeys.emplace(id, key);
    } else {
        TimerKeys::node_type node = std::move(mSpareKeys.back());
        mSpareKeys.pop_back();
        node.key() = id;
        node.mapped() = key;
        mTimerKeys.insert(std::move(node));
    }
    return id;
}

void MainLoop::cancel(uint32_t id)
{
    auto it = mTimerKeys.find(id);
    if (it == mTimerKeys.end())
        return;
    Timers::node_type timer = mTimers.extract(mTimers.find(it->second));
    // Destroyed last: what the task holds may cancel other timers as it goes.
    Task task = std::move(timer.mapped());
    recycle(std::move(timer), mTimerKeys.extract(it));
}

void MainLoop::recycle(Timers::node_type timer, TimerKeys::node_type key)
{
    timer.mapped() = nullptr;
    if (mSpareTimers.size() < kMaxSpareNodes)
        mSpareTimers.push_back(std::move(timer));
    if (mSpareKeys.size() < kMaxSpareNodes)
        mSpareKeys.push_back(std::move(key));
}

void MainLoop::post(Task task) { mPosted.push_back(std::move(task)); }

uint32_t MainLoop::addPoller(Task poller)
{
    uint32_t id = ++mNextId;
    mPollers.emplace_back(id, std::move(poller));
    return id;
}

void MainLoop::removePoller(uint32_t id)
{
    for (auto& p : mPollers) {
        if (p.first == id)
            p.second = nullptr;
    }
}

void MainLoop::fireDueTimers()
{
    double t = now();
    // Timers scheduled by a callback for "now" wait for the next iteration.
    uint32_t lastId = mNextId;
    while (!mTimers.empty()) {
        auto it = mTimers.begin();
        if (it->first.first > t + SAME_TIME_MS || it->first.second > lastId)
            break;
        // A timer taken a hair early, as one instant with a frame, still sees its own time.
        if (stepped() && it->first.first > mManualNow)
            mManualNow = it->first.first;
        const uint32_t id = it->first.second;
        Timers::node_type timer = mTimers.extract(it);
        Task task = std::move(timer.mapped());
        recycle(std::move(timer), mTimerKeys.extract(id));
        runGuarded(task);
    }
}

void MainLoop::runPosted()
{
    std::vector<Task> tasks;
    tasks.swap(mPosted);
    for (auto& t : tasks)
        runGuarded(t);
}

void MainLoop::runPollers()
{
    for (size_t i = 0; i < mPollers.size(); ++i) {
        Task poller = mPollers[i].second;
        if (poller)
            runGuarded(poller);
    }
    std::erase_if(mPollers, [](const auto& p) { return !p.second; });
}

void MainLoop::maybeFrame()
{
    double t = now();
    if (t + SAME_TIME_MS < mNextFrame)
        return;
    ++mFrames;
    mNextFrame += FRAME_MS;
    // A late real-time frame skips the frames it missed rather than bursting.
    if (mNextFrame < t)
        mNextFrame = t + FRAME_MS;
    if (mFrameHandler)
        runGuarded(mFrameHandler);
}

void MainLoop::iterate()
{
    runPollers();
    fireDueTimers();
    runPosted();
    maybeFrame();
}

void MainLoop::settle()
{
    if (!mManual || !mGate)
        return;
    if (mGate()) {
        mGateStuck = false;
        return;
    }
    if (mGateStuck)
        return;
    double limit = wallMs() + mGateLimitMs;
    while (!mGate()) {
        if (wallMs() > limit) {
            mGateStuck = true;
            trace("MainLoop: outside work still unsettled after " + std::to_string(int(mGateLimitMs)) + " ms; time goes on");
            if (mGateStuckHandler)
                mGateStuckHandler();
            return;
        }
        iterate();
        if (!mGate())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

void MainLoop::advance(double ms)
{
    double target = mManualNow + ms;
    iterate();
    while (true) {
        // What settles at the gate may schedule timers before the next known event.
        settle();
        double next = mNextFrame;
        if (!mTimers.empty() && mTimers.begin()->first.first < next)
            next = mTimers.begin()->first.first;
        if (next > target + SAME_TIME_MS)
            break;
        if (next > mManualNow)
            mManualNow = next;
        iterate();
    }
    mManualNow = std::max(mManualNow, target);
    iterate();
}

void MainLoop::runFrames(int frames)
{
    uint64_t goal = mFrames + static_cast<uint64_t>(frames);
    while (mFrames < goal) {
        settle();
        double next = mNextFrame;
        if (!mTimers.empty() && mTimers.begin()->first.first < next)
            next = mTimers.begin()->first.first;
        if (mFrameClock && next > wallMs() - mStart)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(next - (wallMs() - mStart)));
        if (stepped() && next > mManualNow)
            mManualNow = next;
        else if (!stepped() && next > now())
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(next - now()));
        iterate();
    }
}

bool MainLoop::runUntil(const std::function<bool()>& done, double realTimeoutMs)
{
    double deadline = wallMs() + realTimeoutMs;
    while (!done()) {
        if (wallMs() > deadline)
            return false;
        iterate();
        if (!done())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void MainLoop::run()
{
    mQuit = false;
    // Stepped time moves only as frames are run.
    while (mFrameClock && !mQuit)
        runFrames(1);
    while (!mQuit) {
        iterate();
        double wait = mNextFrame - now();
        if (!mTimers.empty())
            wait = std::min(wait, mTimers.begin()->first.first - now());
        if (wait > 1 && mPosted.empty())
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(wait, 4.0)));
    }
}

}
