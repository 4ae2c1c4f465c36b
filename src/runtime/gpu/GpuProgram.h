#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Object.h"

namespace runtime::utils {
class ByteArray;
}

namespace runtime::gpu {

struct GpuContextState;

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
    uint32_t glProgram() const { return mProgram; }
    const std::string& vertexSource() const { return mVertexSource; }
    const std::string& fragmentSource() const { return mFragmentSource; }
    // Sampler states packed as the byte code's sampler word, per sampler 0..7 (0 = unused).
    const std::vector<uint32_t>& samplerWords() const { return mSamplerWords; }
    int vertexConstantsLocation() const { return mVcLocation; }
    int fragmentConstantsLocation() const { return mFcLocation; }
    uint64_t constantsVersionSeen[2] {};

private:
    void release();
    std::shared_ptr<GpuContextState> mState;
    uint32_t mProgram = 0;
    std::string mVertexSource;
    std::string mFragmentSource;
    std::vector<uint32_t> mSamplerWords;
    int mVcLocation = -1;
    int mFcLocation = -1;
};

}
