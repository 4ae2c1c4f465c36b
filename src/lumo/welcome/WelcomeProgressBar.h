#pragma once

#include <cstdint>

#include "toolkit/core/ToolkitControl.h"
#include "engine/Forward.h"

namespace lumo::welcome {

// The start-up progress bar: the bar image clipped to the shown fraction. The first fifth
// of the progress fills four fifths of the bar.
class WelcomeProgressBar : public toolkit::core::ToolkitControl {
public:
    explicit WelcomeProgressBar(runtime::Ref<engine::textures::TextureAtlas> atlas);
    std::string className() const override { return "lumo.welcome::WelcomeProgressBar"; }

    int32_t value() const { return _value; }
    void setValue(int32_t v);
    // The shown percentage of the bar's width for a progress value.
    static double shownFraction(int32_t v);
    void dispose() override;

protected:
    void initialize() override;

private:
    void clipTo(double percent);

    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<engine::display::Image> _image;
    int32_t _value = 0;
};

}
