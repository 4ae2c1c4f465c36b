#pragma once

#include "engine/display/Image.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "lumo/ui/components/layout/Builder.h"

namespace lumo::ui::displays::pop {

// A framed dialog whose content skin stands inside the frame's decoration: the decoration's
// measures, the frame's where the pack has no decoration, and the skin's place from them.
class DecoratedPopupWindow : public components::VQPopupWindow {
public:
    using VQPopupWindow::VQPopupWindow;

    double decorationX() const { return _huaWen ? _huaWen->x() : 0; }
    double decorationWidth() const { return _huaWen ? _huaWen->width() : _width; }
    double decorationY() const { return _huaWen ? _huaWen->y() : 0; }
    double decorationHeight() const { return _huaWen ? _huaWen->height() : 0; }
};

namespace places {

// The content skin is 30 units inside the decoration's sides and 40 below its top.
template <class Owner>
double skinWidth(const components::layout::Ctx& c)
{
    return c.owner<Owner>().decorationWidth() - 60 * c.u;
}
template <class Owner>
double skinScale(const components::layout::Ctx& c)
{
    return (c.owner<Owner>().decorationWidth() - 60 * c.u) / c.unscaledWidth();
}
template <class Owner>
double skinTop(const components::layout::Ctx& c)
{
    return c.owner<Owner>().decorationY() + 40 * c.u;
}

}

}
