/*
 * Encodes small shader programs byte by byte and declares the fixture that draws with them. A Code
 * object starts with the header, and each op or tex call appends one instruction to the same byte
 * vector. The vertex program writes colour to varying 0 and uv to varying 1, and the fragment
 * programs read them from there, so both sides have to agree on these registers.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/gpu/GpuContext.h"
#include "support/ManualLoop.h"

namespace gputest {

// Hand-encoded shader byte code (header, then 24-byte instructions).
class Code {
public:
    enum Reg : uint8_t { VA = 0, CONST = 1, TEMP = 2, OUT = 3, VARY = 4, SAMP = 5 };

    explicit Code(bool fragment) : mBytes { 0xA0, 1, 0, 0, 0, 0xA1, static_cast<uint8_t>(fragment ? 1 : 0) } {}

    struct Src {
        uint16_t reg;
        uint8_t type;
        // Two bits per component, lowest first: 0xE4 is 11 10 01 00, which selects x, y, z, w in
        // their own order.
        uint8_t swizzle = 0xE4;
    };

    // Appends 4 + 2 + 1 + 1 bytes for opcode and destination, then 8 for each operand, 24 in all.
    // An all-zero b means there is no second operand and still fills its 8 bytes; attribute
    // register 0 is not mistaken for it, because its default swizzle is not zero.
    Code& op(uint32_t code, uint16_t dreg, uint8_t dtype, Src a, Src b = { 0, 0, 0 }, uint8_t mask = 0x0F)
    {
        put32(code);
        put16(dreg);
        mBytes.push_back(mask);
        mBytes.push_back(dtype);
        src(a);
        if (b.swizzle == 0 && b.reg == 0 && b.type == 0)
            mBytes.insert(mBytes.end(), 8, 0);
        else
            src(b);
        return *this;
    }

    // The sampler takes the place of the second operand: 2 bytes of index, 2 of zero and the
    // 4-byte word keep the length at 24.
    Code& tex(uint16_t dreg, uint8_t dtype, Src uv, uint16_t sampler, uint32_t word)
    {
        put32(0x28);
        put16(dreg);
        mBytes.push_back(0x0F);
        mBytes.push_back(dtype);
        src(uv);
        put16(sampler);
        mBytes.push_back(0);
        mBytes.push_back(0);
        put32(word);
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return mBytes; }

private:
    void src(Src s)
    {
        put16(s.reg);
        mBytes.push_back(0);
        mBytes.push_back(s.swizzle);
        mBytes.push_back(s.type);
        mBytes.push_back(0);
        put16(0);
    }
    // Low byte first; put32 likewise sends its low half first, so 0x28 becomes 28 00 00 00.
    void put16(uint32_t v)
    {
        mBytes.push_back(static_cast<uint8_t>(v));
        mBytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void put32(uint32_t v)
    {
        put16(v);
        put16(v >> 16);
    }
    std::vector<uint8_t> mBytes;
};

// Sampler words: 2d, clamp, nearest or linear, no mipmaps (bits 0-3 always 5).
constexpr uint32_t SAMPLER_NEAREST = 0x00000005;
constexpr uint32_t SAMPLER_LINEAR = 0x10000005;
constexpr uint32_t SAMPLER_NEAREST_MIPNEAREST = 0x01000005;

// The engine's register layout: va0 position, va1 colour, va2 uv, vc0 alpha, vc1..4 MVP.
inline std::vector<uint8_t> colourVertexProgram()
{
    Code c(false);
    c.op(0x18, 0, Code::OUT, { 0, Code::VA }, { 1, Code::CONST });
    c.op(0x03, 0, Code::VARY, { 1, Code::VA }, { 0, Code::CONST });
    c.op(0x00, 1, Code::VARY, { 2, Code::VA });
    return c.bytes();
}

inline std::vector<uint8_t> colourFragmentProgram()
{
    Code c(true);
    c.op(0x00, 0, Code::OUT, { 0, Code::VARY });
    return c.bytes();
}

inline std::vector<uint8_t> tintedTextureFragmentProgram(uint32_t samplerWord)
{
    Code c(true);
    c.tex(1, Code::TEMP, { 1, Code::VARY }, 0, samplerWord);
    c.op(0x03, 0, Code::OUT, { 1, Code::TEMP }, { 0, Code::VARY });
    return c.bytes();
}

// A stage with a live context and a back buffer of the given size.
class GpuTest : public testing_support::ManualLoopTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws quads from (x, y, w, h, rgba colour, uv rect) in back-buffer pixels.
    struct Quad {
        double x, y, w, h;
        double r, g, b, a;
        double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };
    void drawQuads(const std::vector<Quad>& quads, int targetWidth, int targetHeight);
    runtime::Ref<runtime::display::BitmapData> readBack();
    void useColourProgram();
    void useTextureProgram(uint32_t samplerWord);

    runtime::Ref<runtime::display::Stage> stage;
    runtime::Ref<runtime::gpu::GpuContext> context;
    // SetUp sizes the stage and back buffer from these and readBack its bitmap, so another size
    // has to be set before SetUp runs.
    int width = 32;
    int height = 32;
};

}
