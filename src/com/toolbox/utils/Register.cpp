/*
 * Builds a one-line text of a register entry's five fields, the limit included, for tracing.
 */
#include "com/toolbox/utils/Register.h"

namespace com::toolbox::utils {

std::string Register::toString() const
{
    return "[Register name=\"" + _name + "\", longName=\"" + _longName + "\", emitCode=" + std::to_string(_emitCode)
        + ", range=" + std::to_string(_range) + ", flags=" + std::to_string(_flags) + "]";
}

}
