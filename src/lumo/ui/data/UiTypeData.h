#pragma once

#include <cstdint>
#include <string>

#include "lumo/ui/components/PageClass.h"

namespace lumo::ui::data {

// Window kinds of the page registry.
struct VQWindowType {
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t FULL_SCREEN = 1;
    static constexpr int32_t POP_UP = 2;
};

// One entry of the page registry: the page class (a factory and a type test), the window
// kind, whether it is the hub's one shared instance, the level gate and screen name (read
// from a code's first entry) and the child index on the page board (-1: on top).
struct UiTypeData {
    components::PageClass cla;
    int32_t type = VQWindowType::NORMAL;
    bool isCache = false;
    int32_t level = 0;
    std::string name {};
    int32_t index = -1;
};

}
