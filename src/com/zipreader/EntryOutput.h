#pragma once

#include <cstdint>
#include <span>

namespace com::zipreader {

// Takes one entry's content as it is inflated, in order, a piece at a time, so that no
// buffer of the whole entry is made. `finish` runs once all of it arrived and matched the
// archive's directory; an output destroyed without it (a failed check, a cancelled run)
// drops what it took. A runtime::Error either throws ends the entry as an I/O failure.
class EntryOutput {
public:
    virtual ~EntryOutput() = default;
    virtual void write(std::span<const uint8_t> piece) = 0;
    virtual void finish() = 0;
};

}
