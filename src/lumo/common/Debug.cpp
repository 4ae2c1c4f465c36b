#include "lumo/common/Debug.h"

namespace lumo::common {

void Debug::qeTrace(std::string_view message, int level)
{
    if (sSink)
        sSink(message, level);
}

}
