#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace runtime::gpu {

// One program of shader byte code, translated to GLSL ES 3.00.
//
// Registers become arrays and locals: vc[128] and fc[28] uniforms, va<i> attributes at
// location i, v<i> varyings, vt/ft temporaries, op -> gl_Position (with y mirrored so that
// row 0 of every target is the top), oc -> the colour output, fs<i> samplers.
struct TranslatedShader {
    bool ok = false;
    std::string error;
    std::string source;
    bool fragment = false;
    // The sampler word of each fs register used by a "tex" (0 when unused).
    std::array<uint32_t, 8> samplers {};
};

TranslatedShader translateShader(const uint8_t* code, size_t size);

}
