/*
 * Draws four buttons, one per state, and compares the rendered picture with a stored image. Skin,
 * icon, label text and label format are set on each button before a single frame lays them all
 * out, and the result is then rendered and read back as a bitmap. This covers the drawn pixels,
 * which the tests that read properties do not look at.
 */
#include "ToolkitFixture.h"

#include "engine/display/Quad.h"
#include "engine/text/BitmapFont.h"
#include "runtime/display/BitmapData.h"
#include "runtime/gpu/GpuContext.h"
#include "support/GoldenImage.h"
#include "toolkit/controls/Button.h"
#include "toolkit/core/PropertyProxy.h"
#include "toolkit/text/BitmapFontTextFormat.h"

using engine::display::Quad;
using runtime::make;
using runtime::Value;
using toolkit::controls::Button;
using toolkit::text::BitmapFontTextFormat;

namespace {

// Makes setCurrentState callable, so a state can be shown without simulating touches.
class StateButton : public Button {
public:
    using Button::setCurrentState;
};

using ButtonRenderTest = toolkit_test::ToolkitTest;

}

// One button per state in a 2 x 2 grid, each with its state's skin colour, an icon left of
// the label, and the label in the built-in font tinted per state.
TEST_F(ButtonRenderTest, DrawsEachStateWithItsSkinIconAndLabelStyle)
{
    stage().setColor(0x202020);
    // One font is shared by all four labels; size and tint come from the format made for each
    // button.
    auto font = make<engine::text::BitmapFont>();
    struct StateLook {
        const char* state;
        uint32_t skinColor;
        uint32_t labelColor;
    };
    const StateLook looks[] = {
        { Button::STATE_UP, 0x3060C0, 0xFFFFFF },
        { Button::STATE_DOWN, 0x183060, 0xC0C0C0 },
        { Button::STATE_HOVER, 0x5080E0, 0xFFFF80 },
        { Button::STATE_DISABLED, 0x606060, 0x909090 },
    };
    int index = 0;
    for (const auto& look : looks) {
        auto button = make<StateButton>();
        // The 10 x 10 quad is only a source of colour: the button stretches it to 90 x 40.
        button->setDefaultSkin(make<Quad>(10, 10, look.skinColor));
        button->setDefaultIcon(make<Quad>(12, 12, 0xF0A020));
        // The state's own name is the label, so each cell of the picture says which state it
        // shows.
        button->setLabel(look.state);
        button->setGap(6);
        auto format = make<BitmapFontTextFormat>(Value(font), 16, look.labelColor);
        // The format is stored in a property bag and reaches the renderer by name when the button
        // redraws.
        button->defaultLabelProperties()->setProperty("textFormat", Value(format));
        button->setSize(90, 40);
        // Cells start 100 apart across and 50 apart down, leaving 10 between the buttons: index 3
        // lands at (105, 55).
        button->setX(5 + (index % 2) * 100);
        button->setY(5 + (index / 2) * 50);
        // The string_view makes this compare text, where two plain char pointers would compare
        // addresses. The disabled look is reached through setIsEnabled, as in real use.
        if (std::string_view(look.state) == Button::STATE_DISABLED)
            button->setIsEnabled(false);
        else
            button->setCurrentState(look.state);
        stage().addChild(button);
        ++index;
    }
    // Layout must run before render(), or the skins, icons and labels would not be in place yet.
    frame();
    engine->render();
    auto picture = make<runtime::display::BitmapData>(kWidth, kHeight, true, 0);
    engine->context()->drawToBitmapData(*picture);
    // An empty string means a match; otherwise the returned text appears in the failure message.
    EXPECT_EQ(testing_support::compareWithGolden(*picture, "toolkit/golden/button_states.png", 4), "");
}
