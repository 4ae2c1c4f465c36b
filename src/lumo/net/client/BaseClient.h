#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lumo/game/Eventer.h"
#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/IBaseClientListener.h"
#include "runtime/Object.h"
#include "lumo/Forward.h"
#include "runtime/Forward.h"

namespace lumo::net::client {

// The network client: chooses the transport, keeps the module table, routes every reply
// message to its module's processor, and reports connection changes to one listener.
// HTTP replies arrive over the global dispatcher; the socket transport frames, checksums and
// codes its own messages.
class BaseClient : public runtime::Object {
public:
    // Reply frames longer than this close the connection (the length field is outside input).
    static constexpr int32_t DEFAULT_MAX_FRAME_LENGTH = 8 * 1024 * 1024;

    BaseClient(std::string host, int32_t port);
    ~BaseClient() override;

    std::string className() const override { return "lumo.net.client::BaseClient"; }

    void connect();
    void disconnect(bool isLogout = false);
    void registerProcessors(const std::vector<runtime::Ref<AbstractProcessor>>& processors);
    // The HTTP reply entry: the event's data is the decoded list of {mod, act, data}.
    void onSetData(lumo::game::PHPEvent& event);
    // Frames and writes one request (the socket sender handed to every processor).
    void sendPacket(int32_t opCode, runtime::utils::ByteArray& body);

    const std::string& host() const { return host_; }
    int32_t port() const { return port_; }
    bool connected() const { return isConnected_; }
    runtime::Ref<IBaseClientListener> baseListener() const { return listener_.lock(); }
    void setBaseListener(const runtime::Ref<IBaseClientListener>& listener) { listener_ = listener; }
    const std::string& macAddress() const { return macAddress_; }
    // nullopt stands for the script's null and is refused.
    void setMacAddress(std::optional<std::string> mac);

    runtime::Ref<AbstractProcessor> processorFor(int32_t moduleId) const;

    // Socket frame handling.
    int32_t nextSeqId();
    static int32_t getCheckSum(int32_t sid, const runtime::utils::ByteArray& buffer, int32_t offset = 0, int32_t length = -1);
    void onPacket(runtime::utils::ByteArray& frame);

    static int32_t maxFrameLength() { return sMaxFrameLength; }
    static void setMaxFrameLength(int32_t bytes) { sMaxFrameLength = bytes; }
    // Frames handled per loop turn; the rest wait for the next turn, so a flood of small
    // frames cannot stop drawing and input.
    static constexpr int FRAMES_PER_TURN = 256;

    std::string toString() const;

protected:
    void socketConnectionEstablished(runtime::events::Event& event);
    void socketConnectionEstablished1();
    void socketConnectionClosed(runtime::events::Event& event);
    void socketIOError(runtime::events::Event& event);
    void socketSecurityError(runtime::events::Event& event);
    void socketData(runtime::events::Event& event);
    void scheduleFrames();
    void readFrames();
    void initSocket();
    void configurateSocketEventHandlers();
    void removeSocketEventHandlers();
    void initParser();

private:
    // The dispatcher the client listens on, held: a client let go by a static destructor at
    // exit, or after the test reset replaced the dispatcher, leaves the one it joined.
    runtime::Ref<lumo::game::Eventer> eventer_;
    std::weak_ptr<IBaseClientListener> listener_;
    runtime::Ref<runtime::net::Socket> socket_;
    std::string host_;
    int32_t port_ = 0;
    bool isConnected_ = false;
    runtime::Ref<runtime::utils::ByteArray> packetBuffer_;
    int32_t packetLength_ = -1;
    bool framesPending_ = false;
    std::map<int32_t, runtime::Ref<AbstractProcessor>> packetHandlers_;
    int32_t seqId_ = 1;
    std::string macAddress_;

    static inline int32_t sMaxFrameLength = DEFAULT_MAX_FRAME_LENGTH;
};

}
