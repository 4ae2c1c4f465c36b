#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/title/TitleBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

class BaseInfoView;

// The feature pages' title bar: the player block raised a little, gold and silver.
class TitleInfoUI2 : public TitleBar<TitleInfoUI2, components::VQToolkitControl>, public titlebar::PurseLabels, public titlebar::InfoBlock {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI2";

    TitleInfoUI2();
    std::string className() const override { return NAME; }


protected:
    // The labels' look, which the guild pages' bar changes.
    uint32_t _labelColor = 0x000000;
    double _goldWidth = 150;
    double _silverWidth = 300;

private:
    friend TitleBar;
    void buildLayout();
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    static const components::layout::Row<TitleInfoUI2> kLayout[];
};

}
