#include "lumo/common/Debug.h"

namespace lumo::common {

void Debug::qeTrace(std::string_view message, int level)
{
    if (!sSink)
        return;
    if (message.size() <= MAX_LINE_BYTES) {
        sSink(message, level);
        return;
    }
    size_t cut = MAX_LINE_BYTES;
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80)
        --cut;
    sSink(std::string(message.substr(0, cut)) + "… (" + std::to_string(message.size()) + " bytes)", level);
}

}
