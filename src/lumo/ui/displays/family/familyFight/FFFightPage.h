#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/fight/SkipRoundsPage.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::family::familyFight {

class FFFightReport;
class FFFightRoleCell;

// The guild battle replay (page code "0515"), on the fight screens' round driver: the stage
// challenge page hands it a report with an empty key; it plays the fight-start effect, then
// the report round by round, each round's rows sliding in and the hits written into them, the
// guild side's stage and bonuses below. A round that shows no buffs keeps the guild side's
// faces of the round before on screen. The end, or a skip, returns to the stage challenge.
class FFFightPage : public fight::SkipRoundsPage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.family.familyFight::FFFightPage";

    FFFightPage();
    ~FFFightPage() override;
    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void addToCache() override;
    void dispose() override;

    static std::string getBgId(const FFFightReport*) { return "xuezhan"; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const runtime::Ref<FFFightReport>& report() const { return _ffData; }
    bool created() const { return _isCreated; }
    FFFightRoleCell& row(size_t round, size_t i) const;

    Handle<engine::text::TextField> _curGuanShu;
    Handle<engine::text::TextField> _curTeamName;
    Handle<components::VQIconLabel> _hpIcon;
    Handle<components::VQIconLabel> _atkIcon;
    Handle<components::VQIconLabel> _defIcon;
    Handle<components::VQIconLabel> _mpIcon;

    // The round whose info the panel's table is building.
    int32_t infoRound() const { return _infoRound; }

protected:
    // Without a report the switch completes on an empty page; with one the page builds only
    // once the effect and its atlases are in.
    bool buildsWithoutAtlases() const override { return !_ffData; }

    void roundRowsArrived(int32_t round) override;
    void battleReady() override;
    void lastRoundOver() override;
    int32_t damageType() const override;
    runtime::Ref<engine::textures::TextureAtlas> rowAtlas() override;
    void clearShownRows(int32_t round) override;
    void showResultPage() override;
    const char* jumpSkin() const override { return "qe_ui_btn_jump1"; }
    std::string backgroundId() const override { return getBgId(_ffData.get()); }
    void initEffect() override;
    std::span<const components::layout::Row<SkipRoundsPage>> jumpRows() const override;

private:
    using Row = components::layout::Row<FFFightPage>;
    static const Row kInfo[];
    static const components::layout::Row<SkipRoundsPage> kJumpAboveInfo[];

    void disposeView();
    void effectSetLoadOkHandler();
    void reInitUI();
    void build();
    void initRoundCell();
    void oneEffectStopHandler(int32_t index);
    void ffRoundOver(int32_t round);
    void ffSkillOver(int32_t round, int32_t index);
    void showFFFightInfo(int32_t round);
    void removeFightInfo();
    void backToChallenge();
    bool showsBuff(int32_t round) const;

    runtime::Ref<FFFightReport> _ffData;
    bool _isCreated = false;
    bool _left = false;
    int32_t _infoRound = 0;
};

}
