#pragma once

namespace engine::animation {

// Anything a juggler advances.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double time) = 0;
};

}
