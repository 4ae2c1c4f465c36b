#pragma once

#include "engine/display/DisplayObject.h"
#include "lumo/ui/components/layout/Builder.h"
#include "runtime/Ecma.h"

// What the two choice boxes' tables share: a mark in the middle of the box (on whole pixels)
// and a label given before the build, 10 units right of the box. Their rows name the box "box".
namespace lumo::ui::components::choicebox {

inline double middleX(const layout::Ctx& c) { return runtime::ecma::toInt32(c["box"].width() - c.it().width()) >> 1; }
inline double middleY(const layout::Ctx& c) { return runtime::ecma::toInt32(c["box"].height() - c.it().height()) >> 1; }
inline double besideBox(engine::display::DisplayObject& box, const layout::Ctx& c) { return box.x() + box.width() + 10 * c.u; }
inline double besideX(const layout::Ctx& c) { return besideBox(c["box"], c); }

}
