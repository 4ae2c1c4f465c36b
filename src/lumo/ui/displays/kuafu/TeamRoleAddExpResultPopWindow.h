#pragma once

#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "lumo/net/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::kuafu {

// What experience cards gave a crew member: the member's card with its four attributes as
// the crew bag holds them now, the experience gained and the level reached. A member the bag
// lacks shows no card and no attributes; experience, level and close still show.
class TeamRoleAddExpResultPopWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.kuafu::TeamRoleAddExpResultPopWindow";
    using Row = components::layout::Row<TeamRoleAddExpResultPopWindow>;

    explicit TeamRoleAddExpResultPopWindow(runtime::Value res) : VQPopupWindow(true, 0), _res(std::move(res)) {}
    std::string className() const override { return NAME; }

    const runtime::Value& res() const { return _res; }
    void closeWindow() override;

    team::TeamRoleView* body() const { return _body.get(); }
    components::VQIconLabel* attr(size_t i) const;
    components::VQIconLabel* expLabel() const { return _expLabel.get(); }
    components::VQIconLabel* levelLabel() const { return _levelLabel.get(); }
    components::VQButton* quitButton() const { return _quitBtn.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    friend struct ExpResultParts;
    static const Row kLayout[];
    void onQuit() { closeWindow(); }

    runtime::Value _res;
    runtime::Ref<net::data::player::RoleData> _member;
    components::layout::Handle<team::TeamRoleView> _body;
    components::layout::Handle<components::VQIconLabel> hp;
    components::layout::Handle<components::VQIconLabel> attack;
    components::layout::Handle<components::VQIconLabel> define;
    components::layout::Handle<components::VQIconLabel> mp;
    components::layout::Handle<components::VQIconLabel> _expLabel;
    components::layout::Handle<components::VQIconLabel> _levelLabel;
    components::layout::Handle<components::VQButton> _quitBtn;
};

}
