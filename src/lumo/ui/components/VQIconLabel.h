#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display/Sprite.h"
#include "runtime/Value.h"
#include "engine/Forward.h"

namespace lumo::ui::components {

// An icon with a line of text or a number of digit images to its right, centred on the icon.
// A plain sprite: every setter lays the parts out at once.
class VQIconLabel : public engine::display::Sprite {
public:
    static constexpr const char* NAME = "lumo.ui.components::VQIconLabel";
    // The font size that stands for FontSize.LITTLE_SMALL.
    static constexpr int32_t DEFAULT_FONT_SIZE = 6;

    explicit VQIconLabel(double width, int32_t fontsize = DEFAULT_FONT_SIZE, uint32_t color = 0, std::string fontName = {});

    std::string className() const override { return NAME; }

    void dispose() override;
    // The text's right edge; 100 scaled units before any text.
    double width() override;
    // Always 20, unscaled.
    double height() override;
    // Sets the width of the text field; before the first text nothing (and nothing is kept).
    void setTxtWidth(double value);
    // `source` is "ICON" (the texture "icon_" + name of the shell's icon atlas), the name of
    // an embedded atlas, or an atlas. A new icon drops the number. A name the atlas lacks
    // leaves the label without an icon.
    void setIcon(const std::string& name, const runtime::Value& source = runtime::Value("ICON"));
    void setIconPaddingX(double value);
    void setIconPaddingY(double value);
    std::string text() const;
    void setText(std::string_view value);
    void setCount(int32_t value);
    void setColor(uint32_t value);
    void draw();

    const runtime::Ref<engine::display::Image>& icon() const { return _icon; }
    const runtime::Ref<engine::text::TextField>& txt() const { return _txt; }
    const runtime::Ref<engine::display::Sprite>& numberImage() const { return _image; }

private:
    void dropNumber();

    runtime::Ref<engine::display::Image> _icon;
    runtime::Ref<engine::text::TextField> _txt;
    runtime::Ref<engine::display::Sprite> _image;
    int32_t _fontsize;
    uint32_t _color;
    std::string _fontName;
    double _width;
    double _iconPaddingX = 0;
    double _iconPaddingY = 0;
};

}
