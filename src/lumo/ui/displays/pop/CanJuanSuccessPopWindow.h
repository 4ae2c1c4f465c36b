/*
 * Declares a pop-up that holds one result value and a set of widget handles, which callers can
 * look at through const accessors but not replace. Set-up goes through the two protected
 * overrides, initialize and configUI, and the widgets are described by a static layout table typed
 * to this class.
 */
#pragma once

#include <string>

#include "lumo/ui/displays/pop/DecoratedPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Value.h"
#include "engine/Forward.h"
#include "lumo/ui/Forward.h"

namespace lumo::ui::displays::pop {

// A skill fragment received without a fight: the fragment's cell, the skill's name and story
// and how many fragments make the skill. Closing shows the next parked dialog.
class CanJuanSuccessPopWindow : public DecoratedPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CanJuanSuccessPopWindow";
    static constexpr const char* TITLE = "获得技能碎片";

    // Explicit, so a plain runtime::Value is not turned into a window by an implicit conversion.
    explicit CanJuanSuccessPopWindow(runtime::Value res);
    std::string className() const override { return NAME; }
    void closeWindow() override;

    const runtime::Value& res() const { return _res; }

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& exitButton() const { return _btnExit; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }
    const Handle<qiyu::CanJuanBookCell>& fragmentCell() const { return _canzhangCell; }
    const Handle<engine::text::TextField>& nameField() const { return _canjuanName; }
    const Handle<engine::text::TextField>& skillDescField() const { return _skillDesc; }
    const Handle<engine::text::TextField>& countField() const { return _canjuanCount; }
    const Handle<engine::text::TextField>& fragmentDescField() const { return _canjuanDesc; }

protected:
    void initialize() override;
    void configUI() override;

private:
    using Row = components::layout::Row<CanJuanSuccessPopWindow>;
    // The bound is left open here, so the number of rows comes from the array's definition; code
    // that sees just this declaration can't take its size.
    static const Row kLayout[];

    void touchEventHandle();

    runtime::Value _res;
    // Both numbers start at 0 and so have a defined value from construction on.
    int32_t _fragment = 0;
    int32_t _skillId = 0;
    runtime::Value _skill;
    Handle<components::VQButton> _btnExit;
    Handle<engine::text::TextField> _desc;
    Handle<qiyu::CanJuanBookCell> _canzhangCell;
    Handle<engine::text::TextField> _canjuanName;
    Handle<engine::text::TextField> _skillDesc;
    Handle<engine::text::TextField> _canjuanCount;
    Handle<engine::text::TextField> _canjuanDesc;
};

}
