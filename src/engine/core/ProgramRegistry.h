#pragma once

#include <cstdint>

namespace engine::core {

// Changes whenever another engine becomes current or an engine's programs are registered or
// dropped: a program found in the current engine's registry stays valid while this holds.
uint64_t programRegistrySerial();

}
