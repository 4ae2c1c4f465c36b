/*
 * Drives OpenGL ES 3 for a stage: it sets up a back buffer, creates programs, buffers and
 * textures, and draws indexed triangles into the back buffer or a texture. Setters for the
 * program, constants, vertex buffers and textures record their values in a shared GpuContextState,
 * and drawTriangles has applyDrawState turn them into GL calls, skipping what the caches show as
 * already in place. Blend, mask, depth, culling and scissor setters do not wait for a draw. Using
 * the back buffer needs configureBackBuffer first, and after dispose the calls that create objects
 * or draw throw.
 */
#include "runtime/gpu/GpuContext.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/Errors.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/GpuStage.h"
#include "runtime/geom/Matrix3D.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/gpu/GpuContextState.h"
#include "runtime/gpu/GpuDevice.h"
#include "runtime/gpu/GpuIndexBuffer.h"
#include "runtime/gpu/GpuProgram.h"
#include "runtime/gpu/GpuVertexBuffer.h"
#include "runtime/gpu/textures/Texture.h"

namespace runtime::gpu {

namespace {

struct NamedEnum {
    std::string_view name;
    GLenum value;
};

constexpr NamedEnum BLEND_FACTORS[] = {
    { "one", GL_ONE },
    { "zero", GL_ZERO },
    { "sourceAlpha", GL_SRC_ALPHA },
    { "oneMinusSourceAlpha", GL_ONE_MINUS_SRC_ALPHA },
    { "sourceColor", GL_SRC_COLOR },
    { "oneMinusSourceColor", GL_ONE_MINUS_SRC_COLOR },
    { "destinationAlpha", GL_DST_ALPHA },
    { "oneMinusDestinationAlpha", GL_ONE_MINUS_DST_ALPHA },
    { "destinationColor", GL_DST_COLOR },
    { "oneMinusDestinationColor", GL_ONE_MINUS_DST_COLOR },
};

constexpr NamedEnum COMPARE_MODES[] = {
    { "always", GL_ALWAYS },
    { "equal", GL_EQUAL },
    { "greater", GL_GREATER },
    { "greaterEqual", GL_GEQUAL },
    { "less", GL_LESS },
    { "lessEqual", GL_LEQUAL },
    { "never", GL_NEVER },
    { "notEqual", GL_NOTEQUAL },
};

template <size_t N>
GLenum lookup(const NamedEnum (&table)[N], std::string_view name, const char* parameter)
{
    for (const auto& e : table)
        if (name == e.name)
            return e.value;
    throw ArgumentError(std::string("Parameter ") + parameter + " must be one of the accepted values.", 2008);
}

// size counts components. normalized turns the 0 to 255 of bytes4 into 0 to 1 for the shader, so
// byte 255 arrives as 1.0.
struct AttributeFormat {
    std::string_view name;
    GLint size;
    GLenum type;
    GLboolean normalized;
};

// The order matters: attributeFormat finds entries by position, float1 to float4 at 0 to 3 and
// bytes4 at 4.
constexpr AttributeFormat ATTRIBUTE_FORMATS[] = {
    { "float1", 1, GL_FLOAT, GL_FALSE },
    { "float2", 2, GL_FLOAT, GL_FALSE },
    { "float3", 3, GL_FLOAT, GL_FALSE },
    { "float4", 4, GL_FLOAT, GL_FALSE },
    { "bytes4", 4, GL_UNSIGNED_BYTE, GL_TRUE },
};

// Every draw names a few formats: the first and last letters pick the one candidate to compare.
const AttributeFormat* attributeFormat(std::string_view name)
{
    if (name.size() != 6)
        return nullptr;
    // "float3" ends in '3', giving index 2. A last character below '1' wraps to a huge size_t and
    // fails the bound check; the full comparison then rejects names that merely look similar.
    const size_t index = name[0] == 'b' ? 4 : static_cast<size_t>(name[5] - '1');
    if (index < std::size(ATTRIBUTE_FORMATS) && name == ATTRIBUTE_FORMATS[index].name)
        return &ATTRIBUTE_FORMATS[index];
    return nullptr;
}

// The slot picks a shader stage's constants, version and used count: 0 for vertex, 1 for fragment.
int programSlot(std::string_view programType)
{
    if (programType == "vertex")
        return 0;
    if (programType == "fragment")
        return 1;
    throw ArgumentError("Parameter programType must be one of the accepted values.", 2008);
}

constexpr int MAX_BACK_BUFFER = 8192;

}

// Returns false for a disposed state without touching the device, so holders of the shared state
// can still ask after the context is gone.
bool GpuContextState::use() const
{
    if (!alive || !device)
        return false;
    device->use();
    return true;
}

// The state is shared because programs, buffers and textures receive it too, while mStage is a
// plain pointer that is not owned here and may be null.
GpuContext::GpuContext(std::shared_ptr<GpuDevice> device, display::GpuStage* stage, std::string profile)
    : mState(std::make_shared<GpuContextState>()), mDevice(std::move(device)), mStage(stage)
{
    mState->device = mDevice;
    mState->profile = std::move(profile);
    mDevice->makeCurrent();
    glGenVertexArrays(1, &mState->vertexArray);
    glBindVertexArray(mState->vertexArray);
    glGenSamplers(8, mState->samplers.data());
    glEnable(GL_BLEND);
    // Blending stays enabled; ONE and ZERO make it a plain overwrite until setBlendFactors picks
    // other factors.
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CCW);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The calls above went round the device's record of bound objects, so it is dropped; otherwise
    // a later setter could skip a call that GL needs.
    mDevice->bound.forget();
}

