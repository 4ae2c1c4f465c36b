#pragma once

namespace lumo::idea::fb {

// Receives the replies of the dungeon module; its handlers come with the dungeon feature.
class IFBListener {
public:
    virtual ~IFBListener() = default;
};

}
