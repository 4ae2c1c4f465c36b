/*
 * Turns a binary shader program, a 7-byte header followed by 24-byte instructions, into the text
 * of a GLSL ES 3.00 shader. One pass decodes each instruction, checks its registers and appends a
 * statement to a body buffer, noting on the way which attributes, varyings and samplers are used.
 * Only after that pass is the full source put together, since the declarations that must stand
 * before the body depend on what the body used. The first failed check ends the translation, and
 * its message goes back to the caller in the result.
 */
#include "runtime/gpu/ShaderTranslator.h"

#include <sstream>

namespace runtime::gpu {

namespace {

// The values are the type bytes found in the byte code, so they must not be renumbered.
enum RegType : uint8_t { ATTRIBUTE = 0, CONSTANT = 1, TEMPORARY = 2, OUTPUT = 3, VARYING = 4, SAMPLER = 5 };

// These limits serve both as the bounds checked while decoding and as the array sizes and counts
// declared in the generated source, so the two cannot drift apart.
constexpr int VERTEX_CONSTANTS = 128;
constexpr int FRAGMENT_CONSTANTS = 28;
constexpr int TEMPORARIES = 8;
constexpr int VARYINGS = 8;
constexpr int ATTRIBUTES = 8;
constexpr int SAMPLERS = 8;

// Little-endian reads at byte offsets, with no bounds check: callers rely on run() having checked
// the header size and that the rest is whole 24-byte instructions.
struct Reader {
    const uint8_t* p;
    uint32_t u8(size_t at) const { return p[at]; }
    uint32_t u16(size_t at) const { return p[at] | (p[at + 1] << 8); }
    uint32_t u32(size_t at) const { return u16(at) | (u16(at + 2) << 16); }
};

// The 4-byte destination field: a 16-bit register number, then the write mask and the type.
struct Dest {
    uint32_t reg, mask, type;
};

// The 8-byte source field. Bit 15 of the selector marks relative addressing: reg and indexType
// then name the register holding the index, the selector's low two bits pick its component, and
// offset is added to it.
struct Source {
    uint32_t reg, offset, swizzle, type, indexType, selector;
};

// Yields the tail of the string from the chosen letter, so 1 gives "yzw". That suits its use
// inside int(...), as GLSL builds a scalar from a vector's first component, here y.
const char* component(uint32_t c) { return &"xyzw"[c & 3]; }

// Two bits per component, lowest first: 0xE4 gives ".xyzw" and 0x00 gives ".xxxx".
std::string swizzleText(uint32_t swizzle)
{
    std::string s = ".";
    for (int i = 0; i < 4; ++i)
        s += "xyzw"[(swizzle >> (2 * i)) & 3];
    return s;
}

// One bit per component, x lowest: 5 gives ".xz".
std::string maskText(uint32_t mask)
{
    std::string s = ".";
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i))
            s += "xyzw"[i];
    return s;
}

// Holds the state of a single translation. The body and the usage bits accumulate, so each program
// needs a fresh object and one call of run().
class Translator {
public:
    Translator(const uint8_t* code, size_t size) : mCode(code), mSize(size) {}

    // The header is byte 0xA0, a 32-bit version, byte 0xA1 and the program kind (0 vertex, 1
    // fragment). The kind has to be known before the first instruction, because register limits,
    // names and permitted opcodes depend on it.
    TranslatedShader run()
    {
        TranslatedShader out;
        if (mSize < 7 || mCode[0] != 0xA0 || mCode[5] != 0xA1) {
            out.error = "not shader byte code (bad header)";
            return out;
        }
        Reader r { mCode };
        if (r.u32(1) != 1) {
            out.error = "unsupported shader byte code version";
            return out;
        }
        if (mCode[6] > 1) {
            out.error = "bad program kind";
            return out;
        }
        mFragment = mCode[6] == 1;
        out.fragment = mFragment;
        // Keeps each read in instruction() inside the buffer: 55 bytes are a header and two
        // instructions, 56 are refused. A bare header passes and gives a shader with only the
        // default outputs.
        if ((mSize - 7) % 24 != 0) {
            out.error = "truncated instruction";
            return out;
        }
        for (size_t at = 7; at < mSize; at += 24) {
            if (!instruction(at)) {
                out.error = mError;
                return out;
            }
        }
        // A block still open here would leave the generated main() without its closing brace.
        if (mDepth != 0) {
            out.error = "unbalanced block";
            return out;
        }
        out.source = assemble();
        out.samplers = mSamplers;
        out.ok = true;
        return out;
    }

private:
    // Returns false so that a check can record its message and fail in one statement; run() copies
    // the message out.
    bool fail(const std::string& message)
    {
        mError = message;
        return false;
    }

