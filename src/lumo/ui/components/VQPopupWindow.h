#pragma once

#include "lumo/ui/displays/UIWindow.h"

namespace engine::display {
class Image;
}

namespace engine::text {
class TextField;
}

namespace lumo::ui::components {

class VQButton;

// The base of the framed dialogs: a nine-slice frame of the shared pop-up atlas, an inner
// decoration, a centred title line and an optional close button; subclasses build their
// content in configUI. Closing removes and disposes the window, shows the next parked dialog
// and hides the loading indicator.
class VQPopupWindow : public displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQPopupWindow";

    // The background type is not read: dialogs never touch the game background.
    explicit VQPopupWindow(bool showCloseBtn = false, int32_t bgType = 0);
    std::string className() const override { return NAME; }

    virtual void setShowCloseBtn(bool value);
    virtual void configSize(double w, double h);
    virtual void setTitle(const std::string& value);
    virtual void setTitleColor(uint32_t value);
    virtual void closeWindow();

    double width() override { return _width; }
    double height() override { return _height; }
    void initUI() override;
    void dispose() override;

    const runtime::Ref<VQButton>& closeButton() const { return _closeBtn; }
    const runtime::Ref<engine::text::TextField>& titleField() const { return _titleField; }

protected:
    void initialize() override;
    virtual void configUI() {}
    virtual void updateDisplayList();

    bool _showCloseBtn;
    int32_t _buttunGap = 39;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<VQButton> _closeBtn;
    runtime::Ref<engine::text::TextField> _titleField;
    runtime::Ref<engine::display::Image> _huaWen;
    double _width;
    double _height;

private:
    void onCloseHandler(engine::events::Event& event);
};

}
