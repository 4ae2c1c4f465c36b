#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

// The limited-time events: the event module's replies pushed by key, the gains window of a
// claim, the events sorted for the event page, and the page's scroll and claim state.
class RewardDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::RewardDataManager";
    std::string className() const override { return NAME; }

    void onQueryResult(const runtime::Value& res);
    void onGainResult(const runtime::Value& res);
    void onUpdateResult(const runtime::Value& res);
    void onGainNum(const runtime::Value& data);

    void addPopGains();
    // The events of "rewardPage" / "reward_update" by priority; null when none is stored.
    runtime::Value getRewardList() const;
    runtime::Value getUpdateList() const;
    // The prize rows of one event, its description row last; null when there is no such event.
    runtime::Value getRewards(int32_t huodongId = 0) const;
    // The event's prize rows as a plain list; null when it has none.
    static runtime::Value getRewardsWithData(const runtime::Value& event);
    void initData() {}

    int32_t activityPage = 0;
    runtime::Value prizeArr = runtime::Value::newArray();
    int32_t elementIndex = 0;
    double scrollPos = 0;
    static inline double pageHeight = NAN;
};

}