    // Besides checking the range, records attributes and varyings as used, which assemble() needs
    // for its declarations. A register that reaches the body without passing here could be
    // undeclared.
    bool limits(uint32_t type, uint32_t reg)
    {
        switch (type) {
        case ATTRIBUTE:
            if (mFragment || reg >= ATTRIBUTES)
                return fail("bad attribute register");
            mUsedAttributes |= 1u << reg;
            return true;
        case CONSTANT:
            if (reg >= static_cast<uint32_t>(mFragment ? FRAGMENT_CONSTANTS : VERTEX_CONSTANTS))
                return fail("constant register out of range");
            return true;
        case TEMPORARY:
            if (reg >= TEMPORARIES)
                return fail("temporary register out of range");
            return true;
        case OUTPUT:
            if (reg != 0)
                return fail("bad output register");
            return true;
        case VARYING:
            if (reg >= VARYINGS)
                return fail("varying register out of range");
            mUsedVaryings |= 1u << reg;
            return true;
        case SAMPLER:
            if (!mFragment || reg >= SAMPLERS)
                return fail("bad sampler register");
            return true;
        }
        return fail("unknown register type");
    }

    // Constants and temporaries carry the program kind in their prefix, which keeps the two
    // uniform arrays apart when the programs are linked. Varyings have the same name in both,
    // because that name is what joins an output to its input.
    std::string regName(uint32_t type, uint32_t reg) const
    {
        const char* prefix = mFragment ? "f" : "v";
        switch (type) {
        case ATTRIBUTE: return "va" + std::to_string(reg);
        case CONSTANT: return std::string(prefix) + "c[" + std::to_string(reg) + "]";
        case TEMPORARY: return std::string(prefix) + "t" + std::to_string(reg);
        case OUTPUT: return mFragment ? "oc" : "op";
        case VARYING: return "v" + std::to_string(reg);
        default: return "fs" + std::to_string(reg);
        }
    }

    // Decodes and checks one source field. For a relative source the register checked is the one
    // holding the index; the constant it leads to is known only when the shader runs, so
    // sourceBase() clamps it there.
    bool readSource(size_t at, Source& s)
    {
        Reader r { mCode };
        s = { r.u16(at), r.u8(at + 2), r.u8(at + 3), r.u8(at + 4), r.u8(at + 5), r.u16(at + 6) };
        if (s.type == OUTPUT || s.type == SAMPLER)
            return fail("register cannot be read");
        if (s.selector & 0x8000) {
            if (mFragment || s.type != CONSTANT)
                return fail("relative addressing is only for vertex constants");
            return limits(s.indexType, s.reg);
        }
        return limits(s.type, s.reg);
    }

    // The register as a vec4 expression, `row` registers further on (matrix rows).
    std::string sourceBase(const Source& s, uint32_t row = 0) const
    {
        // With offset 10 and row 2 the index register's value has 12 added, and the result is
        // clamped to 0..127 so that it stays within the vc array.
        if (s.selector & 0x8000) {
            std::string index = regName(s.indexType, s.reg) + "." + component(s.selector & 3);
            return "vc[clamp(int(" + index + ") + " + std::to_string(s.offset + row) + ", 0, " +
                std::to_string(VERTEX_CONSTANTS - 1) + ")]";
        }
        if (row && s.type == CONSTANT) {
            return regName(s.type, s.reg + row);
        }
        return regName(s.type, s.reg + row);
    }

