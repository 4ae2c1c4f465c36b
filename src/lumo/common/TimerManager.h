#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"
#include "toplevel/TimerData.h"
#include "runtime/Forward.h"

namespace lumo::common {

// The game's one 100 ms tick. A registration runs its callback every `delay` ticks; the
// platform timer exists only while something is registered.
//
// A callback is a runtime::Listener: a member bound with listener(this, &C::m), or
// Listener::fn(owner, lambda). Binding the same member again names the same registration.
// A registration whose owner is gone is dropped at the next tick without being called.
class TimerManager : public runtime::Object {
public:
    static TimerManager& getInstance();

    std::string className() const override { return "lumo.common::TimerManager"; }

    // Registers or renews `fun`; unless `flag`, it is also called once at once.
    void add(const runtime::Listener& fun, bool flag, int32_t delay);
    void remove(const runtime::Listener& fun);
    // The registration of `fun`, or null.
    TimerData* isExist(const runtime::Listener& fun);

    size_t size() const { return _vec.size(); }
    bool running() const { return _timer != nullptr; }

    TimerManager();
    ~TimerManager() override;

private:
    void onTimer();
    void stopTimer();

    int32_t _index = 0;
    runtime::Ref<runtime::utils::Timer> _timer;
    std::vector<TimerData> _vec;
    // The tick's walk: the end of the entries it started with, less those a callback removed.
    bool _ticking = false;
    size_t _tickEnd = 0;
    static inline bool _createInternal = false;
};

}
