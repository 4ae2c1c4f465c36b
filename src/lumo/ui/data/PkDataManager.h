#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "lumo/ui/data/support/CelebrationSlot.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/ui/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::data {

// The arena: the arena module's requests, the rows of the ranked and cross-server lists, the
// fight reports and the prize exchange with everyone's rank points, whether the cross-server
// arena is open here, and the replies that change the score panel, the challenges and prizes.
class PkDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::PkDataManager";
    std::string className() const override { return NAME; }

    // One rank bound and its points.
    struct RankPoint {
        double key;
        int32_t score;
    };

    void requestOpen();
    void requestOpenPrize();
    void requestGainPrize(int32_t prizeId);
    void requestKuaFuPkOpen();
    void requestKuaFuZhanBaoOpen();
    void requestWorldGainPrize(int32_t prizeId);

    runtime::Ref<toolkit::data::ListCollection> getArenaListData(
        const runtime::Value& panel, const runtime::Value& atlas, int32_t poolId) const;
    runtime::Ref<toolkit::data::ListCollection> getArenaKuaFuListData(
        const runtime::Value& panel, const runtime::Value& atlas, int32_t poolId) const;
    runtime::Ref<toolkit::data::ListCollection> getZhanBaoListData(
        const runtime::Value& list, const runtime::Value& atlas, int32_t poolId) const;
    // Copies of the prize records the player can still claim, each with its kind and scores.
    runtime::ValueArray getPrizeListData(const runtime::Value& score) const;
    runtime::Value getPkPlayer(const std::string& type, const runtime::Value& record, int32_t poolId) const;
    // The points of the first bound at or past the rank, else of the last; 0 for no bounds.
    static int32_t getRankExp(double rank, const std::vector<RankPoint>& points);
    // The "RankPoint" record of a table as bounds in numeric order.
    static std::vector<RankPoint> rankPoints(const char* table);
    bool canOpenKuaFuPk() const;

    void updateScorePanel(const runtime::Value& score);
    void onArenaScore(const runtime::Value& score);
    void onArenaFightResult(const runtime::Value& result);
    void onArenaPrizePanel(const runtime::Value& score);
    void onArenaGainPrizeResult(const runtime::Value& prize);
    void onArenaGainTzfResult(const runtime::Value& res);
    void onArenaQueryBuyYiZhiResult(const runtime::Value& res);
    void showJiLiPopWindow(const runtime::Value& attrs);
    void updatePlayerData(const runtime::Value& data);
    void onKuaFuPrizeResult(const runtime::Value& res);
    void effectloadok();
    void oneEffectStopHandler(int32_t index);

    int32_t curPageIndex = 0;
    support::CelebrationSlot _effectSet { this };
    runtime::WeakRef<displays::kuafu::JiLiPopWindow> jiLiPop;
};

}
