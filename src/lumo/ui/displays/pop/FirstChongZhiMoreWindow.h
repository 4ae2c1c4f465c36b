#pragma once

#include "lumo/ui/components/VQPopupWindow.h"

namespace engine::events {
class Event;
}

namespace lumo::ui::displays::pop {

// The first-recharge doubling prompt, raised when a player who never recharged picks an offer
// other than the first: pay the picked amount (left) or the first offer (right).
class FirstChongZhiMoreWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::FirstChongZhiMoreWindow";

    explicit FirstChongZhiMoreWindow(runtime::Value data);
    std::string className() const override { return NAME; }

    void onUpdateRuoqibi(int32_t value = 0);
    void dispose() override;

    const runtime::Ref<components::VQButton>& leftButton() const { return _btnLeft; }
    const runtime::Ref<components::VQButton>& rightButton() const { return _btnRight; }
    const runtime::Ref<engine::text::TextField>& descField() const { return _desc; }
    int32_t chosenValue() const { return _value; }
    int32_t chosenBonus() const { return _zengsong; }

protected:
    void initialize() override;
    void configUI() override;
    void onTrigger(engine::events::Event& event);

private:
    runtime::Ref<engine::text::TextField> _upTxt;
    runtime::Ref<components::VQToolkitControl> _icon;
    runtime::Ref<engine::text::TextField> _iconLabel;
    runtime::Ref<components::VQButton> _btnLeft;
    runtime::Ref<components::VQButton> _btnRight;
    runtime::Ref<engine::text::TextField> _desc;
    int32_t _value = 0;
    int32_t _zengsong = 0;
    runtime::Value _data;
};

}
