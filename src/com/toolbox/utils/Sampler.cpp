/*
 * Builds a one-line text of a sampler option's name, flag and mask.
 */
#include "com/toolbox/utils/Sampler.h"

namespace com::toolbox::utils {

std::string Sampler::toString() const
{
    return "[Sampler name=\"" + _name + "\", flag=\"" + std::to_string(_flag) + "\", mask=" + std::to_string(_mask) + "]";
}

}
