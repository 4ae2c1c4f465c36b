#pragma once

#include <cstdint>

#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::net::client {

// Little-endian body buffers and the zlib-compressed AMF3 payload of socket messages.
struct PacketCreator {
    static runtime::Ref<runtime::utils::ByteArray> createBuffer();
    static runtime::Ref<runtime::utils::ByteArray> getEmptyPacket() { return createBuffer(); }
    // Appends the compressed AMF3 form of `object`; nothing for null or undefined.
    static void writePayloadToPacket(const runtime::Value& object, runtime::utils::ByteArray& buffer);
    // The one AMF3 value in the next `length` bytes, compressed or not; null when length < 1.
    // Decompression and decoding stay within the byte array's size limits.
    static runtime::Value readPayloadFromPacket(runtime::utils::ByteArray& buffer, int32_t length);
};

}