GpuContext::~GpuContext()
{
    if (mState->alive)
        dispose(false);
}

// Calls use() as well as checking, so it comes before the first GL call of the methods that rely
// on it.
void GpuContext::requireLive() const
{
    if (!mState->use())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
}

std::string GpuContext::driverInfo() const
{
    if (!mState->alive)
        return "Disposed";
    return "OpenGL ES 3 (" + mDevice->renderer + ")";
}

std::string GpuContext::profile() const { return mState->profile; }
bool GpuContext::enableErrorChecking() const { return mState->errorChecking; }
void GpuContext::setEnableErrorChecking(bool value) { mState->errorChecking = value; }
int GpuContext::backBufferWidth() const { return mState->backWidth; }
int GpuContext::backBufferHeight() const { return mState->backHeight; }
bool GpuContext::isDisposed() const { return !mState->alive; }
int GpuContext::drawCallCount() const { return mState->drawCalls; }
uint32_t GpuContext::backBufferFramebuffer() const { return mState->backFramebuffer; }

// May be called again to resize: the names are created once and then given new storage. The
// scissor and colour mask changed for the clear are put back from mState afterwards.
void GpuContext::configureBackBuffer(int width, int height, int, bool enableDepthAndStencil, bool, bool)
{
    requireLive();
    if (width < 1 || height < 1 || width > MAX_BACK_BUFFER || height > MAX_BACK_BUFFER)
        throw ArgumentError("Back buffer size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range.", 3669);
    auto& s = *mState;
    if (!s.backFramebuffer) {
        glGenFramebuffers(1, &s.backFramebuffer);
        glGenRenderbuffers(1, &s.backColor);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, s.backColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    if (enableDepthAndStencil && !s.backDepthStencil)
        glGenRenderbuffers(1, &s.backDepthStencil);
    if (s.backDepthStencil) {
        glBindRenderbuffer(GL_RENDERBUFFER, s.backDepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, s.backFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.backColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
        enableDepthAndStencil ? s.backDepthStencil : 0);
    s.backWidth = width;
    s.backHeight = height;
    // A fresh back buffer starts cleared to transparent black.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // A resize in the middle of rendering to a texture must not redirect the draws that follow, so
    // the texture's framebuffer is bound again and its viewport kept.
    if (s.renderTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, s.renderTarget->glFramebuffer());
    } else {
        glViewport(0, 0, width, height);
    }
    glColorMask(s.colorMask[0], s.colorMask[1], s.colorMask[2], s.colorMask[3]);
    if (s.scissorOn)
        glEnable(GL_SCISSOR_TEST);
}

void GpuContext::clear(double red, double green, double blue, double alpha, double depth, uint32_t stencil, uint32_t mask)
{
    requireLive();
    auto& s = *mState;
    if (!s.renderTarget && !s.backFramebuffer)
        throw Error("The back buffer is not configured.", 3600);
    GLbitfield bits = 0;
    // Bit 1 selects colour, 2 depth and 4 stencil, so mask 5 clears colour and stencil and leaves
    // depth.
    if (mask & 1) {
        bits |= GL_COLOR_BUFFER_BIT;
        // Clamping does not remove a NaN, hence the separate test: NaN becomes 0, 1.5 becomes 1.
        auto c = [](double v) { return static_cast<GLfloat>(std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0)); };
        glClearColor(c(red), c(green), c(blue), c(alpha));
    }
    if (mask & 2) {
        bits |= GL_DEPTH_BUFFER_BIT;
        glClearDepthf(static_cast<GLfloat>(std::isnan(depth) ? 1.0 : std::clamp(depth, 0.0, 1.0)));
        glDepthMask(GL_TRUE);
    }
    if (mask & 4) {
        bits |= GL_STENCIL_BUFFER_BIT;
        glClearStencil(static_cast<GLint>(stencil & 0xFF));
    }
    // Clearing covers the whole target whatever the scissor and colour mask.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (s.renderTarget || mDevice->rastersBackBuffer())
        glClear(bits);
    glColorMask(s.colorMask[0], s.colorMask[1], s.colorMask[2], s.colorMask[3]);
    if (s.scissorOn)
        glEnable(GL_SCISSOR_TEST);
}

