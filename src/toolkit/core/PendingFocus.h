#pragma once

#include <cstdint>

namespace toolkit::core {

// A focus and a selection asked of a text editor before it could take them, applied once it
// can (at its next draw).
struct PendingFocus {
    bool focus = false;
    int32_t selectionStart = -1;
    int32_t selectionEnd = -1;

    void select(int32_t start, int32_t end)
    {
        selectionStart = start;
        selectionEnd = end;
    }

    // The focus first, then the selection; each is cleared before it is applied, so applying
    // it may ask again.
    template <class Focus, class Select>
    void apply(Focus&& setFocus, Select&& selectRange)
    {
        if (focus) {
            focus = false;
            setFocus();
        }
        if (selectionStart >= 0) {
            const int32_t start = selectionStart;
            const int32_t end = selectionEnd;
            selectionStart = -1;
            selectionEnd = -1;
            selectRange(start, end);
        }
    }
};

}
