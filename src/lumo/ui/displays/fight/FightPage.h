#pragma once

#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Handle.h"

namespace engine::display {
class Sprite;
}

namespace lumo::net::data::fight {
class FightReport;
}

namespace lumo::skills {
class Battle;
}

namespace lumo::ui::displays::fight {

// The fight page (page code "07"): plays a fight report round by round over a column of the
// fighters' faces per side, then shows the result page. The shell hands it the report with an
// empty key.
class FightPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.fight::FightPage";
    // After the last round, the result page follows this much later.
    static constexpr double RESULT_DELAY_MS = 500;

    FightPage();
    ~FightPage() override;

    std::string className() const override { return NAME; }

    void setData(const std::string& key, const runtime::Value& data) override;
    void initUI() override;
    void dispose() override;

    runtime::Value report;
    const runtime::Ref<lumo::skills::Battle>& battle() const { return _battle; }
    int32_t roundShown() const { return _roundShown; }

    components::layout::Handle<engine::display::Sprite> _rolePanel;
    components::layout::Handle<engine::display::Sprite> _effectBattleContainer;

private:
    void play();
    void showRound(int32_t round);
    void battleLoadOk();
    void battRoundOverHandler(int32_t round);
    void showResultPage();
    void disposeView();

    runtime::Ref<lumo::net::data::fight::FightReport> _data;
    runtime::Ref<lumo::skills::Battle> _battle;
    std::vector<std::vector<runtime::Ref<engine::display::DisplayObject>>> _leftTeamCells;
    std::vector<std::vector<runtime::Ref<engine::display::DisplayObject>>> _rightTeamCells;
    int32_t _poolid = -1;
    int32_t _roundShown = -1;
    bool _built = false;
};

}
