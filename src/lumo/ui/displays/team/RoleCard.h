/*
 * Declares a control that holds one recruit result and hands all drawing to the RecruitCardFace it
 * contains.
 */
#pragma once

#include <cstdint>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/displays/team/RecruitCardFace.h"
#include "runtime/Value.h"

namespace lumo::ui::displays::team {

// The recruited crew member's card, shown by the recruit celebration. Touches nothing.
class RoleCard : public components::VQToolkitControl {
public:
    explicit RoleCard(runtime::Value res);
    std::string className() const override { return "lumo.ui.displays.team::RoleCard"; }

    const runtime::Value& res() const { return _res; }
    const RecruitCardFace& face() const { return _face; }
    double uiScale = 1;

    void initUI() override;
    // Can run again after initUI, because the face clears the earlier member before it draws.
    void drawUI();
    void imageLoaded();

protected:
    void initialize() override;

private:
    runtime::Value _res;
    // Handed to the face for the name image.
    int32_t _poolid = 0;
    RecruitCardFace _face;
};

}
