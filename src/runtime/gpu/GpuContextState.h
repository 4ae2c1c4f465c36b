#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace runtime::gpu {

class GpuDevice;
class GpuProgram;
class GpuVertexBuffer;
struct LinkedProgram;
namespace textures {
class TextureBase;
}

// What a context shares with the objects it created: whether it is still alive, the
// device, program constants and the GL names to free when the context goes.
struct GpuContextState {
    static constexpr int VERTEX_CONSTANTS = 128;
    static constexpr int FRAGMENT_CONSTANTS = 28;

    bool alive = true;
    std::shared_ptr<GpuDevice> device;
    std::array<float, VERTEX_CONSTANTS * 4> vertexConstants {};
    std::array<float, FRAGMENT_CONSTANTS * 4> fragmentConstants {};
    uint64_t constantsVersion[2] { 1, 1 };
    // Registers below these counts were ever written; the rest are zero, as a program's are
    // when linked, so a draw uploads only these.
    int constantsUsed[2] { 1, 1 };

    std::unordered_set<uint32_t> buffers;
    std::unordered_set<uint32_t> textures;
    std::unordered_set<uint32_t> framebuffers;
    std::unordered_set<uint32_t> renderbuffers;
    std::unordered_set<uint32_t> programs;
    // Linked programs by their translated sources (vertex, a zero byte, fragment).
    std::unordered_map<std::string, std::weak_ptr<LinkedProgram>> linkedPrograms;
    std::unordered_set<uint32_t> vertexArrays;

    // Render state of the context.
    std::string profile;
    bool errorChecking = false;
    uint32_t vertexArray = 0;
    std::array<uint32_t, 8> samplers {};
    uint32_t backFramebuffer = 0;
    uint32_t backColor = 0;
    uint32_t backDepthStencil = 0;
    int backWidth = 0;
    int backHeight = 0;
    std::shared_ptr<GpuProgram> program;
    std::array<std::shared_ptr<textures::TextureBase>, 8> textureUnits;
    std::array<std::shared_ptr<GpuVertexBuffer>, 8> attributes;
    // What the vertex array holds for each attribute and what the sampler objects were set to,
    // as the last draw left them: a draw changes only what differs. (Both are this context's
    // own objects; no other code sets them.)
    struct AppliedAttribute {
        const GpuVertexBuffer* buffer = nullptr;
        uint32_t glBuffer = 0;
        int offset = -1;
        const void* format = nullptr;
        bool enabled = false;
    };
    std::array<AppliedAttribute, 8> appliedAttributes {};
    std::array<int, 8> attributeOffsets {};
    std::array<const void*, 8> attributeFormats {};
    struct AppliedSampler {
        uint32_t min = 0, mag = 0, wrap = 0;
    };
    std::array<AppliedSampler, 8> appliedSamplers {};
    std::shared_ptr<textures::TextureBase> renderTarget;
    bool scissorOn = false;
    int scissor[4] {};
    bool colorMask[4] { true, true, true, true };
    int drawCalls = 0;

    // Makes the device current; false once the context is gone.
    bool use() const;
    // Binds the context's own vertex array (whose index buffer binding no draw relies on), so
    // that binding an index buffer outside a draw changes no buffer's vertex array.
    void bindOwnVertexArray();
};

}
