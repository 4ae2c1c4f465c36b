#pragma once

namespace lumo::idea::activity {

// Receives the replies of the monthly-activity module; its handlers come with the activity.
class IActivityListener {
public:
    virtual ~IActivityListener() = default;
};

}
