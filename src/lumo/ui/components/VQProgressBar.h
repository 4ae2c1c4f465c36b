#pragma once

#include <limits>
#include <string>

#include "lumo/ui/components/VQToolkitControl.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// A horizontal bar: a background skin, a fill skin stretched (type 0) or clipped (type 1) to
// the value, and a centred bold text on top. The owner gives the skins as images.
class VQProgressBar : public VQToolkitControl {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQProgressBar";
    // The invalidation flag of every change of the bar.
    static constexpr const char* QE_PROGRESS_BAR_LAYOUT = "VQProgressBarLayerOut";
    using ImageRef = runtime::Ref<engine::display::Image>;

    explicit VQProgressBar(int32_t type = 0);
    std::string className() const override { return NAME; }

    // A value above 1 (or infinite) is a full bar; NaN and values below 0 an empty one.
    virtual void setValue(double value);
    double value() const { return _value; }
    virtual void setFillSkin(const ImageRef& skin);
    virtual void setBgSkin(const ImageRef& skin);
    virtual void setText(const std::string& text);
    virtual void setFontColor(uint32_t color);
    virtual void setTextSize(double size);
    virtual void setPaddingLeft(double value);
    virtual void setPaddingTop(double value);
    virtual void setTxtValign(const std::string& align);
    virtual void setTextY(double value);
    virtual void validateBar();
    void dispose() override;

    const ImageRef& fillSkin() const { return _fillSkin; }
    const ImageRef& bgSkin() const { return _bgSkin; }
    const layout::Handle<engine::text::TextField>& textField() const { return _text; }
    const layout::Handle<toolkit::core::ToolkitControl>& fillLayer() const { return _fillSkinLayer; }

protected:
    void initialize() override;
    void draw() override;

private:
    // Disposes the old skin and keeps `skin`, scaled; true when it went onto `layer` (only
    // while the bar is on the stage).
    bool swapSkin(ImageRef& slot, const ImageRef& skin, toolkit::core::ToolkitControl* layer);
    // The text field takes the background skin's size; a bar given its background only later
    // gets its text field then.
    void makeTextField();

    static const layout::Row<VQProgressBar> kLayout[];
    static const layout::Row<VQProgressBar> kText[];

    layout::Handle<toolkit::core::ToolkitControl> _bgSkinLayer;
    layout::Handle<toolkit::core::ToolkitControl> _fillSkinLayer;
    // The owner's skins, held from before the build until they are replaced.
    ImageRef _bgSkin;
    ImageRef _fillSkin;
    layout::Handle<engine::text::TextField> _text;
    std::string _txtValign = "center";
    double _value = 0;
    double _paddingLeft = 0;
    double _paddingTop = 0;
    int32_t _type = 0;
    std::string _label;
    uint32_t _fontColor = 0xFFFFFF;
    double _textSize = std::numeric_limits<double>::quiet_NaN();
    double _textY = 0;
};

}