    std::string source(const Source& s) const { return sourceBase(s) + swizzleText(s.swizzle); }

    // Translates the instruction at this offset: opcode in bytes 0-3, destination in 4-7, sources
    // in 8-15 and 16-23. The lambdas decode operands on demand, since not every opcode has a
    // destination or two sources.
    bool instruction(size_t at)
    {
        Reader r { mCode };
        uint32_t op = r.u32(at);
        Dest d { r.u16(at + 4), r.u8(at + 6), r.u8(at + 7) };
        Source a {}, b {};
        auto withDest = [&]() -> bool {
            if (d.type != TEMPORARY && d.type != OUTPUT && d.type != VARYING)
                return fail("register cannot be written");
            if (d.type == VARYING && mFragment)
                return fail("varyings are read-only in fragment programs");
            if (d.mask == 0)
                return fail("empty write mask");
            return limits(d.type, d.reg);
        };
        // The short circuit stops at the first bad operand, so its message is not overwritten by a
        // later one.
        auto oneSource = [&]() { return withDest() && readSource(at + 8, a); };
        auto twoSources = [&]() { return oneSource() && readSource(at + 16, b); };
        // The expression must be a vec4. Applying the mask on both sides makes the component
        // counts agree, as in "ft0.xz = (...).xz".
        auto assign = [&](const std::string& expr) {
            mBody << indent() << regName(d.type, d.reg) << maskText(d.mask) << " = (" << expr << ")" << maskText(d.mask) << ";\n";
        };
        auto binary = [&](const char* fmt) -> bool {
            if (!twoSources())
                return false;
            // The capitals A and B are placeholders, each replaced once. Generated register text
            // has no capitals, so inserting the first operand cannot hide the B. "A + B" may
            // become "op.xyzw = (va0.xyzw + vc[4].xyzw).xyzw;".
            std::string e = fmt;
            e.replace(e.find('A'), 1, source(a));
            e.replace(e.find('B'), 1, source(b));
            assign(e);
            return true;
        };
        auto unary = [&](const char* fmt) -> bool {
            if (!oneSource())
                return false;
            std::string e = fmt;
            e.replace(e.find('A'), 1, source(a));
            assign(e);
            return true;
        };
        // Each result component is the dot product of the vector with one row, rows being
        // consecutive registers from b on; components past the last row are 0.0. The matrix
        // operand's swizzle is not used.
        auto matrix = [&](int rows, bool three) -> bool {
            if (!twoSources())
                return false;
            // readSource() checked only the first row's register. Three rows from vertex constant
            // 125 end at 127 and pass; from 126 they are refused.
            if (!(b.selector & 0x8000) && b.type == CONSTANT
                && b.reg + rows > static_cast<uint32_t>(mFragment ? FRAGMENT_CONSTANTS : VERTEX_CONSTANTS))
                return fail("matrix runs past the constants");
            if (!(b.selector & 0x8000) && b.type == TEMPORARY && b.reg + rows > TEMPORARIES)
                return fail("matrix runs past the temporaries");
            if (!(b.selector & 0x8000) && b.type != CONSTANT && b.type != TEMPORARY)
                return fail("matrix must be in constants or temporaries");
            std::string v = source(a);
            std::string e = "vec4(";
            for (int i = 0; i < 4; ++i) {
                if (i)
                    e += ", ";
                if (i < rows)
                    e += three ? "dot((" + v + ").xyz, " + sourceBase(b, i) + ".xyz)" : "dot(" + v + ", " + sourceBase(b, i) + ")";
                else
                    e += "0.0";
            }
            e += ")";
            assign(e);
            return true;
        };
        // Compares only the x component left after the swizzle, against zero when there is one
        // operand. The opening line is indented before the depth grows, so it lines up with its
        // closing brace.
        auto condition = [&](const char* cmp, bool two) -> bool {
            if (!readSource(at + 8, a) || (two && !readSource(at + 16, b)))
                return false;
            std::string lhs = "(" + source(a) + ").x";
            std::string rhs = two ? "(" + source(b) + ").x" : "0.0";
            mBody << indent() << "if (" << lhs << " " << cmp << " " << rhs << ") {\n";
            ++mDepth;
            return true;
        };

        switch (op) {
        case 0x00: return unary("A");
        case 0x01: return binary("A + B");
        case 0x02: return binary("A - B");
        case 0x03: return binary("A * B");
        case 0x04: return binary("A / B");
        case 0x05: return unary("1.0 / A");
        case 0x06: return binary("min(A, B)");
        case 0x07: return binary("max(A, B)");
        case 0x08: return unary("fract(A)");
        case 0x09: return unary("sqrt(A)");
        case 0x0a: return unary("inversesqrt(A)");
        case 0x0b: return binary("pow(A, B)");
        case 0x0c: return unary("log2(A)");
        case 0x0d: return unary("exp2(A)");
        case 0x0e: return unary("vec4(normalize((A).xyz), 0.0)");
        case 0x0f: return unary("sin(A)");
        case 0x10: return unary("cos(A)");
        case 0x11: return binary("vec4(cross((A).xyz, (B).xyz), 0.0)");
        case 0x12: return binary("vec4(dot((A).xyz, (B).xyz))");
        case 0x13: return binary("vec4(dot(A, B))");
        case 0x14: return unary("abs(A)");
        case 0x15: return unary("-(A)");
        case 0x16: return unary("clamp(A, 0.0, 1.0)");
        case 0x17: return matrix(3, true);
        case 0x18: return matrix(4, false);
        case 0x19: return matrix(3, false);
        case 0x1a: return condition("==", false);
        case 0x1b: return condition("!=", false);
        case 0x1c: return condition("==", true);
        case 0x1d: return condition("!=", true);
        case 0x1e: return condition(">", true);
        case 0x1f: return condition("<", true);
        case 0x20: return condition(">=", true);
        case 0x21: return condition("<=", true);
        case 0x22:
            if (mDepth == 0)
                return fail("else without if");
            // Else closes one block and opens another, so the depth drops only while its line is
            // written.
            --mDepth;
            mBody << indent() << "} else {\n";
            ++mDepth;
            return true;
        case 0x23:
        case 0x25:
            // Without this check a stray end would close main() itself.
            if (mDepth == 0)
                return fail("block closes without open");
            --mDepth;
            mBody << indent() << "}\n";
            return true;
        case 0x24:
            // The counter takes its name from the depth before the block opens, so nested loops
            // get distinct names such as i0 and i1.
            if (!readSource(at + 8, a))
                return false;
            // A bounded loop: GLSL ES needs no constant bound, but runaway counts stay finite.
            mBody << indent() << "for (int i" << mDepth << " = 0; i" << mDepth << " < min(int((" << source(a)
                  << ").x), 1024); ++i" << mDepth << ") {\n";
            ++mDepth;
            return true;
        case 0x26:
            mBody << indent() << "break;\n";
            return true;
        case 0x27:
            if (!mFragment)
                return fail("kil in a vertex program");
            if (!readSource(at + 8, a))
                return false;
            mBody << indent() << "if ((" << source(a) << ").x < 0.0) discard;\n";
            return true;
        case 0x28: {
            if (!mFragment)
                return fail("tex in a vertex program");
            if (!oneSource())
                return false;
            uint32_t sampler = r.u16(at + 16);
            // A signed bias in eighths: byte 0xFC is -4 and becomes -0.5 in the texture call.
            int8_t bias = static_cast<int8_t>(r.u8(at + 18));
            uint32_t word = r.u32(at + 20);
            if (!limits(SAMPLER, sampler))
                return false;
            uint32_t dim = (word >> 12) & 0xF;
            if (dim != 0)
                return fail("only 2d samplers are supported");
            // The first word seen for a sampler is kept and returned to the caller; later fetches
            // from that sampler do not change it.
            if (mSamplers[sampler] == 0)
                mSamplers[sampler] = word;
            std::string e = "texture(fs" + std::to_string(sampler) + ", (" + source(a) + ").xy";
            if (bias != 0)
                e += ", " + std::to_string(bias / 8.0);
            e += ")";
            assign(e);
            return true;
        }
        // The vector comparisons give booleans, which vec4() turns into 1.0 or 0.0 per component.
        case 0x29: return binary("vec4(greaterThanEqual(A, B))");
        case 0x2a: return binary("vec4(lessThan(A, B))");
        case 0x2b: return unary("sign(A)");
        case 0x2c: return binary("vec4(equal(A, B))");
        case 0x2d: return binary("vec4(notEqual(A, B))");
        }
        return fail("unknown opcode " + std::to_string(op));
    }

