/*
 * Assembles short shader programs from text and compares the resulting bytes, error strings and
 * trace messages with exact expectations. The helper assemble() copies byte code and error out of
 * a fresh assembler, and hex() turns a range of the bytes into text to compare. The byte code is a
 * 7-byte header followed by one 24-byte record per instruction: four bytes of opcode, four of
 * destination, then two sources of eight bytes each, and the offsets in the tests count from
 * there. The trace sink is set through a static call, so a test that reads diagnostics holds a
 * TraceCapture while it assembles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "com/toolbox/utils/ShaderTrace.h"
#include "runtime/utils/ByteArray.h"
#include "support/ManualLoop.h"

using com::toolbox::utils::ShaderAssembler;
using com::toolbox::utils::ShaderTrace;

namespace {

// The range is clipped to the bytes there are, so asking past the end gives a shorter or empty
// string and the comparison fails without reading out of bounds. The loop compares k - from with
// count because from + count could wrap around when count is SIZE_MAX.
std::string hex(const std::vector<uint8_t>& bytes, size_t from = 0, size_t count = SIZE_MAX)
{
    std::string out;
    // Two hex digits and the terminating null.
    char buf[3];
    for (size_t k = from; k < bytes.size() && k - from < count; ++k) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[k]);
        out += buf;
    }
    return out;
}

struct Assembled {
    std::vector<uint8_t> bytes;
    std::string error;
};

Assembled assemble(const std::string& mode, const std::string& source)
{
    ShaderAssembler assembler;
    auto code = assembler.assemble(mode, source);
    // The returned array and the one agalcode() gives must be the same object, not merely equal
    // bytes.
    EXPECT_EQ(code, assembler.agalcode());
    return { code->bytes(), assembler.error() };
}

// The 24-byte record of instruction n, as hex.
std::string instruction(const Assembled& a, size_t n) { return hex(a.bytes, 7 + 24 * n, 24); }

// Collects the assembler's diagnostics for the length of a test.
struct TraceCapture {
    std::vector<std::string> lines;
    TraceCapture()
    {
        // The sink holds this object's address, so the capture must stay where it was built until
        // its destructor clears the sink. The message arrives as a view and is copied into a
        // string to be kept.
        ShaderTrace::setSink([this](std::string_view m, int level) {
            EXPECT_EQ(level, 1);
            lines.emplace_back(m);
        });
    }
    ~TraceCapture() { ShaderTrace::setSink(nullptr); }
};

// The two headers differ in the last byte alone: 00 for vertex programs, 01 for fragment programs.
constexpr const char* VERTEX_HEADER = "a001000000a100";
constexpr const char* FRAGMENT_HEADER = "a001000000a101";

}

TEST(ShaderAssembler, MovToColourOutputIsHeaderPlusOneRecord)
{
    Assembled a = assemble("fragment", "mov oc, v0");
    EXPECT_EQ(a.error, "");
    // Read in groups: header, opcode 0, then the destination with register 0, mask 0f and type 03.
    // The source has register 0, swizzle e4 and type 04, and the second source is all zero because
    // mov takes one.
    EXPECT_EQ(hex(a.bytes), "a001000000a101" "00000000" "00000f03" "000000e404000000" "0000000000000000");
}

TEST(ShaderAssembler, MatrixMultiplyEncodesDestinationAndBothSources)
{
    Assembled a = assemble("vertex", "m44 op, va0, vc1");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(hex(a.bytes, 0, 7), VERTEX_HEADER);
    EXPECT_EQ(instruction(a, 0), "18000000" "00000f03" "000000e400000000" "010000e401000000");
}

TEST(ShaderAssembler, ComponentListsBecomeMasksAndSwizzles)
{
    struct Case {
        const char* line;
        // Byte 11 is the swizzle of the first source, which starts at 8; byte 6 is the write mask
        // of the destination, which starts at 4.
        size_t byte; // offset inside the record
        uint8_t expected;
    };
    // A swizzle packs two bits per component, x lowest, and a short list repeats its last letter:
    // "xy" is read as x y y y, which is 0 + 1*4 + 1*16 + 1*64 = 0x54. A mask has one bit per
    // component, so "w" is 8 and "xyzw" is 15.
    const Case cases[] = {
        { "mov vt0, va0.x", 11, 0x00 },
        { "mov vt0, va0.xy", 11, 0x54 },
        { "mov vt0, va0.wzyx", 11, 0x1B },
        { "mov vt0, va0.zw", 11, 0xFE },
        { "mov vt0.xy, va0", 6, 0x03 },
        { "mov vt0.w, va0", 6, 0x08 },
        { "mov vt0.xyzw, va0", 6, 0x0F },
    };
    for (const Case& c : cases) {
        Assembled a = assemble("vertex", c.line);
        // This has to be an ASSERT: a failed program has no bytes, and at() below would throw.
        ASSERT_EQ(a.error, "") << c.line;
        EXPECT_EQ(a.bytes.at(7 + c.byte), c.expected) << c.line;
    }
}

TEST(ShaderAssembler, SamplerOptionsSetTheirFieldsAndBias)
{
    struct Case {
        const char* options;
        const char* samplerOperand; // register, bias, zero, word (little-endian)
    };
    // Options set fields of the word, whose low byte is the sampler type 05: repeat adds bit 20
    // and linear bit 28, which gives 05 00 10 10. A later option replaces an earlier one of the
    // same field, so "linear,nearest" ends with the field at zero. A number is the bias in eighths
    // as a signed byte: -1.5 * 8 = -12 = f4.
    const Case cases[] = {
        { "", "0000000005000000" },
        { "<2d,linear,mipnone,repeat>", "0000000005001010" },
        { "<cube,dxt5,miplinear,clamp,nearest,centroid,depth>", "0000000005120502" },
        { "<2d,clamp,linear,mipnone>", "0000000005000010" },
        { "<linear,nearest>", "0000000005000000" },
        { "<2d,-1.5>", "0000f40005000000" },
        { "<2d,0.5>", "0000040005000000" },
    };
    for (const Case& c : cases) {
        Assembled a = assemble("fragment", std::string("tex ft1, v1, fs0 ") + c.options);
        ASSERT_EQ(a.error, "") << c.options;
        EXPECT_EQ(hex(a.bytes, 7 + 16, 8), c.samplerOperand) << c.options;
    }
}

TEST(ShaderAssembler, SamplerOptionsStayInForceForLaterLinesWithoutBrackets)
{
    Assembled a = assemble("fragment", "tex ft0, v0, fs0 <2d,repeat,linear>\ntex ft1, v1, fs1\nmov oc, ft1");
    ASSERT_EQ(a.error, "");
    // Skips the header, the first record and 16 bytes of the second to reach the sampler operand
    // of fs1. The linear and repeat bits are there although only the first line asked for them.
    EXPECT_EQ(hex(a.bytes, 7 + 24 + 16, 8), "0100000005001010");
}

TEST(ShaderAssembler, IndirectVertexConstantRead)
{
    Assembled a = assemble("vertex", "mov vt0, vc[va1.y+12].xyz");
    ASSERT_EQ(a.error, "");
    // register 1 (the index register), offset 12, swizzle x y z z, type vc, index type va, selector y | 0x8000
    EXPECT_EQ(hex(a.bytes, 7 + 8, 8), "01000ca401000180");
}

TEST(ShaderAssembler, ErrorsNameTheLineAndEmptyTheResult)
{
    struct Case {
        const char* mode;
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        { "pixel", "mov oc, v0\nmov oc, v0", "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"pixel\".\n  at line 0 mov oc, v0" },
        { "vertex", "eif", "error: conditional closes without open.\n  at line 0 eif" },
        { "vertex", "ifz vt0.x\nifz vt0.x\nifz vt0.x\nifz vt0.x\nifz vt0.x",
            "error: nesting to deep, maximum allowed is 4.\n  at line 4 ifz vt0.x" },
        { "vertex", "tex vt0, v0, fs0", "error: opcode is only allowed in fragment programs.\n  at line 0 tex vt0, v0, fs0" },
        { "vertex", "kil vt0.x", "error: opcode is only allowed in fragment programs.\n  at line 0 kil vt0.x" },
        { "vertex", "mov vt0", "error: wrong number of operands. found 1 but expected 2.\n  at line 0 mov vt0" },
        { "fragment", "mov oc, fc28", "error: register operand 1 (28) index exceeds limit of 28.\n  at line 0 mov oc, fc28" },
        { "vertex", "  mov vt0, vc128  ", "error: register operand 1 (128) index exceeds limit of 128.\n  at line 0   mov vt0, vc128  " },
        { "vertex", "mov vt0, ft0", "error: register operand 1 (ft0) only allowed in fragment programs.\n  at line 0 mov vt0, ft0" },
        { "fragment", "mov oc, va0", "error: register operand 1 (va0) only allowed in vertex programs.\n  at line 0 mov oc, va0" },
        { "fragment", "mov oc, vc[v0.x]",
            "error: register operand 1 (vc0) only allowed in vertex programs.\n  at line 0 mov oc, vc[v0.x]" },
        { "vertex", "mov vc[va0.x], va0", "error: relative can not be destination\n  at line 0 mov vc[va0.x], va0" },
        { "vertex", "mov vt0, vc[va0]", "error: bad index register select\n  at line 0 mov vt0, vc[va0]" },
        { "vertex", "mov vt0, vc[oa0.x]", "error: bad index register\n  at line 0 mov vt0, vc[oa0.x]" },
        { "vertex", "mov vt0, vc[va0.x+300]", "error: index offset 300 out of bounds. [0..255]\n  at line 0 mov vt0, vc[va0.x+300]" },
        { "vertex", "mov vt0, VA0", "error: could not parse operand 1 (VA0).\n  at line 0 mov vt0, VA0" },
        { "vertex", "mov op, va0\n\n\rmov vt0, vp1", "error: could not parse operand 1 (vp1).\n  at line 1 mov vt0, vp1" },
    };
    for (const Case& c : cases) {
        Assembled a = assemble(c.mode, c.source);
        EXPECT_EQ(a.error, c.error) << c.source;
        // A failure drops the header as well, so an empty array always goes with an error here.
        EXPECT_TRUE(a.bytes.empty()) << c.source;
    }
}

TEST(ShaderAssembler, RegisterLimitsAreInclusive)
{
    // These are the highest valid indexes; vc128 and fc28, one further, are errors in the table
    // above.
    EXPECT_EQ(assemble("vertex", "mov vt7, vc127").error, "");
    EXPECT_EQ(assemble("fragment", "mov ft7, fc27").error, "");
}

TEST(ShaderAssembler, TwoHundredFiftySixInstructionsFitAndOneMoreFails)
{
    std::string source;
    for (int k = 0; k < 256; ++k)
        source += "mov vt0, va0\n";
    Assembled ok = assemble("vertex", source);
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.bytes.size(), 7u + 256 * 24);

    // The text ends in a newline, so the added line is number 256 counting from 0. Its failure
    // also discards the 256 records that fitted.
    Assembled tooMany = assemble("vertex", source + "add vt0, va0, va1");
    EXPECT_EQ(tooMany.error, "error: too many opcodes. maximum is 256.\n  at line 256 add vt0, va0, va1");
    EXPECT_TRUE(tooMany.bytes.empty());
}

TEST(ShaderAssembler, BlocksBalanceAndElseClosesAndReopens)
{
    Assembled a = assemble("vertex", "ifz vt0.x\nmov vt1, va0\nels\nmov vt1, va1\neif\nmov op, vt1");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.bytes.size(), 7u + 6 * 24);
    // A condition's first source sits behind four zero bytes where a destination would be.
    EXPECT_EQ(instruction(a, 0), "1a000000" "00000000" "000000000200" "0000" "0000000000000000");
    // els takes no operands but still fills a whole record: the opcode, then 20 zero bytes.
    EXPECT_EQ(instruction(a, 2), "22000000" + std::string(40, '0'));
    // Unclosed blocks at the end of the text are not reported.
    EXPECT_EQ(assemble("vertex", "rep vt0.x\nmov op, va0").error, "");
}

TEST(ShaderAssembler, TextWithoutInstructionsGivesTheHeaderAlone)
{
    TraceCapture trace;
    struct Case {
        const char* mode;
        const char* source;
        const char* header;
    };
    const Case cases[] = {
        { "vertex", "", VERTEX_HEADER },
        { "fragment", "// comment only\n\r\n   // another", FRAGMENT_HEADER },
        { "fragment", "MOV oc, v0", FRAGMENT_HEADER },
    };
    for (const Case& c : cases) {
        Assembled a = assemble(c.mode, c.source);
        EXPECT_EQ(a.error, "") << c.source;
        EXPECT_EQ(hex(a.bytes), c.header) << c.source;
    }
    // The capture spans the three cases, so this also shows that blank and comment lines are
    // silent. An unknown opcode, here one in capitals, is only a warning and yields no record,
    // while an operand in capitals is an error.
    EXPECT_EQ(trace.lines, (std::vector<std::string> { "warning: bad line 0: MOV oc, v0" }));
}

TEST(ShaderAssembler, LinesSplitAtEveryBreakCharacterAndCommentsAreCut)
{
    Assembled a = assemble("vertex", "m44 op, va0, vc1 // position\r\n\f\vmul v0, va1, vc0 \n");
    EXPECT_EQ(a.error, "");
    EXPECT_EQ(a.bytes.size(), 7u + 2 * 24);
}

TEST(ShaderAssembler, OneInstanceAssemblesManyProgramsWithFreshResults)
{
    ShaderAssembler assembler;
    auto first = assembler.assemble("fragment", "mov oc, v0");
    auto second = assembler.assemble("fragment", "mov oc, va0");
    EXPECT_NE(first, second);
    // The first array keeps its 31 bytes (7 + 24) after the second program failed, so a result is
    // not reused by the next call.
    EXPECT_EQ(first->length(), 31u);
    EXPECT_EQ(second->length(), 0u);
    EXPECT_NE(assembler.error(), "");
    assembler.assemble("fragment", "mov oc, v0");
    // A successful call clears the error the previous one left.
    EXPECT_EQ(assembler.error(), "");
}

TEST(ShaderAssembler, DiagnosticsLeaveTheResultUnchanged)
{
    TraceCapture trace;
    const std::vector<std::string>& lines = trace.lines;
    ShaderAssembler assembler(true);
    assembler.verbose = true;
    auto code = assembler.assemble("fragment", "tex ft1, v1, fs0 <2d,linear>");
    EXPECT_EQ(assembler.error(), "");
    EXPECT_EQ(code->length(), 31u);
    ASSERT_FALSE(lines.empty());
    // The opcode is printed in decimal: 40 is the 0x28 that stands in the byte code below.
    EXPECT_EQ(lines.front(), "[OpCode name=\"tex\", numRegister=3, emitCode=40, flags=40]");
    // The dump groups the 31 bytes by four and breaks the line after sixteen, so the last group
    // has three bytes. It is searched for among the messages, which leaves its position open.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "generated bytecode:\n a0010000 00a10128 00000001 000f0201\n 0000e404 00000000 00000005 000010"),
        lines.end());
}

TEST(ShaderAssembler, TablesDescribeThemselves)
{
    ShaderAssembler assembler;
    EXPECT_EQ(ShaderAssembler::OPMAP.size(), 46u);
    // The range is the last valid index, not a count: 127 here goes with "limit of 128" in the
    // error text.
    EXPECT_EQ(ShaderAssembler::REGMAP.at("vc").toString(),
        "[Register name=\"vc\", longName=\"vertex constant\", emitCode=1, range=127, flags=66]");
    // The flag is the position of the field and the mask its value: 2 << 24 is the 02 in the last
    // byte of the cube case above.
    EXPECT_EQ(ShaderAssembler::SAMPLEMAP.at("miplinear").toString(), "[Sampler name=\"miplinear\", flag=\"24\", mask=2]");
    EXPECT_EQ(ShaderAssembler::OPMAP.at("els").flags(), 134u);
}
