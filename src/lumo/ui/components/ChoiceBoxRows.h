#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextField.h"
#include "lumo/ui/components/layout/Builder.h"

// What the two choice boxes share past their tables: a label given once the box is on the
// stage stands 10 units right of the box, as the table's `rightOf("box", 10)` puts one given
// before the build.
namespace lumo::ui::components::choicebox {

inline double besideBox(engine::display::DisplayObject& box, const layout::Ctx& c) { return box.x() + box.width() + 10 * c.u; }

// A label given before the build and not yet placed joins the table.
template <class Box>
bool labelToPlace(const layout::Ctx& c)
{
    const auto& label = c.owner<Box>().label();
    return label && !label->parent();
}

// A new label in place of the held one, which goes; whether there is one to place.
inline bool replaceLabel(runtime::Ref<engine::text::TextField>& held, const runtime::Ref<engine::text::TextField>& label)
{
    if (label == held)
        return false;
    if (held) {
        held->removeFromParent();
        held->dispose();
    }
    held = label;
    return bool(held);
}

// A label given before the build is the box's alone; the tree holds every other piece.
inline void releaseLabel(runtime::Ref<engine::text::TextField>& held)
{
    if (held && !held->parent())
        held->dispose();
    held = nullptr;
}

}
