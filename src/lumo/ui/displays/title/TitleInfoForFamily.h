#pragma once

#include "lumo/ui/displays/title/TitleInfoUI2.h"

namespace lumo::ui::displays::title {

// The guild pages' title bar: the feature bar in white on the guild's dark header. It is not
// pushed player data; it shows the current values when built or added again.
class TitleInfoForFamily : public TitleInfoUI2 {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoForFamily";

    TitleInfoForFamily();
    std::string className() const override { return NAME; }

    void initUI() override;
};

}
