/*
 * Declares an assembler that turns shader text into byte code, along with the vocabulary it works
 * from: mnemonics, register and sampler names, and the masks and shifts that describe them. The
 * three lookup tables are shared by all instances and filled by init(), while the result, the
 * error text and the debug flag belong to one instance. A caller runs assemble() and then reads
 * error() and agalcode() from the same object.
 */
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "com/toolbox/utils/OpCode.h"
#include "com/toolbox/utils/Register.h"
#include "com/toolbox/utils/Sampler.h"
#include "runtime/Object.h"

namespace runtime::utils {
class ByteArray;
}

namespace com::toolbox::utils {

// Turns shader assembly text into the byte code that GpuProgram.upload accepts: one text
// line becomes one 24-byte instruction. Errors in the text are reported through error()
// and an empty result, never thrown.
class ShaderAssembler {
public:
    explicit ShaderAssembler(bool debugging = false);

    // Returns a reference into this object: copy the string to keep it past the assembler's life
    // or a later change of the text.
    const std::string& error() const { return _error; }
    const runtime::Ref<runtime::utils::ByteArray>& agalcode() const { return _agalcode; }
    runtime::Ref<runtime::utils::ByteArray> assemble(const std::string& mode, const std::string& source);

    bool verbose = false;

    static void init();

    // Fixed at compile time, so unlike verbose it cannot be switched per instance.
    static constexpr bool USE_NEW_SYNTAX = false;
    static constexpr int MAX_NESTING = 4;
    // At 24 bytes an instruction, 256 of them take 6144 bytes.
    static constexpr int MAX_OPCODES = 256;
    static constexpr const char* FRAGMENT = "fragment";
    static constexpr const char* VERTEX = "vertex";

    // Bit positions within one 32-bit word, four bits apart, so a value above 15 would spill into
    // the next field. A 2 at SAMPLER_REPEAT_SHIFT gives 0x200000. Shift unsigned values, since the
    // field at 28 reaches the top bit.
    static constexpr uint32_t SAMPLER_TYPE_SHIFT = 8;
    static constexpr uint32_t SAMPLER_DIM_SHIFT = 12;
    static constexpr uint32_t SAMPLER_SPECIAL_SHIFT = 16;
    static constexpr uint32_t SAMPLER_REPEAT_SHIFT = 20;
    static constexpr uint32_t SAMPLER_MIPMAP_SHIFT = 24;
    static constexpr uint32_t SAMPLER_FILTER_SHIFT = 28;

    // Single bits to be combined with OR: 67 is REG_VERT, REG_READ and REG_WRITE together.
    static constexpr uint32_t REG_WRITE = 1;
    static constexpr uint32_t REG_READ = 2;
    static constexpr uint32_t REG_FRAG = 32;
    static constexpr uint32_t REG_VERT = 64;

    // A separate set from the REG_ bits although values coincide: 32 is REG_FRAG there and
    // OP_FRAG_ONLY here, so test a mask only against flags of its own kind.
    static constexpr uint32_t OP_SCALAR = 1;
    static constexpr uint32_t OP_INC_NEST = 2;
    static constexpr uint32_t OP_DEC_NEST = 4;
    static constexpr uint32_t OP_SPECIAL_TEX = 8;
    static constexpr uint32_t OP_SPECIAL_MATRIX = 16;
    static constexpr uint32_t OP_FRAG_ONLY = 32;
    static constexpr uint32_t OP_NO_DEST = 128;