void GpuContext::setBlendFactors(std::string_view sourceFactor, std::string_view destinationFactor)
{
    // Names are checked before the context, so a wrong name throws ArgumentError even after
    // dispose and leaves the old factors in force.
    GLenum src = lookup(BLEND_FACTORS, sourceFactor, "sourceFactor");
    GLenum dst = lookup(BLEND_FACTORS, destinationFactor, "destinationFactor");
    requireLive();
    auto& bound = mDevice->bound;
    // Skips the GL call when the pair is already set; for this to hold, code that calls
    // glBlendFunc directly has to update or forget bound.
    if (bound.blendSource != src || bound.blendDestination != dst) {
        glBlendFunc(src, dst);
        bound.blendSource = src;
        bound.blendDestination = dst;
    }
}

void GpuContext::setColorMask(bool red, bool green, bool blue, bool alpha)
{
    requireLive();
    // Kept besides being sent to GL, because clear and configureBackBuffer open the mask for a
    // moment and restore it from here.
    mState->colorMask[0] = red;
    mState->colorMask[1] = green;
    mState->colorMask[2] = blue;
    mState->colorMask[3] = alpha;
    glColorMask(red, green, blue, alpha);
}

void GpuContext::setDepthTest(bool depthMask, std::string_view passCompareMode)
{
    GLenum mode = lookup(COMPARE_MODES, passCompareMode, "passCompareMode");
    requireLive();
    // Targets without a depth buffer pass every fragment anyway.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(mode);
    glDepthMask(depthMask ? GL_TRUE : GL_FALSE);
}

void GpuContext::setCulling(std::string_view triangleFaceToCull)
{
    static constexpr NamedEnum faces[] = { { "back", GL_BACK }, { "front", GL_FRONT }, { "frontAndBack", GL_FRONT_AND_BACK } };
    requireLive();
    if (triangleFaceToCull == "none") {
        glDisable(GL_CULL_FACE);
        return;
    }
    GLenum face = lookup(faces, triangleFaceToCull, "triangleFaceToCull");
    glEnable(GL_CULL_FACE);
    glCullFace(face);
}

Ref<GpuProgram> GpuContext::createProgram()
{
    requireLive();
    return make<GpuProgram>(mState);
}

Ref<GpuVertexBuffer> GpuContext::createVertexBuffer(int numVertices, int data32PerVertex, const std::string&)
{
    requireLive();
    // drawTriangles reads 16-bit indices, whose highest value 65535 reaches the last of 65536
    // vertices. data32PerVertex counts 4-byte words.
    if (numVertices < 1 || numVertices > 65536 || data32PerVertex < 1 || data32PerVertex > 64)
        throw ArgumentError("Parameter numVertices or data32PerVertex is out of range.", 3670);
    return make<GpuVertexBuffer>(mState, numVertices, data32PerVertex);
}

Ref<GpuIndexBuffer> GpuContext::createIndexBuffer(int numIndices, const std::string&)
{
    requireLive();
    if (numIndices < 1 || numIndices > 0xFFFFF)
        throw ArgumentError("Parameter numIndices is out of range.", 3670);
    return make<GpuIndexBuffer>(mState, numIndices);
}

Ref<textures::Texture> GpuContext::createTexture(int width, int height, const std::string& format, bool optimizeForRenderToTexture, int)
{
    requireLive();
    if (format != "bgra" && format != "compressed" && format != "compressedAlpha" && format != "bgraPacked4444"
        && format != "bgrPacked565")
        throw ArgumentError("Parameter format must be one of the accepted values.", 2008);
    auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    if (!pow2(width) || !pow2(height) || width > 4096 || height > 4096)
        throw ArgumentError("Texture size " + std::to_string(width) + "x" + std::to_string(height)
                + " is not a power of two up to 4096.",
            3683);
    return make<textures::Texture>(mState, width, height, format, optimizeForRenderToTexture);
}

