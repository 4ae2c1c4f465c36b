/*
 * Declares a title bar that carries only the purse labels, with its rows in a static table and its
 * hooks kept private.
 */
#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/title/TitleBar.h"
#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

// The shop pages' title bar: gold and silver only.
class TitleInfoUI3 : public TitleBar<TitleInfoUI3, components::VQToolkitControl>, public titlebar::PurseLabels {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI3";

    TitleInfoUI3();
    std::string className() const override { return NAME; }


private:
    // The base calls buildLayout and showPlayer on the derived class, and both are private here.
    friend TitleBar;
    void buildLayout();
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    static const components::layout::Row<TitleInfoUI3> kLayout[];
};

}
