#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/title/TitleBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

class BaseInfoView;

// The home page's title bar: the player block, gold and silver, stamina and energy against
// the level's maxima, each value on a backing. A touch asks for the recovery times.
class TitleInfoUI : public TitleBar<TitleInfoUI, components::VQToolkitControl>, public titlebar::PurseLabels, public titlebar::InfoBlock {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI";

    TitleInfoUI();
    std::string className() const override { return NAME; }

    const components::layout::Handle<components::VQIconLabel>& breathLabel() const { return _breathLabel; }
    const components::layout::Handle<components::VQIconLabel>& strengthLabel() const { return _strengthLabel; }

protected:
    void initialize() override;

private:
    friend TitleBar;
    void buildLayout();
    // A record that comes while the bar is off the stage waits for the next addition.
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    static const components::layout::Row<TitleInfoUI> kLayout[];

    components::layout::Handle<components::VQIconLabel> _breathLabel;
    components::layout::Handle<components::VQIconLabel> _strengthLabel;
};

}
