/*
 * Holds a register's description, set by the constructor and read through getters; the assembler
 * checks range and flags before it writes emitCode into the bytecode.
 */
#pragma once

#include <cstdint>
#include <string>

namespace com::toolbox::utils {

// One entry of the shader assembler's register table; `range` is the highest valid number.
class Register {
public:
    Register(std::string name, std::string longName, uint32_t emitCode, uint32_t range, uint32_t flags)
        : _emitCode(emitCode), _name(std::move(name)), _longName(std::move(longName)), _flags(flags), _range(range) {}

    uint32_t emitCode() const { return _emitCode; }
    const std::string& longName() const { return _longName; }
    const std::string& name() const { return _name; }
    uint32_t flags() const { return _flags; }
    uint32_t range() const { return _range; }
    std::string toString() const;

private:
    uint32_t _emitCode;
    std::string _name;
    std::string _longName;
    uint32_t _flags;
    // Inclusive limit: 7 admits numbers 0 to 7, and the assembler's error text prints range + 1.
    uint32_t _range;
};

}
