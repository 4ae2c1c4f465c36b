#pragma once

#include "lumo/ui/components/PopupFrame.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The base of the small fixed-size dialogs: frame and content skin of the atlas
// "ui_small_popup_window", a title line and an optional close button. Unlike VQPopupWindow,
// closing leaves the loading indicator as it is.
class SmallPopupWindow : public PopupFrame {
public:
    static constexpr const char* NAME = "lumo.ui.components::SmallPopupWindow";

    explicit SmallPopupWindow(bool showCloseBtn = false);
    std::string className() const override { return NAME; }

    double width() override;
    double height() override;
    // The frame's width and the content skin's box; the whole window where either is missing.
    double frameWidth();
    double contentY() const;
    double contentWidth();
    double contentHeight();
    void initUI() override;
    void dispose() override;

protected:
    void initialize() override;

    runtime::Ref<engine::display::Image> _contentSkin;
};

}
