#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace engine::textures {

// The header of compressed texture data: format, size and level count, read from the
// first ten bytes (twelve in the version that gives sides of any size). The bytes are kept
// (not copied) for the upload and for rebuilding the texture after a lost context, unless
// the owner of the file they came from lets them go and says how to read them again.
class CtfData : public runtime::Object {
public:
    // ArgumentError "Invalid CTF data" for a wrong signature; Error "Invalid CTF format" for
    // an unknown format code.
    explicit CtfData(runtime::Ref<runtime::utils::ByteArray> data);

    std::string className() const override { return "engine.textures::CtfData"; }

    const std::string& format() const { return mFormat; }
    int32_t width() const { return mWidth; }
    int32_t height() const { return mHeight; }
    int32_t numTextures() const { return mNumTextures; }
    // Null once the bytes were let go.
    const runtime::Ref<runtime::utils::ByteArray>& data() const { return mData; }

    using Reload = std::function<runtime::Ref<runtime::utils::ByteArray>()>;
    // Drops the bytes; `reload` reads them again when they are needed (null when it cannot).
    void releaseBytes(Reload reload);
    // The bytes, kept or read again; null when neither is possible.
    runtime::Ref<runtime::utils::ByteArray> bytes() const;

private:
    std::string mFormat;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mNumTextures = 0;
    runtime::Ref<runtime::utils::ByteArray> mData;
    Reload mReload;
};

}
