#pragma once

#include <optional>

#include "runtime/geom/Rectangle.h"
#include "toolkit/controls/ProgressBar.h"

namespace lumo::ui::displays::chongzhu {

// The forge page's gauge: the toolkit's progress bar whose vertical fill does not stretch
// but reveals the whole control upwards from its bottom edge through its clip rectangle.
// The clip is made on the first style refresh from the size the control has then, and that
// height is kept as the base of the reveal.
class ProgressBar : public toolkit::controls::ProgressBar {
public:
    std::string className() const override { return "lumo.ui.displays.chongzhu::ProgressBar"; }

    // The reveal's base height.
    double baseHeight() const { return mdRect.height; }

protected:
    void draw() override;
    void refreshFill() override;

private:
    // The fraction shown; none for an empty or inverted range or a value that is no number.
    std::optional<double> fraction() const;

    runtime::geom::Rectangle mdRect { 0, 0, 0, 0 };
};

}
