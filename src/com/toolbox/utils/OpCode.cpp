/*
 * Builds a one-line text of an opcode entry's four fields, used for trace output.
 */
#include "com/toolbox/utils/OpCode.h"

namespace com::toolbox::utils {

std::string OpCode::toString() const
{
    return "[OpCode name=\"" + _name + "\", numRegister=" + std::to_string(_numRegister)
        + ", emitCode=" + std::to_string(_emitCode) + ", flags=" + std::to_string(_flags) + "]";
}

}
