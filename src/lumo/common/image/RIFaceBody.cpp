#include "lumo/common/image/RIFaceBody.h"

namespace lumo::common::image {

std::string RIFaceBody::filePath()
{
    // The body atlas follows the region name ("x_N" lives in Face/body/Face_N); without a
    // name nothing is requested.
    std::optional<std::string> region = textureStr();
    if (!region)
        return {};
    size_t first = region->find('_');
    if (first == std::string::npos)
        return {};
    size_t second = region->find('_', first + 1);
    std::string part = region->substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (part.empty())
        return {};
    return "Face/body/Face_" + part;
}

}