    // One level more than the depth, as the statements already stand inside main().
    std::string indent() const { return std::string(4 * (mDepth + 1), ' '); }

    // Must run after the last instruction, when the body and the usage bits are complete.
    std::string assemble() const
    {
        std::ostringstream s;
        s << "#version 300 es\nprecision highp float;\nprecision highp int;\n";
        if (mFragment) {
            s << "uniform vec4 fc[" << FRAGMENT_CONSTANTS << "];\n";
            for (int i = 0; i < SAMPLERS; ++i)
                if (mSamplers[i])
                    s << "uniform sampler2D fs" << i << ";\n";
            for (int i = 0; i < VARYINGS; ++i)
                if (mUsedVaryings & (1u << i))
                    s << "in vec4 v" << i << ";\n";
            s << "layout(location = 0) out vec4 oc;\n";
        } else {
            s << "uniform vec4 vc[" << VERTEX_CONSTANTS << "];\n";
            for (int i = 0; i < ATTRIBUTES; ++i)
                if (mUsedAttributes & (1u << i))
                    s << "layout(location = " << i << ") in vec4 va" << i << ";\n";
            // Every varying exists so any fragment program links against this vertex program.
            for (int i = 0; i < VARYINGS; ++i)
                s << "out vec4 v" << i << ";\n";
        }
        s << "void main() {\n";
        const char* t = mFragment ? "ft" : "vt";
        // Zeroed so that reading a temporary before it is written, or after only some components
        // were, gives a defined value.
        for (int i = 0; i < TEMPORARIES; ++i)
            s << "    vec4 " << t << i << " = vec4(0.0);\n";
        if (mFragment) {
            s << "    oc = vec4(0.0);\n";
        } else {
            s << "    vec4 op = vec4(0.0, 0.0, 0.0, 1.0);\n";
            // The fragment program may read a varying that this program never writes, so each one
            // starts at zero.
            for (int i = 0; i < VARYINGS; ++i)
                s << "    v" << i << " = vec4(0.0);\n";
        }
        s << mBody.str();
        // Flips y and maps depth from 0..w to the -w..w of GL clip space: with w = 1, z of 0, 0.5
        // and 1 become -1, 0 and 1.
        if (!mFragment)
            s << "    gl_Position = vec4(op.x, -op.y, op.z * 2.0 - op.w, op.w);\n";
        s << "}\n";
        return s.str();
    }

    // Not owned; the bytes must stay valid until run() returns, and the result does not point into
    // them.
    const uint8_t* mCode;
    size_t mSize;
    bool mFragment = false;
    // Count of open if, else and loop blocks.
    int mDepth = 0;
    // One bit per register, set in limits().
    uint32_t mUsedAttributes = 0;
    uint32_t mUsedVaryings = 0;
    std::array<uint32_t, 8> mSamplers {};
    // The statements of main() only; assemble() puts the declarations and initial values before
    // them.
    std::ostringstream mBody;
    std::string mError;
};

}

// A null pointer is answered with an error in the result, before anything reads the header.
TranslatedShader translateShader(const uint8_t* code, size_t size)
{
    if (!code) {
        TranslatedShader out;
        out.error = "no byte code";
        return out;
    }
    return Translator(code, size).run();
}

}
