#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/UIWindow.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

class VQButton;

// What the dialog bases share: the frame's atlas, the centred title line, the close button in
// the top right corner, buttons of the frame's atlas and the close that shows the next parked
// dialog. Each base draws its own frame and content skin around them.
class PopupFrame : public displays::UIWindow {
public:
    virtual void setTitle(const std::string& value);
    virtual void setTitleColor(uint32_t value);
    virtual void closeWindow();

    void dispose() override;

    const runtime::Ref<VQButton>& closeButton() const { return _closeBtn; }
    const runtime::Ref<engine::text::TextField>& titleField() const { return _titleField; }

protected:
    explicit PopupFrame(bool showCloseBtn);

    virtual void configUI() {}
    virtual void onCloseHandler(engine::events::Event& event);

    // The title line across `width`, `height` high, `my` design units below the top.
    void addTitleLine(double width, double height, uint32_t colour, double my);
    // The close button of the frame's atlas with its right edge at `right`, taking taps.
    void addCloseButton(double right);
    // A button of the frame's atlas, not yet added.
    runtime::Ref<VQButton> makeButton(const std::string& icon, const std::string& upSkin, const std::string& downSkin) const;
    // An image of the frame's atlas, or null when the atlas or the region is missing.
    runtime::Ref<engine::display::Image> frameImage(const std::string& name) const;

    bool _showCloseBtn;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<VQButton> _closeBtn;
    runtime::Ref<engine::text::TextField> _titleField;
};

}
