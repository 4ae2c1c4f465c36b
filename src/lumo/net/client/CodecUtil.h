#pragma once

#include <array>
#include <cstdint>
#include <span>
#include "runtime/Forward.h"

namespace lumo::net::client {

// The byte-substitution coding of socket frames: every byte is replaced by the table entry at
// its value. The tables belong to the server the client talks to, so they are settings;
// both start as the identity.
class CodecUtil {
public:
    using Box = std::array<uint8_t, 256>;

    static const Box& ENCODE_BOX() { return sEncodeBox; }
    static const Box& DECODE_BOX() { return sDecodeBox; }
    static void setBoxes(const Box& encode, const Box& decode);
    static Box identityBox();

    // Codes the whole buffer in place, from its first byte, whatever its position.
    static void process(runtime::utils::ByteArray* buffer, const Box& box);
    static void process(std::span<uint8_t> bytes, const Box& box);
    static void encodeBuffer(runtime::utils::ByteArray* buffer) { process(buffer, sEncodeBox); }
    static void decodeBuffer(runtime::utils::ByteArray* buffer) { process(buffer, sDecodeBox); }

private:
    static Box sEncodeBox;
    static Box sDecodeBox;
};

}
