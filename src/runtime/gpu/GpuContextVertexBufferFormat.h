/*
 * Names the attribute formats as compile-time strings, the digit at the end of a name being its
 * component count.
 */
#pragma once

namespace runtime::gpu {

// Attribute formats of GpuContext::setVertexBufferAt.
class GpuContextVertexBufferFormat {
public:
    static constexpr const char* BYTES_4 = "bytes4";
    static constexpr const char* FLOAT_1 = "float1";
    static constexpr const char* FLOAT_2 = "float2";
    static constexpr const char* FLOAT_3 = "float3";
    static constexpr const char* FLOAT_4 = "float4";
};

}