Ref<textures::Texture> GpuContext::createSheetTexture(int width, int height, const std::string& format)
{
    requireLive();
    if (format != "bgra" && format != "compressed" && format != "compressedAlpha")
        throw ArgumentError("Parameter format must be one of the accepted values.", 2008);
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw ArgumentError("Texture size " + std::to_string(width) + "x" + std::to_string(height) + " is not 1 to 4096 a side.", 3683);
    return make<textures::Texture>(mState, width, height, format, false);
}

void GpuContext::setProgram(const Ref<GpuProgram>& program)
{
    requireLive();
    // Made current by the draw that uses it.
    mState->program = program;
}

void GpuContext::setProgramConstantsFromVector(std::string_view programType, int firstRegister, std::span<const double> data, int numRegisters)
{
    int slot = programSlot(programType);
    requireLive();
    int limit = slot == 0 ? GpuContextState::VERTEX_CONSTANTS : GpuContextState::FRAGMENT_CONSTANTS;
    // A negative count means as many whole registers as data holds: 10 numbers make 2 registers,
    // and the last 2 numbers are not used.
    if (numRegisters < 0)
        numRegisters = static_cast<int>(data.size() / 4);
    // Subtracting from limit avoids the overflow that firstRegister + numRegisters could have;
    // numRegisters is tested against limit first, so the difference is not negative.
    if (firstRegister < 0 || numRegisters > limit || firstRegister > limit - numRegisters)
        throw RangeError("Constant register index out of bounds.", 3671);
    size_t count = std::min(data.size(), static_cast<size_t>(numRegisters) * 4);
    float* out = (slot == 0 ? mState->vertexConstants.data() : mState->fragmentConstants.data()) + firstRegister * 4;
    bool changed = false;
    for (size_t i = 0; i < count; ++i) {
        const float value = static_cast<float>(data[i]);
        // Compares bits instead of values: a NaN stored again counts as unchanged, while 0 and -0
        // count as different.
        changed = changed || std::bit_cast<uint32_t>(value) != std::bit_cast<uint32_t>(out[i]);
        out[i] = value;
    }
    // Most draws set the very numbers the one before did; a program that has them keeps them.
    const int used = std::max(mState->constantsUsed[slot], firstRegister + numRegisters);
    // The version also moves when the used range grows, even with equal numbers, since programs
    // were sent fewer registers before. applyDrawState compares this version with the one a
    // program last saw.
    if (changed || used != mState->constantsUsed[slot])
        ++mState->constantsVersion[slot];
    mState->constantsUsed[slot] = used;
}

uint64_t GpuContext::vertexConstantsVersion() const { return mState->constantsVersion[0]; }

void GpuContext::setProgramConstantsFromMatrix(std::string_view programType, int firstRegister, const geom::Matrix3D& matrix, bool transposedMatrix)
{
    const auto& raw = matrix.rawData();
    std::array<double, 16> registers;
    // raw is column-major, so untransposed register r gets column r. Transposed, register r gets
    // row r: raw[12], the x translation, lands in the last component of register 0, and a dot
    // product of that register with (x, y, z, 1) yields the new x.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            registers[r * 4 + c] = transposedMatrix ? raw[c * 4 + r] : raw[r * 4 + c];
    setProgramConstantsFromVector(programType, firstRegister, registers, 4);
}

void GpuContext::setVertexBufferAt(int index, const Ref<GpuVertexBuffer>& buffer, int bufferOffset, std::string_view format)
{
    if (index < 0 || index > 7)
        throw RangeError("Attribute index out of bounds.", 3672);
    requireLive();
    // Taken into the vertex array by the next draw: a batch's attributes set and cleared around
    // each draw then cost no calls when the next batch sets them again.
    mState->attributes[index] = buffer;
    if (!buffer)
        return;
    const AttributeFormat* f = attributeFormat(format);
    if (!f)
        throw ArgumentError("Parameter format must be one of the accepted values.", 2008);
    // Width is in 4-byte words, bytes4 filling one. In a 5-word vertex a float2 fits at offset 3
    // (3 + 2 = 5) but not at 4.
    int width = f->type == GL_FLOAT ? f->size : 1;
    if (bufferOffset < 0 || bufferOffset + width > buffer->data32PerVertex()) {
        mState->attributes[index] = nullptr;
        throw RangeError("Vertex buffer offset out of bounds.", 3673);
    }
    mState->attributeOffsets[index] = bufferOffset;
    mState->attributeFormats[index] = f;
}

