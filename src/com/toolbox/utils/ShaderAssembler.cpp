/*
 * Assembles shader source text into binary bytecode, one instruction per line. The constructor
 * fills the shared opcode, register and sampler tables once; assemble then splits the source,
 * strips comments and sampler options, looks up the opcode and hands the operands to
 * LineAssembler, which checks them and writes fixed-size fields through Emitter. The first error
 * stops the run: its text goes to _error, the bytes are dropped and an empty array is returned.
 * Tracing runs alongside when ShaderTrace is enabled and does not alter the output.
 */
#include "com/toolbox/utils/ShaderAssembler.h"

#include <cstdio>
#include <regex>
#include <vector>

#include "com/toolbox/utils/ShaderTrace.h"
#include "runtime/Ecma.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/Timing.h"

namespace com::toolbox::utils {

using runtime::Ref;
using runtime::utils::ByteArray;

namespace {

struct OpCodeRow {
    const char* name;
    uint32_t numRegister;
    uint32_t emitCode;
    uint32_t flags;
};

using SA = ShaderAssembler;

// Block openers and closers write no destination, so their first operand is a source; the nest
// bits drive the depth count in assemble.
constexpr uint32_t BLOCK_OPEN = SA::OP_NO_DEST | SA::OP_INC_NEST | SA::OP_SCALAR;
constexpr uint32_t BLOCK_CLOSE = SA::OP_NO_DEST | SA::OP_DEC_NEST;

// Columns are mnemonic, operand count, code written to the bytecode and flags. ELS carries both
// nest bits because it closes one block and opens the next.
constexpr OpCodeRow OPCODES[] = {
    { SA::MOV, 2, 0x00, 0 },
    { SA::ADD, 3, 0x01, 0 },
    { SA::SUB, 3, 0x02, 0 },
    { SA::MUL, 3, 0x03, 0 },
    { SA::DIV, 3, 0x04, 0 },
    { SA::RCP, 2, 0x05, 0 },
    { SA::MIN, 3, 0x06, 0 },
    { SA::MAX, 3, 0x07, 0 },
    { SA::FRC, 2, 0x08, 0 },
    { SA::SQT, 2, 0x09, 0 },
    { SA::RSQ, 2, 0x0a, 0 },
    { SA::POW, 3, 0x0b, 0 },
    { SA::LOG, 2, 0x0c, 0 },
    { SA::EXP, 2, 0x0d, 0 },
    { SA::NRM, 2, 0x0e, 0 },
    { SA::SIN, 2, 0x0f, 0 },
    { SA::COS, 2, 0x10, 0 },
    { SA::CRS, 3, 0x11, 0 },
    { SA::DP3, 3, 0x12, 0 },
    { SA::DP4, 3, 0x13, 0 },
    { SA::ABS, 2, 0x14, 0 },
    { SA::NEG, 2, 0x15, 0 },
    { SA::SAT, 2, 0x16, 0 },
    { SA::M33, 3, 0x17, SA::OP_SPECIAL_MATRIX },
    { SA::M44, 3, 0x18, SA::OP_SPECIAL_MATRIX },
    { SA::M34, 3, 0x19, SA::OP_SPECIAL_MATRIX },
    { SA::IFZ, 1, 0x1a, BLOCK_OPEN },
    { SA::INZ, 1, 0x1b, BLOCK_OPEN },
    { SA::IFE, 2, 0x1c, BLOCK_OPEN },
    { SA::INE, 2, 0x1d, BLOCK_OPEN },
    { SA::IFG, 2, 0x1e, BLOCK_OPEN },
    { SA::IFL, 2, 0x1f, BLOCK_OPEN },
    { SA::IEG, 2, 0x20, BLOCK_OPEN },
    { SA::IEL, 2, 0x21, BLOCK_OPEN },
    { SA::ELS, 0, 0x22, SA::OP_NO_DEST | SA::OP_INC_NEST | SA::OP_DEC_NEST },
    { SA::EIF, 0, 0x23, BLOCK_CLOSE },
    { SA::REP, 1, 0x24, BLOCK_OPEN },
    { SA::ERP, 0, 0x25, BLOCK_CLOSE },
    { SA::BRK, 0, 0x26, SA::OP_NO_DEST },
    { SA::KIL, 1, 0x27, SA::OP_NO_DEST | SA::OP_FRAG_ONLY },
    { SA::TEX, 3, 0x28, SA::OP_FRAG_ONLY | SA::OP_SPECIAL_TEX },
    { SA::SGE, 3, 0x29, 0 },
    { SA::SLT, 3, 0x2a, 0 },
    { SA::SGN, 2, 0x2b, 0 },
    { SA::SEQ, 3, 0x2c, 0 },
    { SA::SNE, 3, 0x2d, 0 },
};

struct RegisterRow {
    const char* name;
    const char* longName;
    uint32_t emitCode;
    uint32_t range;
    uint32_t flags;
};

// Vertex and fragment registers may share an emit code, such as 1 for both kinds of constant: the
// program type in the header tells them apart. The fourth column is the highest number, so 27
// allows 28 fragment constants.
constexpr RegisterRow REGISTERS[] = {
    { SA::VA, "vertex attribute", 0, 7, SA::REG_VERT | SA::REG_READ },
    { SA::VC, "vertex constant", 1, 127, SA::REG_VERT | SA::REG_READ },
    { SA::VT, "vertex temporary", 2, 7, SA::REG_VERT | SA::REG_READ | SA::REG_WRITE },
    { SA::VO, "vertex output", 3, 0, SA::REG_VERT | SA::REG_WRITE },
    { SA::I, "varying", 4, 7, SA::REG_VERT | SA::REG_FRAG | SA::REG_READ | SA::REG_WRITE },
    { SA::FC, "fragment constant", 1, 27, SA::REG_FRAG | SA::REG_READ },
    { SA::FT, "fragment temporary", 2, 7, SA::REG_FRAG | SA::REG_READ | SA::REG_WRITE },
    { SA::FS, "texture sampler", 5, 7, SA::REG_FRAG | SA::REG_READ },
    { SA::FO, "fragment output", 3, 0, SA::REG_FRAG | SA::REG_WRITE },
};

struct SamplerRow {
    const char* name;
    uint32_t shift;
    uint32_t value;
};

// Several names may stand for one setting, as both MIPNONE and NOMIP give 0. Value 0 still
// matters: it clears what an earlier option put into the field.
constexpr SamplerRow SAMPLERS[] = {
    { SA::RGBA, SA::SAMPLER_TYPE_SHIFT, 0 },
    { SA::DXT1, SA::SAMPLER_TYPE_SHIFT, 1 },
    { SA::DXT5, SA::SAMPLER_TYPE_SHIFT, 2 },
    { SA::D2, SA::SAMPLER_DIM_SHIFT, 0 },
    { SA::D3, SA::SAMPLER_DIM_SHIFT, 2 },
    { SA::CUBE, SA::SAMPLER_DIM_SHIFT, 1 },
    { SA::MIPNEAREST, SA::SAMPLER_MIPMAP_SHIFT, 1 },
    { SA::MIPLINEAR, SA::SAMPLER_MIPMAP_SHIFT, 2 },
    { SA::MIPNONE, SA::SAMPLER_MIPMAP_SHIFT, 0 },
    { SA::NOMIP, SA::SAMPLER_MIPMAP_SHIFT, 0 },
    { SA::NEAREST, SA::SAMPLER_FILTER_SHIFT, 0 },
    { SA::LINEAR, SA::SAMPLER_FILTER_SHIFT, 1 },
    { SA::CENTROID, SA::SAMPLER_SPECIAL_SHIFT, 1 },
    { SA::SINGLE, SA::SAMPLER_SPECIAL_SHIFT, 2 },
    { SA::DEPTH, SA::SAMPLER_SPECIAL_SHIFT, 4 },
    { SA::REPEAT, SA::SAMPLER_REPEAT_SHIFT, 1 },
    { SA::WRAP, SA::SAMPLER_REPEAT_SHIFT, 1 },
    { SA::CLAMP, SA::SAMPLER_REPEAT_SHIFT, 0 },
};

// The text patterns of the assembly syntax. "gi" patterns are case-insensitive.
struct Patterns {
    std::regex lineBreaks { "[\\f\\n\\r\\v]+" };
    // Greedy: runs from the first '<' to the last '>' of the line.
    std::regex samplerBrackets { "<.*>" };
    std::regex samplerOption { "([\\w\\.\\-\\+]+)", std::regex::icase };
    std::regex opcode { "^\\w{3}", std::regex::icase };
    // The bracketed form comes first, so "vc[va0.x+4].xyz" is taken whole instead of as "vc" and
    // "va0.x". The other branch takes register letters, number and components, as in "ft0.xy".
    std::regex operand {
        "vc\\[([vof][actps]?)(\\d*)?(\\.[xyzw](\\+\\d{1,3})?)?\\](\\.[xyzw]{1,4})?|([vof][actps]?)(\\d*)?(\\.[xyzw]{1,4})?",
        std::regex::icase
    };
    std::regex bracket { "\\[.*\\]", std::regex::icase };
    std::regex registerName { "^\\b[A-Za-z]{1,2}", std::regex::icase };
    std::regex digits { "\\d+" };
    std::regex components { "(\\.[xyzw]{1,4})" };
    std::regex indexRegister { "[A-Za-z]{1,2}", std::regex::icase };
    std::regex selector { "(\\.[xyzw]{1,1})" };
    std::regex offset { "\\+\\d{1,3}", std::regex::icase };
};

const Patterns& patterns()
{
    static const Patterns p;
    return p;
}

bool isOuterSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const std::string& s)
{
    size_t begin = 0, end = s.size();
    while (begin < end && isOuterSpace(s[begin]))
        ++begin;
    while (end > begin && isOuterSpace(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// The first match of `re` in `s`, or nothing.
bool firstMatch(const std::string& s, const std::regex& re, std::string& out)
{
    std::smatch m;
    if (!std::regex_search(s, m, re))
        return false;
    out = m.str(0);
    return true;
}

std::vector<std::string> allMatches(const std::string& s, const std::regex& re)
{
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back(it->str(0));
    return out;
}

// Everything after the first occurrence of `name` (the text itself when it is absent).
std::string after(const std::string& s, const std::string& name)
{
    // Callers pass a name just matched at the start of the text, so the first occurrence is that
    // one.
    size_t at = s.find(name);
    return at == std::string::npos ? s : s.substr(at + name.size());
}

// x 0, y 1, z 2, anything else 3; the subtraction is unsigned on purpose.
uint32_t componentOf(char letter)
{
    // 'w' lies one below 'x', so it wraps to 0xFFFFFFFF and falls into the 3 case.
    uint32_t c = static_cast<uint32_t>(static_cast<unsigned char>(letter)) - static_cast<uint32_t>('x');
    return c > 2 ? 3 : c;
}

std::string str(uint32_t v) { return std::to_string(v); }

void trace(const std::string& message)
{
    ShaderTrace::qeTrace(message, 1);
}

// Byte sink that fixes little-endian order whatever the host: u16(0x8001) stores 01, then 80. Each
// level passes the whole value down and u8 keeps the low byte.
class Emitter {
public:
    void u8(uint32_t v) { bytes.push_back(static_cast<uint8_t>(v)); }
    void u16(uint32_t v) { u8(v); u8(v >> 8); }
    void u32(uint32_t v) { u16(v); u16(v >> 16); }
    std::vector<uint8_t> bytes;
};

std::string hexDump(const std::vector<uint8_t>& bytes)
{
    std::string out = "generated bytecode:";
    char hex[3];
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (k % 16 == 0)
            out += '\n';
        if (k % 4 == 0)
            out += ' ';
        std::snprintf(hex, sizeof hex, "%02x", bytes[k]);
        out += hex;
    }
    return out;
}

// One instruction line after its opcode was found; sets `error` and returns false on a
// failure. Always writes the instruction's padding.
class LineAssembler {
public:
    LineAssembler(Emitter& out, std::string& error, bool fragment, bool debug, bool verbose)
        : mOut(out), mError(error), mFragment(fragment), mDebug(debug && ShaderTrace::enabled()),
          mVerbose(verbose && ShaderTrace::enabled()) {}

    bool operands(const OpCode& op, const std::vector<std::string>& matches, const std::vector<std::string>& options)
    {
        // Operand space in bits: 32 for the destination plus 64 for each of two sources. With the
        // 32-bit opcode an instruction takes 24 bytes. A mov uses 32 + 64, leaving 64 bits, so 8
        // zero bytes follow.
        int remaining = 160;
        bool ok = true;
        for (size_t j = 0; j < matches.size(); ++j) {
            if (!operand(op, static_cast<uint32_t>(j), matches[j], options, remaining)) {
                ok = false;
                break;
            }
        }
        for (int k = 0; k < remaining / 8; ++k)
            mOut.u8(0);
        return ok;
    }

private:
    bool fail(std::string message)
    {
        mError = std::move(message);
        return false;
    }

    // Checks come before the first write, so a rejected operand adds no bytes of its own. Each
    // accepted one lowers `remaining` by the bits it wrote.
    bool operand(const OpCode& op, uint32_t j, std::string t, const std::vector<std::string>& options, int& remaining)
    {
        const Patterns& p = patterns();
        std::string bracket;
        // Relative addressing: the bracket is saved for the index fields and replaced by "0", so
        // "vc[va0.x+4].xyz" becomes "vc0.xyz" and the name and component patterns work as for a
        // plain operand.
        bool indirect = firstMatch(t, p.bracket, bracket);
        if (indirect) {
            t.replace(t.find(bracket), bracket.size(), "0");
            if (mVerbose)
                trace("IS REL");
        }

        const std::string couldNotParse = "error: could not parse operand " + str(j) + " (" + t + ").";
        std::string name;
        if (!firstMatch(t, p.registerName, name))
            return fail(couldNotParse);
        auto found = SA::REGMAP.find(name);
        if (mDebug)
            trace(found == SA::REGMAP.end() ? "null" : found->second.toString());
        if (found == SA::REGMAP.end())
            return fail(couldNotParse);
        const Register& reg = found->second;

        const std::string prefix = "error: register operand " + str(j) + " (" + t + ")";
        if (mFragment) {
            if (!(reg.flags() & SA::REG_FRAG))
                return fail(prefix + " only allowed in vertex programs.");
            if (indirect)
                return fail(prefix + " relative adressing not allowed in fragment programs.");
        } else if (!(reg.flags() & SA::REG_VERT)) {
            return fail(prefix + " only allowed in fragment programs.");
        }

        t = after(t, name);
        std::string digits;
        // A register without a number means number 0. With relative addressing the digits come
        // from the bracket and number the index register: 0 in "[va0.x+4]".
        uint32_t number = 0;
        if (firstMatch(indirect ? bracket : t, p.digits, digits))
            number = runtime::ecma::toUint32(runtime::ecma::toNumber(digits));
        if (reg.range() < number)
            return fail("error: register operand " + str(j) + " (" + t + ") index exceeds limit of " + str(reg.range() + 1) + ".");

        std::string componentList;
        bool hasComponents = firstMatch(t, p.components, componentList);
        // The first operand is the destination unless the opcode has none, and only it takes a
        // write mask; the third operand of a texture opcode is the sampler.
        bool isDest = j == 0 && !(op.flags() & SA::OP_NO_DEST);
        bool isSampler = j == 2 && (op.flags() & SA::OP_SPECIAL_TEX);
        if (isDest && indirect)
            return fail("error: relative can not be destination");

        // A destination mask has one bit per component: ".xz" gives 1 | 4 = 5. A source has two
        // bits per slot naming the component to read, with the last letter repeated: ".xyz" gives
        // 0 | 1 << 2 | 2 << 4 | 2 << 6 = 0xA4.
        uint32_t mask = 0;
        if (hasComponents) {
            uint32_t component = 0;
            size_t k = 0;
            for (; k + 1 < componentList.size(); ++k) {
                component = componentOf(componentList[k + 1]);
                if (isDest)
                    mask |= 1u << component;
                else
                    mask |= component << (k * 2);
            }
            // k goes on from the loop above and component still holds the last letter, so ".y"
            // fills all four slots and gives 0x55.
            if (!isDest)
                for (; k <= 3; ++k)
                    mask |= component << (k * 2);
        } else {
            // No components means all of them: every write bit, or the order x, y, z, w, as 0 | 1
            // << 2 | 2 << 4 | 3 << 6 = 0xE4.
            mask = isDest ? 0x0F : 0xE4;
        }

        uint32_t indexType = 0, selector = 0, offset = 0;
        if (indirect) {
            std::string indexName;
            if (!firstMatch(bracket, p.indexRegister, indexName))
                return fail("error: bad index register");
            auto index = SA::REGMAP.find(indexName);
            if (index == SA::REGMAP.end())
                return fail("error: bad index register");
            indexType = index->second.emitCode();
            std::string select;
            // The component of the index register is required: "[va0]" fails here.
            if (!firstMatch(bracket, p.selector, select))
                return fail("error: bad index register select");
            selector = componentOf(select[1]);
            std::string offsetText;
            double offsetValue = 0;
            if (firstMatch(bracket, p.offset, offsetText))
                offsetValue = runtime::ecma::parseInt(offsetText);
            // The pattern admits up to three digits, so 256 to 999 get this far; the field is a
            // single byte.
            if (offsetValue < 0 || offsetValue > 255)
                return fail("error: index offset " + runtime::ecma::numberToString(offsetValue) + " out of bounds. [0..255]");
            offset = static_cast<uint32_t>(offsetValue);
            if (mVerbose)
                trace("RELATIVE: type=" + str(indexType) + "==" + indexName + " sel=" + str(selector) + "==" + select
                    + " idx=" + str(number) + " offset=" + str(offset));
        }
        if (mVerbose)
            trace("  emit argcode=" + reg.toString() + "[" + str(number) + "][" + str(mask) + "]");

        if (isDest) {
            mOut.u16(number);
            mOut.u8(mask);
            mOut.u8(reg.emitCode());
            remaining -= 32;
        } else if (isSampler) {
            emitSampler(number, options);
            remaining -= 64;
        } else {
            // With no destination the first source still goes after an empty destination slot,
            // which keeps sources at fixed offsets.
            if (j == 0) {
                mOut.u32(0);
                remaining -= 32;
            }
            mOut.u16(number);
            mOut.u8(offset);
            mOut.u8(mask);
            mOut.u8(reg.emitCode());
            mOut.u8(indexType);
            // Bit 15 marks relative addressing, with the component selector in the low bits.
            mOut.u16(indirect ? (selector | 0x8000) : 0);
            remaining -= 64;
        }
        return true;
    }

    void emitSampler(uint32_t number, const std::vector<std::string>& options)
    {
        if (mVerbose)
            trace("  emit sampler");
        // Starts at 5, the emit code of the texture sampler register; the trace at the end takes
        // it off to show the option bits alone.
        uint32_t word = 5;
        double bias = 0;
        for (const std::string& option : options) {
            if (mVerbose)
                trace("    opt: " + option);
            auto found = SA::SAMPLEMAP.find(option);
            if (found != SA::SAMPLEMAP.end()) {
                // Clearing first matters: MIPNEAREST followed by MIPLINEAR would otherwise leave 1
                // | 2 = 3.
                const Sampler& s = found->second;
                // The special flags combine; every other field takes the last option given.
                if (s.flag() != SA::SAMPLER_SPECIAL_SHIFT)
                    word &= ~(0xFu << s.flag());
                word |= s.mask() << s.flag();
            } else {
                // A word outside the table is read as the bias number; the last one wins.
                bias = runtime::ecma::toNumber(option);
                if (mVerbose)
                    trace("    bias: " + runtime::ecma::numberToString(bias));
            }
        }
        mOut.u16(number);
        // Signed bias in eighths, cut to one byte: -0.5 gives -4, stored as 0xFC.
        mOut.u8(static_cast<uint32_t>(runtime::ecma::toInt32(bias * 8)) & 0xFF);
        mOut.u8(0);
        mOut.u32(word);
        if (mVerbose)
            trace("    bits: " + str(word - 5));
    }

    Emitter& mOut;
    std::string& mError;
    bool mFragment;
    bool mDebug;
    bool mVerbose;
};

std::vector<std::string> splitLines(const std::string& source)
{
    // Runs of line breaks become one, so reported line numbers skip empty lines and count from 0.
    std::string joined = std::regex_replace(source, patterns().lineBreaks, "\n");
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t at = joined.find('\n', start);
        // The rest is pushed even when empty, so there is at least one line and assemble can quote
        // lines.at(0) for an empty source.
        if (at == std::string::npos) {
            lines.push_back(joined.substr(start));
            return lines;
        }
        lines.push_back(joined.substr(start, at - start));
        start = at + 1;
    }
}

}

ShaderAssembler::ShaderAssembler(bool debugging) : debugEnabled(debugging)
{
    // The tables are shared by all assemblers, so only the first construction fills them.
    if (!initialized)
        init();
}

void ShaderAssembler::init()
{
    initialized = true;
    for (const OpCodeRow& row : OPCODES)
        OPMAP.emplace(row.name, OpCode(row.name, row.numRegister, row.emitCode, row.flags));
    for (const RegisterRow& row : REGISTERS)
        REGMAP.emplace(row.name, Register(row.name, row.longName, row.emitCode, row.range, row.flags));
    for (const SamplerRow& row : SAMPLERS)
        SAMPLEMAP.emplace(row.name, Sampler(row.name, row.shift, row.value));
}

Ref<ByteArray> ShaderAssembler::assemble(const std::string& mode, const std::string& source)
{
    const Patterns& p = patterns();
    const bool tracing = ShaderTrace::enabled();
    const double start = runtime::utils::getTimer();
    _agalcode = runtime::make<ByteArray>();
    _error.clear();

    const bool fragment = mode == FRAGMENT;
    // A bad mode is recorded here and keeps the line loop from starting; the header bytes written
    // meanwhile are cleared at the end.
    if (!fragment && mode != VERTEX)
        _error = "ERROR: mode needs to be \"fragment\" or \"vertex\" but is \"" + mode + "\".";

    // Seven header bytes, of which the last gives the program type.
    Emitter out;
    out.u8(0xA0);
    out.u32(1);
    out.u8(0xA1);
    out.u8(fragment ? 1 : 0);

    const std::vector<std::string> lines = splitLines(source);
    int depth = 0;
    int count = 0;
    std::vector<std::string> options;
    size_t i = 0;
    // The other failures leave by break, before ++i, so i still names the offending line in the
    // message.
    for (; i < lines.size() && _error.empty(); ++i) {
        // Trimming comes first because the opcode pattern is anchored at the line's start.
        std::string line = trimmed(lines[i]);
        // Comments go before the bracket search, so a '<' inside one is not taken for sampler
        // options.
        size_t comment = line.find("//");
        if (comment != std::string::npos)
            line.resize(comment);

        std::smatch bracketMatch;
        if (std::regex_search(line, bracketMatch, p.samplerBrackets)) {
            // Options are cut off before operands are matched; the 'o' in "nomip" would count as
            // one.
            size_t at = static_cast<size_t>(bracketMatch.position(0));
            options = allMatches(line.substr(at), p.samplerOption);
            line.resize(at);
        }

        std::string name;
        bool hasName = firstMatch(line, p.opcode, name);
        auto found = hasName ? OPMAP.find(name) : OPMAP.end();
        if (debugEnabled && tracing)
            trace(found == OPMAP.end() ? "null" : found->second.toString());
        if (found == OPMAP.end()) {
            // An unknown opcode skips the line instead of failing the assembly; a remainder below
            // three characters, such as a blank or comment line, gives no warning.
            if (line.size() >= 3 && tracing)
                trace("warning: bad line " + std::to_string(i) + ": " + lines[i]);
            continue;
        }
        const OpCode& op = found->second;
        // Removes the mnemonic, since in "mov" the operand pattern would match "o" and "v".
        line = after(line, op.name());

        // Closing is counted before opening, so ELS needs an open block and does not exceed the
        // limit when used at full depth.
        if (op.flags() & OP_DEC_NEST) {
            if (--depth < 0) {
                _error = "error: conditional closes without open.";
                break;
            }
        }
        if (op.flags() & OP_INC_NEST) {
            if (++depth > MAX_NESTING) {
                _error = "error: nesting to deep, maximum allowed is " + std::to_string(MAX_NESTING) + ".";
                break;
            }
        }
        if ((op.flags() & OP_FRAG_ONLY) && !fragment) {
            _error = "error: opcode is only allowed in fragment programs.";
            break;
        }

        if (verbose && tracing)
            trace("emit opcode=" + op.toString());
        out.u32(op.emitCode());
        if (++count > MAX_OPCODES) {
            _error = "error: too many opcodes. maximum is " + std::to_string(MAX_OPCODES) + ".";
            break;
        }

        std::vector<std::string> operands = allMatches(line, p.operand);
        if (operands.size() != op.numRegister()) {
            _error = "error: wrong number of operands. found " + std::to_string(operands.size()) + " but expected "
                + std::to_string(op.numRegister()) + ".";
            break;
        }
        LineAssembler lineAssembler(out, _error, fragment, debugEnabled, verbose);
        if (!lineAssembler.operands(op, operands, options))
            break;
    }

    if (!_error.empty()) {
        _error += "\n  at line " + std::to_string(i) + " " + lines.at(i);
        out.bytes.clear();
        if (tracing)
            trace(_error);
    }
    if (debugEnabled && tracing)
        trace(hexDump(out.bytes));
    if (verbose && tracing)
        trace("ShaderAssembler.assemble time: " + runtime::ecma::numberToString((runtime::utils::getTimer() - start) / 1000) + "s");

    _agalcode->setEndian(runtime::utils::Endian::LITTLE);
    _agalcode->writeBytes(out.bytes.data(), out.bytes.size());
    return _agalcode;
}

}
