#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::display {
class DisplayObject;
}
namespace engine::text {
class TextField;
}
namespace toolkit::controls {
class List;
}

namespace lumo::ui::components {
class PointRadioBox;
class VQIconLabel;
}

// What the choice rows (a piece of equipment, a crew member) share past their tables.
namespace lumo::ui::components::listRender::selectrow {

// The row's name, price and level, and its state line; the check mark stands 40 units under
// the state line, or under the level while the state is empty.
void showTexts(engine::text::TextField* name, VQIconLabel* price, VQIconLabel* level, engine::text::TextField* state,
    PointRadioBox* check, const std::string& nameText, int32_t priceValue, int32_t levelValue, const std::string& stateText);

// Points the tutorial's step at the row's right end, halfway down its backing `bg` (as the list
// `list` stands, or where the choice page puts it when the row has no list yet); false when the
// step is not due or nothing can show it.
bool showGuide(int32_t step, engine::display::DisplayObject* bg, toolkit::controls::List* list,
    std::function<void()> done);

}
