#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::net::data::huodong::cz {
class CzHuodongQueryRes;
}

namespace lumo::ui::data {

// The recharge-rebate event: its state as the server last sent it, and whether the floating
// prize button of the shell shows.
class CzylDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::CzylDataManager";
    std::string className() const override { return NAME; }
    void requestOpenCZYLWindow(bool isQueryResource);
    void receiveCZYLResult(const runtime::Value& record);
    void receiveCZYLGainResult(const runtime::Value& record);

    // The state held (with the event's content once it came) and the last one received.
    runtime::Ref<net::data::huodong::cz::CzHuodongQueryRes> res;
    runtime::Ref<net::data::huodong::cz::CzHuodongQueryRes> newRes;
    // The floating prize button was tapped; the window opens when the state arrives.
    bool gameUIClickbtn = false;
    bool czylOpen = false;
    // The next state replaces `res` (the event changed).
    bool erciUpdate = false;
};

}
