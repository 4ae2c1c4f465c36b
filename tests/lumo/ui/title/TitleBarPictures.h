#pragma once

// The pictures a title bar or a page paints, by their bounds on the stage: a page test asks
// whether the bar's strips lie on the page's own header art or cross what the page shows.

#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "runtime/geom/Rectangle.h"
#include "toolkit/display/ScaleImageBase.h"

namespace title_test {

// Every shown image under `root`, a sliced image counting as one, in stage space.
inline void picturesIn(engine::display::DisplayObject& root, engine::display::DisplayObject& stage, std::vector<runtime::geom::Rectangle>& into)
{
    if (!root.visible() || root.alpha() <= 0)
        return;
    if (dynamic_cast<engine::display::Image*>(&root) || dynamic_cast<toolkit::display::ScaleImageBase*>(&root)) {
        into.push_back(root.getBounds(&stage));
        return;
    }
    if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(&root)) {
        for (int32_t i = 0; i < box->numChildren(); ++i)
            if (auto child = box->getChildAt(i))
                picturesIn(*child, stage, into);
    }
}

inline std::vector<runtime::geom::Rectangle> picturesIn(engine::display::DisplayObject& root, engine::display::DisplayObject& stage)
{
    std::vector<runtime::geom::Rectangle> found;
    picturesIn(root, stage, found);
    return found;
}

// Half a pixel of rounding either way.
inline bool holds(const runtime::geom::Rectangle& outer, const runtime::geom::Rectangle& inner)
{
    return inner.left() >= outer.left() - 0.5 && inner.top() >= outer.top() - 0.5 && inner.right() <= outer.right() + 0.5
        && inner.bottom() <= outer.bottom() + 0.5;
}

inline std::string text(const runtime::geom::Rectangle& r)
{
    return "(" + std::to_string(int(r.left())) + "," + std::to_string(int(r.top())) + ")-(" + std::to_string(int(r.right())) + ","
        + std::to_string(int(r.bottom())) + ")";
}

}
