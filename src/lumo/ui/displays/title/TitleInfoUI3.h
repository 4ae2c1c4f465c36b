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

// The shop pages' title bar: gold and silver only.
class TitleInfoUI3 : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.title::TitleInfoUI3";

    TitleInfoUI3();
    std::string className() const override { return NAME; }

    void initUI() override;
    virtual void onTouch(engine::events::TouchEvent& event);

    const runtime::Ref<components::VQIconLabel>& goldLabel() const { return _goldLabel; }
    const runtime::Ref<components::VQIconLabel>& silverLabel() const { return _silverLabel; }

protected:
    void initialize() override;
    void reAddToStage() override;

private:
    void showPlayer(const runtime::Ref<net::data::player::PlayerData>& player);

    runtime::Ref<components::VQIconLabel> _goldLabel;
    runtime::Ref<components::VQIconLabel> _silverLabel;
    runtime::Ref<net::data::player::PlayerData> _data;
};

}
