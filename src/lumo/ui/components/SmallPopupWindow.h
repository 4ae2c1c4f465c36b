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

// The base of the small fixed-size dialogs: frame and content skin of the atlas
// "ui_small_popup_window", a title line and an optional close button. Unlike VQPopupWindow,
// closing leaves the loading indicator as it is.
class SmallPopupWindow : public displays::UIWindow {
public:
    static constexpr const char* NAME = "lumo.ui.components::SmallPopupWindow";

    explicit SmallPopupWindow(bool showCloseBtn = false);
    std::string className() const override { return NAME; }

    virtual void setTitle(const std::string& value);
    virtual void setTitleColor(uint32_t value);
    virtual void closeWindow();

    double width() override;
    double height() override;
    // The frame's width and the content skin's box; the whole window where either is missing.
    double frameWidth();
    double contentY() const;
    double contentWidth();
    double contentHeight();
    void initUI() override;
    void dispose() override;

    const runtime::Ref<VQButton>& closeButton() const { return _closeBtn; }
    const runtime::Ref<engine::text::TextField>& titleField() const { return _titleField; }

protected:
    void initialize() override;
    virtual void configUI() {}
    virtual void onCloseHandler(engine::events::Event& event);

    bool _showCloseBtn;
    runtime::Ref<VQButton> _closeBtn;
    runtime::Ref<engine::text::TextField> _titleField;
    runtime::Ref<engine::display::Image> _contentSkin;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
};


}
