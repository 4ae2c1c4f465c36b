/*
 * Holds the two substitution tables shared by the whole program and applies one to a buffer in
 * place, with no second copy made.
 */
#include "lumo/net/client/CodecUtil.h"

#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

CodecUtil::Box CodecUtil::identityBox()
{
    Box box {};
    for (int i = 0; i < 256; ++i)
        box[i] = static_cast<uint8_t>(i);
    return box;
}

// Until setBoxes replaces them, coding leaves every byte as it was.
CodecUtil::Box CodecUtil::sEncodeBox = CodecUtil::identityBox();
CodecUtil::Box CodecUtil::sDecodeBox = CodecUtil::identityBox();

void CodecUtil::setBoxes(const Box& encode, const Box& decode)
{
    sEncodeBox = encode;
    sDecodeBox = decode;
}

void CodecUtil::process(std::span<uint8_t> bytes, const Box& box)
{
    for (uint8_t& b : bytes)
        b = box[b];
}

void CodecUtil::process(runtime::utils::ByteArray* buffer, const Box& box)
{
    // A null or empty buffer is left alone.
    if (!buffer || buffer->length() == 0)
        return;
    process(std::span<uint8_t>(buffer->data(), buffer->length()), box);
}

}