void GpuContext::setTextureAt(int sampler, const Ref<textures::TextureBase>& texture)
{
    if (sampler < 0 || sampler > 7)
        throw RangeError("Sampler index out of bounds.", 3674);
    requireLive();
    // A null clears the unit. Whether the texture is usable is judged at draw time, since it may
    // be disposed in between.
    mState->textureUnits[sampler] = texture;
}

void GpuContext::setRenderToTexture(const Ref<textures::TextureBase>& texture, bool enableDepthAndStencil, int, int, int)
{
    requireLive();
    if (!texture)
        throw ArgumentError("Parameter texture must be non-null.", 2007);
    if (texture->isDisposed())
        throw Error("The object was disposed by an earlier call of dispose() on it.", 3694);
    if (texture->format() != "bgra")
        throw ArgumentError("Only bgra textures can be render targets.", 3680);
    uint32_t framebuffer = texture->glFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The depth-stencil buffer is made on first need and kept by the texture; listing its name in
    // renderbuffers lets dispose delete it with the rest.
    if (enableDepthAndStencil && !texture->mDepthStencil) {
        glGenRenderbuffers(1, &texture->mDepthStencil);
        mState->renderbuffers.insert(texture->mDepthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, texture->mDepthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture->width(), texture->height());
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
        enableDepthAndStencil ? texture->mDepthStencil : 0);
    glViewport(0, 0, texture->width(), texture->height());
    // Drawing into it gives level 0 storage, if glFramebuffer() had not already.
    if (!(texture->mUploadedLevels & 1))
        texture->markLevelUploaded(0, size_t(texture->width()) * texture->height() * 4);
    mState->renderTarget = texture;
}

void GpuContext::setRenderToBackBuffer()
{
    requireLive();
    mState->renderTarget = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, mState->backFramebuffer);
    glViewport(0, 0, mState->backWidth, mState->backHeight);
}

void GpuContext::setScissorRectangle(const geom::Rectangle* rectangle)
{
    requireLive();
    auto& s = *mState;
    if (!rectangle) {
        s.scissorOn = false;
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Clamping before the cast keeps huge and infinite values within int, as an out-of-range
    // conversion is undefined; NaN becomes 0.
    auto px = [](double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::round(v), -65536.0, 65536.0)); };
    // Rows of every target run from the top (see the class comment), so y needs no flip.
    int x0 = px(rectangle->x), y0 = px(rectangle->y);
    // Rounds the far edges rather than the size, so neighbours meet without a gap: x 0.4 with
    // width 1.2 covers 0 to 2, and a rectangle starting at 1.6 begins at 2.
    int x1 = px(rectangle->x + rectangle->width), y1 = px(rectangle->y + rectangle->height);
    s.scissor[0] = x0;
    s.scissor[1] = y0;
    // A negative width or height becomes an empty scissor, which cuts everything away; a null
    // rectangle turns the scissor off instead.
    s.scissor[2] = std::max(0, x1 - x0);
    s.scissor[3] = std::max(0, y1 - y0);
    s.scissorOn = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
}

namespace {

// Each attribute's slot, offset and format, as a vertex array holds them.
struct Layout {
    uint8_t slots = 0;
    std::array<int, 8> offsets {};
    std::array<const void*, 8> formats {};

    bool matches(const GpuVertexArray& array) const
    {
        // Slots outside the mask are ignored, as their offsets and formats were not set. Formats
        // compare by address, which works because they point into the one ATTRIBUTE_FORMATS table.
        if (array.slots != slots)
            return false;
        for (int index = 0; index < 8; ++index)
            if ((slots >> index & 1) && (array.offsets[index] != offsets[index] || array.formats[index] != formats[index]))
                return false;
        return true;
    }
};

void pointAttribute(int index, const GpuVertexBuffer& buffer, int offset, const void* format)
{
    // GL takes the source buffer from the GL_ARRAY_BUFFER binding at this call, so the caller
    // binds it first. Offset and stride go from words to bytes: offset 3 in a 5-word vertex is
    // byte 12 with stride 20.
    const auto* f = static_cast<const AttributeFormat*>(format);
    glVertexAttribPointer(index, f->size, f->type, f->normalized, buffer.data32PerVertex() * 4,
        reinterpret_cast<const void*>(static_cast<uintptr_t>(offset) * 4));
}

}

void GpuContextState::bindOwnVertexArray()
{
    // This array serves draws that cannot use a per-buffer one; appliedAttributes describes the
    // contents of this array and of no other.
    auto& bound = device->bound;
    if (bound.vertexArray != vertexArray) {
        glBindVertexArray(vertexArray);
        bound.vertexArray = vertexArray;
    }
}

