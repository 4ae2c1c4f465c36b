#pragma once

#include "lumo/ui/components/VQToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::ui::displays {

// The base of the full pages: chooses the shared game background behind the page (none, the
// default, or the "bg" of the page's "ui_bg_1"/"ui_bg_2" atlas) and offers a window
// background and static images placed in stage pixels.
class UIWindow : public components::VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.displays::UIWindow";
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t SPECIAL = 1;

    explicit UIWindow(int32_t bgType = -1);
    std::string className() const override { return NAME; }

    // As addStaticImageMXY at stage pixels, but the texture is not looked for first: a name
    // the atlas lacks is the image's "Texture cannot be null", and nothing is added.
    virtual runtime::Ref<engine::display::Image> addStaticImageXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1);
    virtual void setBackground(const std::string& name, const std::string& atlasName = "");
    const runtime::Ref<engine::display::DisplayObject>& background() const { return _bg; }
    int32_t bgType() const { return _bgType; }

    double height() override;
    void setWidth(double value) override;
    void initUI() override;
    void dispose() override;

protected:
    virtual void init();
    void createFromCache() override;

    runtime::Ref<engine::display::DisplayObject> _bg;

private:
    void setGameBackgroungImage();
    void drawGameBackgroundImage();

    int32_t _bgType;
    runtime::Ref<engine::textures::TextureAtlas> _bgAtlas;
    // The background this page put on the shared layer; its atlas goes with the page.
    runtime::Ref<engine::display::Image> _shownBg;
};

}
