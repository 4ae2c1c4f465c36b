#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::guide {

class GuideArrow;

// The overlay of one tutorial step: the screen dimmed, the guide character with its speech
// box, a glowing circle on the control to tap and a bobbing arrow beside it. The last step
// shows only the character and its line.
class GameGuide : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays.guide::GameGuide";
    static constexpr int32_t LAST_STEP = 19;

    GameGuide(std::string said, int32_t index, double circleX, double circleY, double circleScale, int32_t arrowDirection,
        double npcX, double npcY, double npcOffsetX = 0, double npcOffsetY = 0);
    std::string className() const override { return NAME; }

    void initUI() override;

    int32_t index() const { return _index; }
    const components::layout::Handle<engine::display::Image>& circle() const { return _circle; }
    // The bobbing arrow (a GuideArrow); null on the last step.
    runtime::Ref<engine::display::Sprite> arrow() const;
    // The guide character, its speech box and line; null until the overlay is built.
    const components::layout::Handle<engine::display::Image>& npc() const { return _npc; }
    const components::layout::Handle<engine::display::Image>& box() const { return _box; }
    const components::layout::Handle<engine::text::TextField>& said() const { return _saidText; }

protected:
    void initialize() override;
    virtual void onTouchHandler(engine::events::TouchEvent& event);

private:
    static const components::layout::Row<GameGuide> kLayout[];

    int32_t _index;
    std::string _said;
    components::layout::Handle<engine::display::Image> _circle;
    double _circleX;
    double _circleY;
    double _circleScale;
    int32_t _arrowDirection;
    double _npcX;
    double _npcY;
    double _npcOffsetX;
    double _npcOffsetY;
    components::layout::Handle<GuideArrow> _arrow;
    components::layout::Handle<engine::display::Image> _npc;
    components::layout::Handle<engine::display::Image> _box;
    components::layout::Handle<engine::text::TextField> _saidText;
};

}
