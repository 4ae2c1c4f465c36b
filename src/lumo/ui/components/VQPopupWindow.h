#pragma once

#include "lumo/ui/components/PopupFrame.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// The base of the framed dialogs: a nine-slice frame of the shared pop-up atlas, an inner
// decoration, a centred title line and an optional close button; subclasses build their
// content in configUI. Closing removes and disposes the window, shows the next parked dialog
// and hides the loading indicator.
class VQPopupWindow : public PopupFrame {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQPopupWindow";

    // The background type is not read: dialogs never touch the game background.
    explicit VQPopupWindow(bool showCloseBtn = false, int32_t bgType = 0);
    std::string className() const override { return NAME; }

    virtual void setShowCloseBtn(bool value);
    virtual void configSize(double w, double h);
    void closeWindow() override;

    double width() override { return _width; }
    double height() override { return _height; }
    void initUI() override;
    void dispose() override;

protected:
    void initialize() override;
    virtual void updateDisplayList();

    int32_t _buttunGap = 39;
    runtime::Ref<engine::display::Image> _huaWen;
    double _width;
    double _height;
};

}
