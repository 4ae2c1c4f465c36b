#include "engine/textures/CtfData.h"

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace engine::textures {

namespace {

// Format codes come in pairs; each pair names one GPU format.
constexpr const char* kFormats[] = { "bgra", "bgra", "compressed", "compressed", "compressedAlpha", "compressedAlpha" };

// A size byte beyond the end of the data reads as absent, which gives 0. Exponents beyond
// 30 have no 32-bit size and give 0 as well.
int32_t sizeFromExponent(const runtime::utils::ByteArray& data, uint32_t index)
{
    if (index >= data.length())
        return 0;
    uint8_t exponent = data.at(index);
    return exponent <= 30 ? (int32_t(1) << exponent) : 0;
}

// A 16-bit big-endian side; absent bytes read as 0, as above.
int32_t sizeFromBytes(const runtime::utils::ByteArray& data, uint32_t index)
{
    return index + 1 < data.length() ? (int32_t(data.at(index)) << 8) | data.at(index + 1) : 0;
}

constexpr uint8_t kSizedVersion = 2;

}

CtfData::CtfData(runtime::Ref<runtime::utils::ByteArray> data)
{
    if (!data)
        throw runtime::ArgumentError("Invalid CTF data");
    const auto& bytes = *data;
    if (bytes.length() < 3 || bytes.at(0) != 'C' || bytes.at(1) != 'T' || bytes.at(2) != 'F')
        throw runtime::ArgumentError("Invalid CTF data");
    if (bytes.length() < 7 || bytes.at(6) >= std::size(kFormats))
        throw runtime::Error("Invalid CTF format");
    mFormat = kFormats[bytes.at(6)];
    if (bytes.length() > 3 && bytes.at(3) == kSizedVersion) {
        mWidth = sizeFromBytes(bytes, 7);
        mHeight = sizeFromBytes(bytes, 9);
        mNumTextures = bytes.length() > 11 ? bytes.at(11) : 0;
    } else {
        mWidth = sizeFromExponent(bytes, 7);
        mHeight = sizeFromExponent(bytes, 8);
        mNumTextures = bytes.length() > 9 ? bytes.at(9) : 0;
    }
    mData = std::move(data);
}

void CtfData::releaseBytes(Reload reload)
{
    mData = nullptr;
    mReload = std::move(reload);
}

runtime::Ref<runtime::utils::ByteArray> CtfData::bytes() const
{
    if (mData)
        return mData;
    return mReload ? mReload() : nullptr;
}

}