// Returns the per-buffer vertex array in use, or null when the context's own is bound. The pointer
// refers into the buffer's list of arrays, so it is good until that list changes.
GpuVertexArray* GpuContext::applyDrawState()
{
    auto& s = *mState;
    GpuProgram* program = s.program.get();
    if (!program || !program->glProgram())
        throw Error("A program must be set and uploaded before drawing.", 3692);
    auto& bound = mDevice->bound;
    if (bound.program != program->glProgram()) {
        glUseProgram(program->glProgram());
        bound.program = program->glProgram();
    }
    // Kept with the GL program: the programs sharing it share the numbers it holds.
    uint64_t* seen = program->linked()->constantsVersionSeen;
    // Sends registers 0 up to the highest used, not just the latest change, because this program
    // may have missed several versions while others were current.
    if (seen[0] != s.constantsVersion[0] && program->vertexConstantsLocation() >= 0) {
        glUniform4fv(program->vertexConstantsLocation(), std::min(s.constantsUsed[0], GpuContextState::VERTEX_CONSTANTS),
            s.vertexConstants.data());
    }
    seen[0] = s.constantsVersion[0];
    if (seen[1] != s.constantsVersion[1] && program->fragmentConstantsLocation() >= 0) {
        glUniform4fv(program->fragmentConstantsLocation(), std::min(s.constantsUsed[1], GpuContextState::FRAGMENT_CONSTANTS),
            s.fragmentConstants.data());
    }
    seen[1] = s.constantsVersion[1];

    const auto& words = program->samplerWords();
    for (int unit = 0; unit < 8; ++unit) {
        uint32_t word = words[unit];
        // Units with a zero word are skipped, so a texture left there is neither bound nor
        // checked.
        if (!word)
            continue;
        auto* texture = s.textureUnits[unit].get();
        if (!texture || texture->isDisposed())
            throw Error("Sampler " + std::to_string(unit) + " binds a texture that is not set.", 3693);
        if (texture == s.renderTarget.get())
            throw Error("A texture cannot be sampled while it is the render target.", 3604);
        // The unit is chosen only when its texture changes, and only when another unit was
        // chosen last: a texture parameter below is set after choosing it again.
        const int levels = std::max(1, texture->completeLevels());
        // Levels past the complete ones are hidden through GL_TEXTURE_MAX_LEVEL, because with a
        // mipmap filter GL treats a texture with a gap in its chain as incomplete. The value
        // applied last is kept on the texture, since GL stores it there and not on the unit.
        const bool newLevel = texture->mAppliedMaxLevel != levels - 1;
        if (bound.textures[unit] != texture->glTexture() || newLevel) {
            bound.chooseUnit(static_cast<uint32_t>(unit));
            if (bound.textures[unit] != texture->glTexture()) {
                glBindTexture(GL_TEXTURE_2D, texture->glTexture());
                bound.textures[unit] = texture->glTexture();
            }
        }
        if (newLevel) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
            texture->mAppliedMaxLevel = levels - 1;
        }
        // Each option is four bits of the sampler word. For 0x12100000, wrap is 1, mip 2 and
        // filter 1: repeat, linear magnification, and linear filtering within and between mip
        // levels.
        uint32_t wrap = (word >> 20) & 0xF;
        uint32_t mip = (word >> 24) & 0xF;
        uint32_t filter = (word >> 28) & 0xF;
        GLenum mag = filter == 0 ? GL_NEAREST : GL_LINEAR;
        GLenum min = mag;
        if (mip == 1)
            min = filter == 0 ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
        else if (mip == 2)
            min = filter == 0 ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
        GLuint sampler = s.samplers[unit];
        GLenum wrapMode = wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        auto& applied = s.appliedSamplers[unit];
        // Sampler objects override a texture's own filter and wrap settings, so one texture can be
        // sampled differently on two units. The four calls run when the options differ from the
        // last ones applied to this unit.
        if (applied.min != min || applied.mag != mag || applied.wrap != wrapMode) {
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, min);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, mag);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapMode);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapMode);
            applied = { min, mag, wrapMode };
        }
        if (bound.samplers[unit] != sampler) {
            glBindSampler(unit, sampler);
            bound.samplers[unit] = sampler;
        }
    }

    // Batches draw all their attributes from one buffer of theirs: a vertex array of that
    // buffer keeps the pointers, so a draw binds one array instead of pointing each attribute.
    GpuVertexBuffer* single = nullptr;
    Layout layout;
    for (int index = 0; index < 8; ++index) {
        GpuVertexBuffer* buffer = s.attributes[index].get();
        if (!buffer)
            continue;
        // Two buffers in play rule out a per-buffer array, so single is cleared and the context's
        // own array below takes over.
        if (single && buffer != single) {
            single = nullptr;
            layout.slots = 0;
            break;
        }
        single = buffer;
        layout.slots |= static_cast<uint8_t>(1u << index);
        layout.offsets[index] = s.attributeOffsets[index];
        layout.formats[index] = s.attributeFormats[index];
    }
    // The buffer must belong to this context's state, since the arrays made here are registered in
    // s.vertexArrays for dispose to delete.
    if (single && single->glBuffer() && single->mState.get() == mState.get()) {
        auto& arrays = single->mVertexArrays;
        auto found = std::find_if(arrays.begin(), arrays.end(), [&](const GpuVertexArray& a) { return layout.matches(a); });
        if (found == arrays.end()) {
            // The list is bounded, and the entry added first goes when it is full. Deleting a
            // bound vertex array makes GL fall back to array 0, hence the UNKNOWN that forces the
            // next bind.
            if (arrays.size() >= GpuVertexBuffer::MAX_VERTEX_ARRAYS) {
                if (bound.vertexArray == arrays.front().name)
                    bound.vertexArray = GpuDevice::Bound::UNKNOWN;
                glDeleteVertexArrays(1, &arrays.front().name);
                s.vertexArrays.erase(arrays.front().name);
                arrays.erase(arrays.begin());
            }
            GpuVertexArray array { .slots = layout.slots, .offsets = layout.offsets, .formats = layout.formats };
            glGenVertexArrays(1, &array.name);
            s.vertexArrays.insert(array.name);
            glBindVertexArray(array.name);
            bound.vertexArray = array.name;
            glBindBuffer(GL_ARRAY_BUFFER, single->glBuffer());
            for (int index = 0; index < 8; ++index) {
                if (!(layout.slots >> index & 1))
                    continue;
                pointAttribute(index, *single, layout.offsets[index], layout.formats[index]);
                glEnableVertexAttribArray(index);
            }
            found = arrays.insert(arrays.end(), array);
        } else if (bound.vertexArray != found->name) {
            glBindVertexArray(found->name);
            bound.vertexArray = found->name;
        }
        return &*found;
    }

    s.bindOwnVertexArray();
    // The attributes of a batch lie in one buffer: it is bound once for all of them.
    uint32_t arrayBuffer = 0;
    for (int index = 0; index < 8; ++index) {
        auto& applied = s.appliedAttributes[index];
        const GpuVertexBuffer* buffer = s.attributes[index].get();
        if (!buffer) {
            // An enabled slot without a buffer would feed old vertex data into the draw, so slots
            // cleared since the last one are switched off.
            if (applied.enabled)
                glDisableVertexAttribArray(index);
            applied.enabled = false;
            continue;
        }
        // A buffer's name is checked too: a disposed buffer's may since name another.
        const void* f = s.attributeFormats[index];
        if (applied.buffer != buffer || applied.glBuffer != buffer->glBuffer() || applied.offset != s.attributeOffsets[index]
            || applied.format != f) {
            if (arrayBuffer != buffer->glBuffer()) {
                glBindBuffer(GL_ARRAY_BUFFER, buffer->glBuffer());
                arrayBuffer = buffer->glBuffer();
            }
            pointAttribute(index, *buffer, s.attributeOffsets[index], f);
            applied.buffer = buffer;
            applied.glBuffer = buffer->glBuffer();
            applied.offset = s.attributeOffsets[index];
            applied.format = f;
        }
        if (!applied.enabled)
            glEnableVertexAttribArray(index);
        applied.enabled = true;
    }
    return nullptr;
}

