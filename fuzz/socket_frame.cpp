// One socket frame body after the length prefix: module id, action id and the compressed
// AMF3 payload, routed into the module processors and their records. The harness writes the
// checksum itself so that inputs reach the payload instead of stopping at the check.
#include <cstdint>

#include "lumo/common/Debug.h"
#include "lumo/net/client/VQClient.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/utils/ByteArray.h"

using lumo::net::client::BaseClient;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static auto client = [] {
        runtime::setTraceSink([](std::string_view) {});
        return runtime::make<lumo::net::client::VQClient>("127.0.0.1", 1);
    }();
    runtime::utils::ByteArray frame;
    frame.writeShort(0);
    frame.writeBytes(data, size);
    int32_t sid = static_cast<int32_t>(size & 0xFFFF);
    int32_t checksum = BaseClient::getCheckSum(sid, frame, 2, -1);
    frame.data()[0] = static_cast<uint8_t>(checksum >> 8);
    frame.data()[1] = static_cast<uint8_t>(checksum);
    frame.setPosition(0);
    try {
        client->onPacket(frame);
    } catch (const runtime::Error&) {
    }
    return 0;
}
