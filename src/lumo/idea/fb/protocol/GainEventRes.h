#pragma once

namespace lumo::idea::fb::protocol {

// A plain object without fields, not a wire record.
struct GainEventRes {};

}
