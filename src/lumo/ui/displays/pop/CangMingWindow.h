#pragma once

#include <functional>

#include "lumo/ui/components/SmallPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"

namespace lumo::ui::displays::pop {

// What the world boss's auto-battle does and costs, before the player turns it on: OK runs
// the caller's request and closes, cancel only closes.
class CangMingWindow : public components::SmallPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::CangMingWindow";
    static constexpr const char* TITLE = "托管说明";

    CangMingWindow(bool flag, int32_t type, std::function<void()> onOk);
    std::string className() const override { return NAME; }

    // The explanation for a gold cost per fight read from the tables.
    static std::string description(int32_t cost);

    template <class T>
    using Handle = components::layout::Handle<T>;
    const Handle<components::VQButton>& okButton() const { return _btnOk; }
    const Handle<components::VQButton>& cancelButton() const { return _btnCancel; }
    const Handle<engine::text::TextField>& descField() const { return _desc; }
    int32_t type() const { return _type; }

protected:
    void configUI() override;

private:
    static const components::layout::Row<CangMingWindow> kLayout[];

    void onOk();

    int32_t _type;
    std::function<void()> _onOk;
    Handle<components::VQButton> _btnOk;
    Handle<components::VQButton> _btnCancel;
    Handle<engine::text::TextField> _desc;
};

}
