#include "lumo/net/client/PacketCreator.h"

#include "runtime/Errors.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

using runtime::utils::ByteArray;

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
    try {
        payload.uncompress();
    } catch (const runtime::IOError&) {
        // Small payloads travel uncompressed.
    }
    payload.setPosition(0);
    return payload.readObject();
}

}
