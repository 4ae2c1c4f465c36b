#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class WarDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::WarDataManager";
    std::string className() const override { return NAME; }
    void onHistoryData(const runtime::Value& record);
    void onHistoryItemUpdate(const runtime::Value& record);
    void onUpdateChapter(const runtime::Value& record);
    void onUpdateMission(const runtime::Value& record);
    void onUpdateChapterEat(const runtime::Value& record);
    void onRandomEvent(const runtime::Value& record);
    void onRefreshMission(const runtime::Value& record);
    void onBuyTiliResult(const runtime::Value& record);
    void onSweepMissionRes(const runtime::Value& record);
    void onKillSweepCdRes(const runtime::Value& record);
    int32_t jumpRound = 0;
};

}
