#include "lumo/net/client/PacketCreator.h"

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

using runtime::utils::ByteArray;

namespace {

// Deflate method, a window of at most 32 KiB, and the header's own check value.
bool hasZlibHeader(const ByteArray& bytes)
{
    if (bytes.length() < 2)
        return false;
    uint8_t cmf = bytes.bytes()[0], flg = bytes.bytes()[1];
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flg) % 31 == 0;
}

}

runtime::Ref<ByteArray> PacketCreator::createBuffer()
{
    auto buffer = runtime::make<ByteArray>();
    buffer->setEndian(runtime::utils::Endian::LITTLE);
    return buffer;
}

void PacketCreator::writePayloadToPacket(const runtime::Value& object, ByteArray& buffer)
{
    if (object.isNullish())
        return;
    ByteArray payload;
    payload.writeObject(object);
    payload.compress();
    buffer.writeBytes(payload.span());
}

runtime::Value PacketCreator::readPayloadFromPacket(ByteArray& buffer, int32_t length)
{
    if (length < 1)
        return runtime::Value::null();
    ByteArray payload;
    buffer.readBytes(payload, 0, static_cast<uint32_t>(length));
    // Small payloads travel uncompressed. A payload without a zlib header would fail to
    // inflate anyway; telling it apart first keeps errors off the path of every small frame.
    if (hasZlibHeader(payload)) {
        try {
            payload.uncompress();
        } catch (const runtime::IOError&) {
        }
    }
    payload.setPosition(0);
    return payload.readObject();
}

}
