#pragma once

#include <cstdint>

namespace runtime::display {

// A count raised by every change to what a native object could show: its place, its
// children, its text or focus, which bitmap it shows. The pixels of a bitmap have a count of
// their own (BitmapData::revision), as bitmaps are written everywhere, most never shown. The
// host composites the overlay it drew last until either moves. Changes that show nothing
// may raise it too.
uint64_t nativeRevision();
void markNativeChanged();

// Stores `value` into `field`, raising the count only when it differs.
template <typename T, typename U> void setShown(T& field, U&& value)
{
    if (field == value)
        return;
    field = static_cast<U&&>(value);
    markNativeChanged();
}

}
