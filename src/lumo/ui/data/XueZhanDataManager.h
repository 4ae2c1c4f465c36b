#pragma once

#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::data {

// The trial tower: its views go to the fight-activity hub by key, its pop-ups open here, and
// leaving a trial fight asks for a fresh view of the tower.
class XueZhanDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::XueZhanDataManager";
    std::string className() const override { return NAME; }

    // The attributes trial buffs raise; the buff buttons send the same texts.
    static constexpr const char* HP_TYPE = "hp";
    static constexpr const char* MP_TYPE = "mp";
    static constexpr const char* ATK_TYPE = "atk";
    static constexpr const char* DEF_TYPE = "def";

    void onOpenResult(const runtime::Value& record);
    void onShowGate(const runtime::Value& record);
    void onShowYestodayBuff(const runtime::Value& record);
    void onShowNodeBuff(const runtime::Value& record);
    void onShowNodePrize(const runtime::Value& record);
    void onPaiHang(const runtime::Value& record);
    void onBattleFail(const runtime::Value& record);
    void onShowPaihangPrize(const runtime::Value& record);

    void showRankWindow();
    void closeRankWindow();
    void showPaiHangRizeWindow();
    void onBattleEnd(bool win);

    runtime::Ref<displays::qiyu::XueZhanRankWindow> rankWindow() const { return _rankWindow.lock(); }
    const runtime::Ref<net::data::battle::BattlePaihangPrize>& prizeData() const { return _prizeData; }

    // Set when the player comes back from a trial fight; the hub pages read and clear it.
    bool inBattle = false;

private:
    runtime::Ref<net::data::battle::BattlePaihangPrize> _prizeData;
    runtime::WeakRef<displays::qiyu::XueZhanRankWindow> _rankWindow;
};

}
