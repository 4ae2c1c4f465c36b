#pragma once

#include "lumo/ui/components/layout/Row.h"
#include <array>
#include <cstdint>
#include <vector>

#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::create {

// The captain choice of a new player (page code "08"): three captains over the sea while a ship
// crosses it; a tapped captain gets the check mark, the others fade, then the chosen one, and the
// crew-creation manager is told the captain's role id once.
class SelectPlayerPage : public lumo::ui::displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.create::SelectPlayerPage";

    SelectPlayerPage();
    std::string className() const override { return NAME; }
    void initUI() override;
    void dispose() override;

    // The captains' role ids from the "RoleCreate" list in captain order; 0 where the list has no
    // usable id (that captain is not offered).
    static std::array<int32_t, 3> readRoleIds(const runtime::Value& list);

    int32_t PLAYER_ID_1 = 0;
    int32_t PLAYER_ID_2 = 0;
    int32_t PLAYER_ID_3 = 0;
    int32_t playerId = 0;

    const runtime::Ref<engine::display::Image>& portrait(int index) const { return _players[index]; }
    const runtime::Ref<engine::display::Sprite>& container(int index) const { return _containers[index]; }
    const runtime::Ref<engine::display::Image>& check() const { return _check; }
    const runtime::Ref<engine::display::Image>& ship() const { return _ship; }

protected:
    void initialize() override;
    virtual void show();
    virtual void startMovingShip();
    virtual void resetShip();
    virtual void onTouchPlayerHandler(engine::events::TouchEvent& event);
    virtual void showEffect(engine::display::Sprite* a, engine::display::Sprite* b, engine::display::Sprite* c);
    virtual void onEffectEnd(engine::display::Sprite* target);
    virtual void onEffectHideEnd();

private:
    runtime::Ref<engine::animation::Tween> fade(engine::display::Sprite& target, double alpha, double seconds);

    static const components::layout::Row<SelectPlayerPage> kLayout[];

    std::array<runtime::Ref<engine::display::Image>, 3> _players;
    std::array<runtime::Ref<engine::display::Image>, 3> _playerBgs;
    std::array<runtime::Ref<engine::display::Sprite>, 3> _containers;
    runtime::Ref<engine::display::Image> _check;
    runtime::Ref<engine::display::Image> _ship;
    runtime::Ref<engine::animation::Tween> _shipTween;
};

}