void GpuContext::drawTriangles(const Ref<GpuIndexBuffer>& indexBuffer, int firstIndex, int numTriangles)
{
    requireLive();
    auto& s = *mState;
    if (!indexBuffer || !indexBuffer->glBuffer())
        throw ArgumentError("Parameter indexBuffer must be a live index buffer.", 2007);
    if (!s.renderTarget && !s.backFramebuffer)
        throw Error("The back buffer is not configured.", 3600);
    // With 12 indices and firstIndex 6, available is 6: a negative numTriangles draws 2 triangles,
    // while 3 would need 9 indices and throws.
    int available = indexBuffer->numIndices() - firstIndex;
    if (numTriangles < 0)
        numTriangles = available / 3;
    if (firstIndex < 0 || available < 0 || numTriangles * 3 > available)
        throw RangeError("Index range out of bounds.", 3675);
    // Runs before the index buffer is bound, because that binding goes into whichever vertex array
    // is current.
    GpuVertexArray* array = applyDrawState();
    // The index buffer binding is part of the vertex array.
    if (!array || array->indexSerial != indexBuffer->serial()) {
        // The context's own array has no recorded serial, so it gets the binding on each draw; a
        // per-buffer array keeps its index buffer until another serial comes.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer->glBuffer());
        if (array)
            array->indexSerial = indexBuffer->serial();
    }
    if (s.renderTarget || mDevice->rastersBackBuffer())
        glDrawElements(GL_TRIANGLES, numTriangles * 3, GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(firstIndex) * 2));
    // Counted even when the device does not raster the back buffer, so drawCallCount stays the
    // same either way.
    ++s.drawCalls;
    if (s.errorChecking) {
        // glGetError also reports an error left by an earlier call, so the draw named in the
        // message need not be its cause.
        GLenum error = glGetError();
        if (error != GL_NO_ERROR)
            throw Error("GL error " + std::to_string(error) + " in drawTriangles.", 3600);
    }
}

