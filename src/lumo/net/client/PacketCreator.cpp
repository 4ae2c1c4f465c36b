#include "lumo/net/client/PacketCreator.h"

#include <string>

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

// The one AMF3 marker that is also a zlib header's first byte (a 256-byte window): only a
// plain date can look compressed.
constexpr uint8_t kAmf3Date = 0x08;

std::string capText(size_t bytes)
{
    constexpr size_t MiB = size_t(1) << 20;
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// The byte array reports its cap and a broken stream under one error code; its words tell them apart.
bool overCap(const runtime::IOError& e) { return e.message().find("over the limit") != std::string::npos; }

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
    // A compressed payload that does not inflate is reported as such: decoded as it came, its
    // first byte would only be named an unknown marker.
    if (hasZlibHeader(payload)) {
        try {
            payload.uncompress();
        } catch (const runtime::IOError& e) {
            if (overCap(e))
                throw runtime::IOError("AMF3 frame: the payload inflates past the " + capText(ByteArray::maxInflatedSize())
                        + " cap on an inflated frame",
                    e.errorID());
            if (payload.bytes()[0] != kAmf3Date)
                throw runtime::IOError("AMF3 frame: the payload does not inflate (" + e.message() + ")", e.errorID());
        }
    }
    payload.setPosition(0);
    return payload.readObject();
}

}
