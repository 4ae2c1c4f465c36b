/*
 * Declares a help popup whose wording is fixed in the class and whose single text field is bound
 * when configUI builds the layout.
 */
#pragma once

#include <array>
#include <string>

#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::pop {

// The fusion panel's help: the five rules of fusion under the title "进修帮助".
class RongHeHelpWindow : public components::VQPopupWindow {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::RongHeHelpWindow";
    static constexpr const char* TITLE = "进修帮助";
    static const std::array<const char*, 5> RULES;

    explicit RongHeHelpWindow(bool showClose = false, int32_t bgType = 0) : VQPopupWindow(showClose, bgType) {}
    std::string className() const override { return NAME; }

    // Every rule after an empty line.
    static std::string helpText();
    // Null until configUI has bound the field.
    engine::text::TextField* desc() const { return _desc.get(); }

protected:
    void initialize() override;
    void configUI() override;

private:
    // Gives the layout functions in the source file access to the inherited decoration, which they
    // measure the rows from.
    friend struct RongHeHelpParts;
    static const components::layout::Row<RongHeHelpWindow> kLayout[];
    components::layout::Handle<engine::text::TextField> _desc;
};

}
