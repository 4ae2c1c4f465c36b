#pragma once

#include <cstdint>

#include "lumo/ui/displays/team/CrewChoicePage.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// Page "0203": picks one idle crew member for the line-up position or substitute slot the
// data managers hold, sends the change and returns to the crew page without waiting.
class RoleSelectPage : public CrewChoicePage {
public:
    static constexpr const char* NAME = "lumo.ui.displays.team::RoleSelectPage";
    static inline runtime::Ref<engine::textures::TextureAtlas> atlas;

    RoleSelectPage();
    std::string className() const override { return NAME; }

    void initUI() override;
    void onBag(const runtime::Value& bag);
    void onOk() override;
    void showGuideView();
    void onFinishGuide();
    void dispose() override;

private:
    struct Layout;
    void showRows() override;
    void showRows(bool flip, bool withSubTeam);
    // The role id of the selected row, 0 when none.
    int32_t selectedRole() const;

    int32_t _poolid = 0;
};

}
