#pragma once

#include <string>
#include <string_view>

#include "runtime/geom/Point.h"
#include "toolkit/core/IToolkitControl.h"

namespace toolkit::core {

// A label control as the other controls see it: they set its text, ask for its natural
// size and for the baseline of its first line.
class ITextRenderer : public virtual IToolkitControl {
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string_view value) = 0;
    // Distance from the top of the first line to its baseline, in the renderer's coordinates.
    virtual double baseline() = 0;
    // The natural width (x) and height (y) of the current text; also written into result
    // when one is given.
    virtual runtime::geom::Point measureText(runtime::geom::Point* result = nullptr) = 0;
};

}
