#pragma once

#include "lumo/ui/components/VQToolkitControl.h"

namespace engine::events {
class TouchEvent;
}

namespace lumo::net::data::player {
class PlayerData;
}

namespace lumo::ui::components {
class VQIconLabel;
}

namespace lumo::ui::displays::title {

class BaseInfoView;

// The home page's title bar: the player block, gold and silver, stamina and energy against
// the level's maxima, each value on a backing. A touch asks for the recovery times.
class TitleInfoUI : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI";

    TitleInfoUI();
    std::string className() const override { return NAME; }

    void initUI() override;
    virtual void onTouch(engine::events::TouchEvent& event);
    void dispose() override;

    const runtime::Ref<BaseInfoView>& infoView() const { return _infoView; }
    const runtime::Ref<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const runtime::Ref<components::VQIconLabel>& silverLabel() const { return _silverLabel; }
    const runtime::Ref<components::VQIconLabel>& breathLabel() const { return _breathLabel; }
    const runtime::Ref<components::VQIconLabel>& strengthLabel() const { return _strengthLabel; }

protected:
    void initialize() override;
    void reAddToStage() override;

private:
    // A record that comes while the bar is off the stage waits for the next addition.
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    runtime::Ref<BaseInfoView> _infoView;
    runtime::Ref<components::VQIconLabel> _goldLabel;
    runtime::Ref<components::VQIconLabel> _silverLabel;
    runtime::Ref<components::VQIconLabel> _breathLabel;
    runtime::Ref<components::VQIconLabel> _strengthLabel;
    runtime::Ref<net::data::player::PlayerData> _data;
};

}
