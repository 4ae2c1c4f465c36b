#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/title/TitleBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

// The shop pages' title bar: gold and silver only.
class TitleInfoUI3 : public TitleBar<TitleInfoUI3, components::VQToolkitControl> {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI3";

    TitleInfoUI3();
    std::string className() const override { return NAME; }

    const components::layout::Handle<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const components::layout::Handle<components::VQIconLabel>& silverLabel() const { return _silverLabel; }

private:
    friend TitleBar;
    void buildLayout();
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    static const components::layout::Row<TitleInfoUI3> kLayout[];
    components::layout::Handle<components::VQIconLabel> _goldLabel;
    components::layout::Handle<components::VQIconLabel> _silverLabel;
};

}
