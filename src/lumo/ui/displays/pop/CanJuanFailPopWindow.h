#pragma once

#include <string>

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// A robbery that won no fragment, told apart as a lost fight or an opponent who ran; fight
// again robs the remembered target once more when there is energy, else offers to buy some.
class CanJuanFailPopWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CanJuanFailPopWindow";
    static constexpr const char* TITLE = "夺取碎片失败";
    static constexpr const char* FLED = "船长船长，对手战败后立即逃之夭夭，追赶不及，未能获得碎片";
    static constexpr const char* LOST = "败给对手，未能获取碎片";

    explicit CanJuanFailPopWindow(runtime::Value res);
    std::string className() const override { return NAME; }
    void closeWindow() override;

    const runtime::Value& res() const { return _res; }
    // The explanation for a result: a won fight without a fragment, a lost fight, else none.
    static std::string description(const runtime::Value& res);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& exitButton() const { return _btnExit; }
    const Handle<components::VQButton>& reFightButton() const { return _btnReFight; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<CanJuanFailPopWindow>;
    static const Row kLayout[];

    void onExit();
    void onReFight();
    // Off the pop-up layer without showing the next parked dialog: a new robbery follows.
    void leave();

    runtime::Value _res;
    Handle<components::VQButton> _btnExit;
    Handle<components::VQButton> _btnReFight;
    Handle<engine::text::TextField> _desc;
};

}
