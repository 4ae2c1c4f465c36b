/*
 * Generates the shader sources of the batching renderer, assembles them, and compares names and
 * byte code with a text fixture. The generator covers every combination of tint, repeat, mipmap,
 * smoothing and texture format, plus one program without a texture. With LUMO_UPDATE_FIXTURES set,
 * the same run writes the fixture and compares nothing. A second test checks single sampler words
 * directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "com/toolbox/utils/ShaderAssembler.h"
#include "runtime/utils/ByteArray.h"
#include "support/ManualLoop.h"

using com::toolbox::utils::ShaderAssembler;

// Every program the batching renderer builds must assemble. Their byte code is also kept in
// a fixture so the GPU layer can test its translation without the assembler.
namespace {

struct Program {
    std::string name;
    std::string vertex;
    std::string fragment;
};

// The bits appear in lower-case hexadecimal without padding: 87 gives "QB_i.57".
std::string hexName(int bits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", bits);
    return std::string("QB_i.") + buf;
}

std::vector<Program> batchPrograms()
{
    std::vector<Program> programs;
    programs.push_back({ "QB_q", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n", "mov oc, v0       \n" });
    for (bool tinted : { true, false }) {
        std::string vertex = tinted ? "m44 op, va0, vc1 \nmul v0, va1, vc0 \nmov v1, va2      \n"
                                    : "m44 op, va0, vc1 \nmov v1, va2      \n";
        // Two choices each for tint, repeat and mipmap and three each for smoothing and format
        // make 2 * 2 * 2 * 3 * 3 = 72 programs; with QB_q there are 73, the count the test
        // asserts.
        for (bool repeat : { true, false })
            for (bool mipmap : { true, false })
                for (std::string smoothing : { "none", "bilinear", "trilinear" })
                    for (std::string format : { "bgra", "compressed", "compressedAlpha" }) {
                        std::vector<std::string> options { "2d", repeat ? "repeat" : "clamp" };
                        if (format == "compressed")
                            options.push_back("dxt1");
                        else if (format == "compressedAlpha")
                            options.push_back("dxt5");
                        options.push_back(smoothing == "none" ? "nearest" : "linear");
                        // Without mipmaps the smoothing has no say here, so bilinear and trilinear
                        // then give the same source text under two different names.
                        options.push_back(!mipmap ? "mipnone" : smoothing == "trilinear" ? "miplinear" : "mipnearest");
                        std::string joined;
                        for (const std::string& o : options)
                            joined += (joined.empty() ? "" : ",") + o;
                        std::string fragment = tinted ? "tex ft1,  v1, fs0 <" "???" "> \nmul  oc, ft1,  v0       \n"
                                                      : "tex  oc,  v1, fs0 <" "???" "> \n";
                        fragment.replace(fragment.find("???"), 3, joined);
                        // Bilinear and bgra are the cases without a bit. A tinted, mipmapped,
                        // repeating, trilinear program with compressedAlpha has 1 + 2 + 4 + 16 +
                        // 64 = 87.
                        int bits = (tinted ? 1 : 0) | (mipmap ? 2 : 0) | (repeat ? 4 : 0) | (smoothing == "none" ? 8 : 0)
                            | (smoothing == "trilinear" ? 16 : 0) | (format == "compressed" ? 32 : 0)
                            | (format == "compressedAlpha" ? 64 : 0);
                        programs.push_back({ hexName(bits), vertex, fragment });
                    }
    }
    return programs;
}

std::string hex(const runtime::utils::ByteArray& bytes)
{
    std::string out;
    // Room for two digits and the terminating zero.
    char buf[3];
    for (uint8_t b : bytes.bytes()) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        out += buf;
    }
    return out;
}

// Counts line breaks, so each instruction in the source has to end with one, the last included.
size_t instructionCount(const std::string& text)
{
    size_t n = 0;
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at)
        ++n;
    return n;
}

}

TEST(BatchPrograms, EveryProgramAssemblesAndMatchesTheFixture)
{
    const std::string fixturePath = testing_support::sourcePath("tests/fixtures/shaders/batch-programs.txt");
    ShaderAssembler vertexAssembler;
    ShaderAssembler fragmentAssembler;
    std::ostringstream table;
    table << "# name vertex-byte-code fragment-byte-code (hex), one line per program of the batching renderer\n";
    auto programs = batchPrograms();
    ASSERT_EQ(programs.size(), 73u);
    for (const Program& p : programs) {
        auto vertex = vertexAssembler.assemble("vertex", p.vertex);
        // The assemblers are used again for every program, so the error is checked after each
        // call, before the returned code is touched.
        ASSERT_EQ(vertexAssembler.error(), "") << p.name;
        auto fragment = fragmentAssembler.assemble("fragment", p.fragment);
        ASSERT_EQ(fragmentAssembler.error(), "") << p.name << " " << p.fragment;
        // The byte code has 7 bytes at the front and 24 for each instruction: the two lines of
        // QB_q's vertex program make 7 + 48 = 55.
        EXPECT_EQ(vertex->length(), 7 + 24 * instructionCount(p.vertex)) << p.name;
        EXPECT_EQ(fragment->length(), 7 + 24 * instructionCount(p.fragment)) << p.name;
        table << p.name << ' ' << hex(*vertex) << ' ' << hex(*fragment) << '\n';
    }

    // This comes after the loop, so a program that fails to assemble ends the test before the
    // fixture is overwritten.
    if (std::getenv("LUMO_UPDATE_FIXTURES")) {
        std::ofstream(fixturePath) << table.str();
        return;
    }
    std::ifstream in(fixturePath);
    ASSERT_TRUE(in) << fixturePath;
    std::stringstream expected;
    expected << in.rdbuf();
    // The whole text is compared, heading and order included, so changing the order of the
    // generator's loops also calls for a new fixture.
    EXPECT_EQ(table.str(), expected.str());
}

TEST(BatchPrograms, ImageSamplerWordsFollowTheTextureState)
{
    ShaderAssembler assembler;
    struct Case {
        const char* options;
        uint32_t word;
    };
    // Between the first and the third case the format and the mip filter change, and with them two
    // digits of the word.
    const Case cases[] = {
        { "2d,clamp,linear,mipnearest", 0x11000005 },
        { "2d,repeat,dxt1,nearest,mipnone", 0x00100105 },
        { "2d,clamp,dxt5,linear,miplinear", 0x12000205 },
    };
    for (const Case& c : cases) {
        auto code = assembler.assemble("fragment", std::string("tex  oc,  v1, fs0 <") + c.options + "> \n");
        ASSERT_EQ(assembler.error(), "");
        // Skips the 7 leading bytes and the first 20 of the instruction's 24, which leaves its
        // last four bytes, the sampler word.
        code->setPosition(7 + 20);
        EXPECT_EQ(code->readUnsignedInt(), c.word) << c.options;
    }
}
