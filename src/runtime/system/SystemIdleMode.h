/*
 * Names the two idle modes as string constants.
 */
#pragma once

namespace runtime::system {

class SystemIdleMode {
public:
    static constexpr const char* KEEP_AWAKE = "keepAwake";
    static constexpr const char* NORMAL = "normal";
};

}
