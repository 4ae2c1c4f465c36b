#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "engine/Forward.h"

namespace lumo::ui::displays::index {

// The small count badges of the home screen: a picture of the shared icon atlas with the
// count in the label font over it.
class CountBadge {
public:
    // Where the count goes over the picture, in stage pixels; a NaN height takes the
    // picture's.
    struct TextBox {
        double extraWidth;
        double height;
        double dx;
        double dy;
        const char* vAlign;
    };

    // "bg_point", its 2 variant, or its 3 variant stretched to 20·u a digit, by the number
    // of digits (3 and more share the stretched one); the height is then 30·u.
    static runtime::Ref<engine::display::DisplayObject> pictureForDigits(int32_t digits);
    // The plain "bg_point" at the UI scale.
    static runtime::Ref<engine::display::DisplayObject> plainPicture();
    static runtime::Ref<engine::display::Sprite> create(const runtime::Ref<engine::display::DisplayObject>& picture,
        int32_t count, const TextBox& box);
    static int32_t digitsOf(int32_t count);
};

}
