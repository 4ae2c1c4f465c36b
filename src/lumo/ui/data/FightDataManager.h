#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::data {

// The last fight: its report, whether the fight page shows it again, and the three loot
// cards of a fragment robbery's result.
class FightDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::FightDataManager";
    std::string className() const override { return NAME; }

    FightDataManager();

    const runtime::Ref<net::data::fight::FightReport>& fightPeportData() const { return _fightResult; }
    void setFightPeportData(const runtime::Ref<net::data::fight::FightReport>& value) { _fightResult = value; }
    bool replay() const { return _isReplay; }
    void setReplay(bool value) { _isReplay = value; }
    // Three slots from the start; the robbery result pop-up fills them.
    const runtime::Value& lottery() const { return _lotteryData; }
    void setLottery(const runtime::Value& value) { _lotteryData = value; }

private:
    bool _isReplay = false;
    runtime::Ref<net::data::fight::FightReport> _fightResult;
    runtime::Value _lotteryData;
};

}