void GpuContext::present()
{
    requireLive();
    if (mState->renderTarget)
        throw Error("present() is not allowed while rendering to a texture.", 3691);
    // The count is reset after this call, so a stage can still read the finished frame's
    // drawCallCount here.
    if (mStage)
        mStage->contextPresented(*this);
    mState->drawCalls = 0;
}

void GpuContext::finish()
{
    requireLive();
    glFinish();
}

void GpuContext::flush()
{
    requireLive();
    glFlush();
}

void GpuContext::drawToBitmapData(display::BitmapData& destination)
{
    requireLive();
    auto& s = *mState;
    if (!s.backFramebuffer)
        throw Error("The back buffer is not configured.", 3600);
    int w = std::min(destination.width(), s.backWidth);
    int h = std::min(destination.height(), s.backHeight);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.backFramebuffer);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Puts back the read binding alone; draws use the draw binding, which was not changed.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.renderTarget ? s.renderTarget->glFramebuffer() : s.backFramebuffer);
    uint32_t* out = destination.pixels();
    bool opaque = !destination.transparent();
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + x * 4;
            uint32_t a = opaque ? 255 : p[3];
            // Holds each colour at or below alpha, as premultiplied pixels require: red 200 with
            // alpha 128 becomes 128. An opaque destination takes alpha 255 and the colours
            // unchanged.
            uint32_t r = std::min<uint32_t>(p[0], a), g = std::min<uint32_t>(p[1], a), b = std::min<uint32_t>(p[2], a);
            if (opaque)
                r = p[0], g = p[1], b = p[2];
            out[static_cast<size_t>(y) * destination.width() + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

void GpuContext::dispose(bool recreate)
{
    auto& s = *mState;
    if (!s.alive)
        return;
    // Deleting names acts on the current GL context, so this device's must be current first.
    mDevice->makeCurrent();
    s.program = nullptr;
    s.renderTarget = nullptr;
    for (auto& t : s.textureUnits)
        t = nullptr;
    for (auto& a : s.attributes)
        a = nullptr;
    // Works for the glDelete functions that take a count and a pointer; glDeleteProgram takes a
    // bare name, so programs have their own loop.
    auto free = [](std::unordered_set<uint32_t>& names, auto deleter) {
        for (uint32_t name : names)
            deleter(1, &name);
        names.clear();
    };
    free(s.buffers, glDeleteBuffers);
    free(s.textures, glDeleteTextures);
    free(s.framebuffers, glDeleteFramebuffers);
    free(s.renderbuffers, glDeleteRenderbuffers);
    for (uint32_t p : s.programs)
        glDeleteProgram(p);
    s.programs.clear();
    free(s.vertexArrays, glDeleteVertexArrays);
    glDeleteSamplers(8, s.samplers.data());
    glDeleteVertexArrays(1, &s.vertexArray);
    // GL may hand out the deleted names again, and a remembered name would then make a needed bind
    // look redundant.
    mDevice->bound.forget();
    if (s.backFramebuffer) {
        glDeleteFramebuffers(1, &s.backFramebuffer);
        glDeleteRenderbuffers(1, &s.backColor);
    }
    if (s.backDepthStencil)
        glDeleteRenderbuffers(1, &s.backDepthStencil);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s.backFramebuffer = s.backColor = s.backDepthStencil = 0;
    s.backWidth = s.backHeight = 0;
    // Cleared before the stage is told, so isDisposed() already answers true there and a nested
    // dispose() returns at once.
    s.alive = false;
    if (mStage)
        mStage->contextDisposed(recreate);
}

}