    // These names are pointers, so compare them through std::string or std::string_view; ==
    // between two const char* compares addresses.
    static constexpr const char* MOV = "mov";
    static constexpr const char* ADD = "add";
    static constexpr const char* SUB = "sub";
    static constexpr const char* MUL = "mul";
    static constexpr const char* DIV = "div";
    static constexpr const char* RCP = "rcp";
    static constexpr const char* MIN = "min";
    static constexpr const char* MAX = "max";
    static constexpr const char* FRC = "frc";
    static constexpr const char* SQT = "sqt";
    static constexpr const char* RSQ = "rsq";
    static constexpr const char* POW = "pow";
    static constexpr const char* LOG = "log";
    static constexpr const char* EXP = "exp";
    static constexpr const char* NRM = "nrm";
    static constexpr const char* SIN = "sin";
    static constexpr const char* COS = "cos";
    static constexpr const char* CRS = "crs";
    static constexpr const char* DP3 = "dp3";
    static constexpr const char* DP4 = "dp4";
    static constexpr const char* ABS = "abs";
    static constexpr const char* NEG = "neg";
    static constexpr const char* SAT = "sat";
    static constexpr const char* M33 = "m33";
    static constexpr const char* M44 = "m44";
    static constexpr const char* M34 = "m34";
    static constexpr const char* IFZ = "ifz";
    static constexpr const char* INZ = "inz";
    static constexpr const char* IFE = "ife";
    static constexpr const char* INE = "ine";
    static constexpr const char* IFG = "ifg";
    static constexpr const char* IFL = "ifl";
    static constexpr const char* IEG = "ieg";
    static constexpr const char* IEL = "iel";
    static constexpr const char* ELS = "els";
    static constexpr const char* EIF = "eif";
    static constexpr const char* REP = "rep";
    static constexpr const char* ERP = "erp";
    static constexpr const char* BRK = "brk";
    static constexpr const char* KIL = "kil";
    static constexpr const char* TEX = "tex";
    static constexpr const char* SGE = "sge";
    static constexpr const char* SLT = "slt";
    static constexpr const char* SGN = "sgn";
    static constexpr const char* SEQ = "seq";
    static constexpr const char* SNE = "sne";

    static constexpr const char* VA = "va";
    static constexpr const char* VC = "vc";
    static constexpr const char* VT = "vt";
    static constexpr const char* VO = "op";
    // A prefix of va, vc and vt, so the first letter alone cannot tell the four apart.
    static constexpr const char* I = "v";
    static constexpr const char* FC = "fc";
    static constexpr const char* FT = "ft";
    static constexpr const char* FS = "fs";
    static constexpr const char* FO = "oc";

    static constexpr const char* D2 = "2d";
    static constexpr const char* D3 = "3d";
    static constexpr const char* CUBE = "cube";
    static constexpr const char* MIPNEAREST = "mipnearest";
    static constexpr const char* MIPLINEAR = "miplinear";
    static constexpr const char* MIPNONE = "mipnone";
    static constexpr const char* NOMIP = "nomip";
    static constexpr const char* NEAREST = "nearest";
    static constexpr const char* LINEAR = "linear";
    static constexpr const char* CENTROID = "centroid";
    static constexpr const char* SINGLE = "single";
    static constexpr const char* DEPTH = "depth";
    static constexpr const char* REPEAT = "repeat";
    static constexpr const char* WRAP = "wrap";
    static constexpr const char* CLAMP = "clamp";
    static constexpr const char* RGBA = "rgba";
    static constexpr const char* DXT1 = "dxt1";
    static constexpr const char* DXT5 = "dxt5";

    // Filled once by init(); read-only afterwards.
    static inline std::unordered_map<std::string, OpCode> OPMAP;
    // Look names up with find(): operator[] would add an entry for an unknown name to a table that
    // every instance shares.
    static inline std::unordered_map<std::string, Register> REGMAP;
    static inline std::unordered_map<std::string, Sampler> SAMPLEMAP;
    // One flag for the class, not one per assembler. It is a plain bool without a lock, so let
    // init() finish before other threads use the tables.
    static inline bool initialized = false;

private:
    runtime::Ref<runtime::utils::ByteArray> _agalcode;
    std::string _error;
    // Has no initialiser here, so a constructor must set it or its value is indeterminate.
    bool debugEnabled;
};

}
