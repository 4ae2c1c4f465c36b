/*
 * Holds an opcode's description, set by the constructor and read through getters; there are no
 * setters.
 */
#pragma once

#include <cstdint>
#include <string>

namespace com::toolbox::utils {

// One entry of the shader assembler's opcode table.
class OpCode {
public:
    OpCode(std::string name, uint32_t numRegister, uint32_t emitCode, uint32_t flags)
        : _emitCode(emitCode), _flags(flags), _name(std::move(name)), _numRegister(numRegister) {}

    uint32_t emitCode() const { return _emitCode; }
    uint32_t flags() const { return _flags; }
    const std::string& name() const { return _name; }
    uint32_t numRegister() const { return _numRegister; }
    std::string toString() const;

private:
    uint32_t _emitCode;
    uint32_t _flags;
    std::string _name;
    // Operands a source line must give, destination included; the assembler rejects any other
    // count.
    uint32_t _numRegister;
};

}
