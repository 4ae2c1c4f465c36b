#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/Forward.h"
#include "lumo/net/Forward.h"

namespace lumo::idea::activity {

// The monthly sign-in: its requests, and the windows its replies open.
class ActivityDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.idea.activity::ActivityDataManager";
    std::string className() const override { return NAME; }

    virtual void requestOpen();
    virtual void requestSign(const std::string& type, const runtime::Value& data = runtime::Value::null());
    // Every month record opens a new sign-in window.
    void openMonthSign(const runtime::Ref<monthsign::MonthSignData>& data);
    void gainGoods(const runtime::Ref<net::data::player::LibaoData>& data);
};

}
