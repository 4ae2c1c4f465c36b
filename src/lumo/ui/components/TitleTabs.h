#pragma once

#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace lumo::ui::components {

class VQButton;

// The tab row the two title panels share: a selected tab stands 6 scaled units higher than
// the others on its own skin, the tabs 3 scaled units apart from 10 in from the content.
namespace tabs {

using Atlas = runtime::Ref<engine::textures::TextureAtlas>;
using Buttons = std::vector<runtime::Ref<VQButton>>;

// The widest a tab may be for `count` tabs to stand on a content background `contentWidth`
// wide, 10 scaled units in from either edge; a tab narrower than that keeps its skin's width.
double fit(int32_t count, double contentWidth);
// Removes and disposes the old buttons and adds one per item of the list (its `icon_name`
// names the label texture), listening to "triggered" with `onTrigger`.
Buttons build(engine::display::DisplayObjectContainer& panel, Buttons& old, const Atlas& atlas,
    toolkit::data::ListCollection* list, int32_t selected, bool small, double contentX, double contentY,
    double contentWidth, const runtime::Listener& onTrigger);
// Gives a tab the selected or the normal look and height, at most `width` wide.
void reskin(VQButton& button, const Atlas& atlas, bool selected, bool small, double contentY, double width);
void dispose(Buttons& buttons);

}

}
