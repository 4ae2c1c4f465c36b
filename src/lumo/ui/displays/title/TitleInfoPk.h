#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/displays/title/TitleBar.h"
#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::title {

class BaseInfoView;

// The arena pages' title bar: the player block, the line-up count against its limit and the
// energy. Data under "playerData" that is not a player record is ignored.
class TitleInfoPk : public TitleBar<TitleInfoPk, UIWindow>, public titlebar::InfoBlock {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoPk";

    explicit TitleInfoPk(int32_t bgType = -1);
    std::string className() const override { return NAME; }

    const components::layout::Handle<components::VQIconLabel>& breathLabel() const { return _breathLabel; }
    const components::layout::Handle<components::VQIconLabel>& zhenLabel() const { return _zhenLabel; }

private:
    friend TitleBar;
    void buildLayout();
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    static const components::layout::Row<TitleInfoPk> kLayout[];
    components::layout::Handle<components::VQIconLabel> _breathLabel;
    components::layout::Handle<components::VQIconLabel> _zhenLabel;
};

}
