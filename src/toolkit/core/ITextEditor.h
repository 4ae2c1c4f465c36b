#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/geom/Point.h"
#include "toolkit/core/IToolkitControl.h"

namespace toolkit::core {

// An editable text child of a control. It dispatches, on itself, "change" whenever its
// text changes (typed or set), "enter" for the return key, and "focusIn" / "focusOut" when
// it gains or loses keyboard focus.
class ITextEditor : public virtual IToolkitControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view value) = 0;
    // position: where the user touched, in the editor's coordinates; null when not touched.
    virtual void setFocus(const runtime::geom::Point* position = nullptr) = 0;
    // Selects the characters from startIndex up to endIndex.
    virtual void selectRange(int32_t startIndex, int32_t endIndex) = 0;
};

}
