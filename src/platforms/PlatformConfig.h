#pragma once

#include "runtime/Object.h"

namespace platforms {

class PlatformBase;

// Chooses the store bridge from the channel flag, once, at the first access.
class PlatformConfig {
public:
    static const runtime::Ref<PlatformBase>& platform();

    // Forgets the bridge, so the next access chooses again (test fixtures only).
    static void reset();

private:
    static inline runtime::Ref<PlatformBase> _platform;
};

}
