#pragma once

#include <cstdint>
#include <string>

namespace com::toolbox::utils {

// One texture-sampler option: writes `mask` into the 4-bit field at bit `flag` of the
// sampler word.
class Sampler {
public:
    Sampler(std::string name, uint32_t flag, uint32_t mask) : _flag(flag), _mask(mask), _name(std::move(name)) {}

    uint32_t flag() const { return _flag; }
    uint32_t mask() const { return _mask; }
    const std::string& name() const { return _name; }
    std::string toString() const;

private:
    uint32_t _flag;
    uint32_t _mask;
    std::string _name;
};

}
