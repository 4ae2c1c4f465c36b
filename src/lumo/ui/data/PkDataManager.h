#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace lumo::ui::data {

class PkDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::PkDataManager";
    std::string className() const override { return NAME; }
    void updatePlayerData(const runtime::Value& stat);
    void onArenaScore(const runtime::Value& record);
    void onArenaFightResult(const runtime::Value& record);
    void onArenaPrizePanel(const runtime::Value& record);
    void onArenaGainPrizeResult(const runtime::Value& record);
    void onArenaGainTzfResult(const runtime::Value& record);
    void onArenaQueryBuyYiZhiResult(const runtime::Value& record);
    void showJiLiPopWindow(const runtime::Value& record);
    void onKuaFuPrizeResult(const runtime::Value& record);
    // Whether the cross-server arena is open on the chosen server, by the game configuration.
    bool canOpenKuaFuPk() const;
};

}
