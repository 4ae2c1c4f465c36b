#pragma once

#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "lumo/ui/components/VQPopupWindow.h"

namespace lumo::ui::components {

// A finished help window: a title and a block of text, given as an object {title, text}.
// Built when first added, without atlases of its own.
class VQHelpWindow : public VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQHelpWindow";

    explicit VQHelpWindow(runtime::Value data, bool showCloseBtn = false, int32_t bgType = 0);
    std::string className() const override { return NAME; }

    void dispose() override;
    const layout::Handle<engine::text::TextField>& desc() const { return _desc; }

protected:
    void initialize() override;
    void configUI() override;

    layout::Handle<engine::text::TextField> _desc;

private:
    // The ornament's box, or the window's where it has none.
    struct Box {
        double x, y, width, height;
    };
    Box decoration();
    static const layout::Row<VQHelpWindow> kLayout[];
    runtime::Value _data;
};

}
