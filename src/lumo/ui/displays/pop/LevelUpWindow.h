#pragma once

#include "lumo/ui/components/UIWindow.h"

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace lumo::ui::components {
class VQButton;
class VQIconLabel;
}

namespace lumo::ui::displays::pop {

// Congratulates on a new level and lists what it brings. Queued with addDelayPop, so it shows
// when the next dialog closes; its button shows the next queued one.
class LevelUpWindow : public UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::LevelUpWindow";

    explicit LevelUpWindow(int32_t level);
    std::string className() const override { return NAME; }

    int32_t level() const { return _level; }
    double width() override;
    double height() override;
    void initUI() override;
    void dispose() override;

    const runtime::Ref<components::VQButton>& closeButton() const { return _btn; }
    const runtime::Ref<engine::text::TextField>& textField() const { return _text; }
    const runtime::Ref<components::VQIconLabel>& goldLabel() const { return _yuanbao; }
    const runtime::Ref<components::VQIconLabel>& silverLabel() const { return _yinbi; }

protected:
    void initialize() override;
    void onTrigger(engine::events::Event& event);

private:
    int32_t _level;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<components::VQButton> _btn;
    runtime::Ref<engine::text::TextField> _text;
    runtime::Ref<components::VQIconLabel> _yuanbao;
    runtime::Ref<components::VQIconLabel> _yinbi;
};

}
