#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::components {
class VQButton;
}

namespace lumo::idea::fb {

// A dungeon's entry window: what it yields, enter (its missions) and reset for gold, at most
// ten resets a day. `data`: {fbId, title, gainDesc, reTimes}.
class EnterFBWindow : public lumo::ui::components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.idea.fb::EnterFBWindow";
    static constexpr int32_t MAX_RESETS = 10;
    static constexpr const char* RESET_LIMIT = "您今天的重置次数已达上限!";

    explicit EnterFBWindow(runtime::Value data, bool showCloseBtn = false);
    std::string className() const override { return NAME; }

    // The confirmation's text for a reset bought at `price` after `reTimes` today.
    static std::string resetText(int32_t price, int32_t reTimes);

    template <class T>
    using Handle = lumo::ui::components::layout::Handle<T>;
    const Handle<engine::text::TextField>& desc() const { return _desc; }
    const Handle<lumo::ui::components::VQButton>& enterButton() const { return _enterBtn; }
    const Handle<lumo::ui::components::VQButton>& resetButton() const { return _resetBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = lumo::ui::components::layout::Row<EnterFBWindow>;
    static const Row kLayout[];

    static engine::display::DisplayObject& panel(const lumo::ui::components::layout::Ctx& c);
    void onEnterFB();
    void onResetFB();
    int32_t fbId() const { return _data["fbId"].toInt32(); }

    runtime::Value _data;
    Handle<engine::text::TextField> _desc;
    Handle<lumo::ui::components::VQButton> _enterBtn;
    Handle<lumo::ui::components::VQButton> _resetBtn;
};

}
