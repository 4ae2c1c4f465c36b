#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace runtime::gpu {

struct GpuContextState;

// A linked GL program and what it was last given, shared by every GpuProgram of a context
// whose translated sources are the same: sampler flags become sampler state at draw time,
// so programs that differ only in them (the engine registers dozens) link once, and the
// driver compiles and keeps one program where it would keep dozens.
struct LinkedProgram {
    std::shared_ptr<GpuContextState> state;
    uint32_t name = 0;
    int vcLocation = -1;
    int fcLocation = -1;
    // The context's constants version each register file was last uploaded at.
    uint64_t constantsVersionSeen[2] {};

    ~LinkedProgram();
};

// A vertex and fragment program pair. upload() takes the shader byte code of both and
// translates it once to GLSL ES 3.00.
class GpuProgram : public Object {
public:
    explicit GpuProgram(std::shared_ptr<GpuContextState> state);
    ~GpuProgram() override;

    std::string className() const override { return "runtime.gpu::GpuProgram"; }

    void upload(const Ref<utils::ByteArray>& vertexProgram, const Ref<utils::ByteArray>& fragmentProgram);
    void upload(const std::vector<uint8_t>& vertexProgram, const std::vector<uint8_t>& fragmentProgram);
    void dispose();

    // Internal: the linked GL program and its translated sources (for diagnostics).
    uint32_t glProgram() const { return mLinked ? mLinked->name : 0; }
    // Internal: the shared program; null until uploaded.
    LinkedProgram* linked() const { return mLinked.get(); }
    const std::string& vertexSource() const { return mVertexSource; }
    const std::string& fragmentSource() const { return mFragmentSource; }
    // Sampler states packed as the byte code's sampler word, per sampler 0..7 (0 = unused).
    const std::vector<uint32_t>& samplerWords() const { return mSamplerWords; }
    int vertexConstantsLocation() const { return mLinked ? mLinked->vcLocation : -1; }
    int fragmentConstantsLocation() const { return mLinked ? mLinked->fcLocation : -1; }

private:
    void release();
    std::shared_ptr<LinkedProgram> link(const std::string& vertexSource, const std::string& fragmentSource);
    std::shared_ptr<GpuContextState> mState;
    std::shared_ptr<LinkedProgram> mLinked;
    std::string mVertexSource;
    std::string mFragmentSource;
    std::vector<uint32_t> mSamplerWords;
};

}
