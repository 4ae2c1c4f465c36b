/*
 * Connects the game to its server and hands every reply message to the processor registered for
 * its module. Over HTTP there is no connection to open: replies arrive as DATA_BACK events, each
 * an array of messages. Over the socket, connect sets up the handlers and parser, sendPacket
 * writes frames, and incoming bytes are cut into frames by readFrames and checked by onPacket.
 * Both ways end in processAction. packetLength_ carries a half-received frame from one batch to
 * the next, and socket_ may vanish during any handler, so it is tested again before each frame.
 */
#include "lumo/net/client/BaseClient.h"

#include <algorithm>

#include <cmath>
#include <exception>
#include <sstream>

#include "com/larkspur/croe/loading/URLLoaderManage.h"
#include "lumo/common/Debug.h"
#include "lumo/game/Eventer.h"
#include "lumo/game/PHPEvent.h"
#include "lumo/net/client/CheckSumUtil.h"
#include "lumo/net/client/CodecUtil.h"
#include "lumo/net/client/PacketCreator.h"
#include "lumo/net/client/SecretMask.h"
#include "platforms/PlatformConstants.h"
#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/JSON.h"
#include "runtime/MainLoop.h"
#include "runtime/net/Socket.h"
#include "runtime/utils/ByteArray.h"

namespace lumo::net::client {

using lumo::common::Debug;
using runtime::Value;
using runtime::events::Event;
using runtime::utils::ByteArray;

namespace {

// A module id of a reply message: an integral number, or a text holding one.
std::optional<int32_t> moduleIdOf(const Value& mod)
{
    // An absent id is refused before conversion, so it cannot pass as some number.
    if (mod.isNullish())
        return std::nullopt;
    double n = mod.toNumber();
    // The range is tested before the cast because converting an out-of-range double to an int is
    // undefined. 7 passes; 7.5, NaN and 3000000000 do not.
    if (!std::isfinite(n) || n != std::trunc(n) || n < INT32_MIN || n > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(n);
}

// Must agree with the test in AbstractProcessor::sendRequest, or requests would leave by one
// transport while the client runs the other.
bool socketTransport() { return platforms::PlatformConstants::platformFlag == platforms::PlatformConstants::PLATFORM_RQ; }

}

BaseClient::BaseClient(std::string host, int32_t port)
    : eventer_(lumo::game::Eventer::getInstance()), host_(std::move(host)), port_(port)
{
    // Registered whatever the transport, and removed in the destructor with the same object and
    // method.
    eventer_->addEventListener(lumo::game::PHPEvent::DATA_BACK, runtime::listener(this, &BaseClient::onSetData));
}

BaseClient::~BaseClient()
{
    // An open or opening socket keeps itself alive for the loop; nobody could close it later.
    if (socket_) {
        // Handlers go first, so closing cannot call back into an object being destroyed.
        removeSocketEventHandlers();
        socket_->close();
    }
    eventer_->removeEventListener(lumo::game::PHPEvent::DATA_BACK, runtime::listener(this, &BaseClient::onSetData));
}

// Only a missing address throws; an empty text is accepted.
void BaseClient::setMacAddress(std::optional<std::string> mac)
{
    if (!mac)
        throw runtime::Error("mac == null");
    macAddress_ = std::move(*mac);
}

std::string BaseClient::toString() const { return "[object BaseClient " + host_ + ":" + std::to_string(port_) + "]"; }

runtime::Ref<AbstractProcessor> BaseClient::processorFor(int32_t moduleId) const
{
    auto found = packetHandlers_.find(moduleId);
    return found == packetHandlers_.end() ? nullptr : found->second;
}

void BaseClient::registerProcessors(const std::vector<runtime::Ref<AbstractProcessor>>& processors)
{
    // All processors share this sender, which checks the connection on each call, so they can be
    // registered before connect.
    AbstractProcessor::SendSocket sender = runtime::bind(this, &BaseClient::sendPacket);
    for (const auto& processor : processors) {
        if (!processor)
            continue;
        processor->init(sender, listener_);
        // A later processor with the same module id takes the place of the earlier one.
        packetHandlers_[processor->moduleId()] = processor;
    }
}

void BaseClient::connect()
{
    if (!socketTransport()) {
        // HTTP counts as connected at once: the listener hears onConnection during this call, and
        // again on each further call.
        socketConnectionEstablished1();
        seqId_ = 1;
        return;
    }
    if (isConnected_)
        return;
    // A socket still opening would otherwise connect later with nobody listening, and stay.
    if (socket_) {
        removeSocketEventHandlers();
        socket_->close();
    }
    initSocket();
    // Handlers and a fresh parser are in place before the connection is opened, so no event is
    // missed and no half frame of an earlier socket is continued.
    configurateSocketEventHandlers();
    initParser();
    socket_->connect(host_, port_);
    // Numbering starts again at 1 for each connection.
    seqId_ = 1;
}

void BaseClient::disconnect(bool isLogout)
{
    // Without a socket, a logout clears the load queue and returns without telling the listener.
    // Any other call falls through to the notice below.
    if (!socket_) {
        isConnected_ = false;
        if (isLogout) {
            com::larkspur::croe::loading::URLLoaderManage::instance().destroy();
            return;
        }
    } else {
        // A socket closed by the other side is dropped here too, so a later connect never
        // leaves the old one attached.
        auto socket = socket_;
        removeSocketEventHandlers();
        // The member is emptied before the close, so code reached from it already finds no socket;
        // the local reference keeps the object alive meanwhile.
        socket_.reset();
        // Also while still opening: a closed socket lets go of itself.
        socket->close();
        isConnected_ = false;
    }
    // True marks a connection dropped from this side, I/O and security errors included;
    // socketConnectionClosed passes false when the socket reports its own closing.
    if (auto listener = listener_.lock())
        listener->onConnectionLost(true);
}

void BaseClient::onSetData(lumo::game::PHPEvent& event)
{
    const Value& data = event.data;
    // Anything but an array of messages is ignored without a trace.
    if (!data.isArray())
        return;
    // Copy: a handler may send requests whose replies replace the event's data.
    const runtime::ValueArray messages = data.asArray();
    std::exception_ptr held;
    for (const Value& message : messages) {
        if (!message.isObject()) {
            Debug::qeTrace("skipped reply message that is not an object");
            continue;
        }
        auto moduleId = moduleIdOf(message["mod"]);
        if (!moduleId)
            continue;
        auto processor = processorFor(*moduleId);
        if (!processor)
            continue;
        // One failing message must not cost the rest of the reply; the failure is still
        // reported once every message has had its turn.
        try {
            // A message {mod: 5, act: 2, data: x} runs the handler for action 2 of module 5 with
            // x.
            processor->processAction(message["act"].toInt32(), message["data"]);
        } catch (const std::exception& e) {
            Debug::qeTrace(std::string("reply handler failed: ") + e.what());
            // If several messages fail, the last failure is the one rethrown.
            held = std::current_exception();
        }
    }
    if (held)
        std::rethrow_exception(held);
}

// ---- socket transport ------------------------------------------------------------------

void BaseClient::initSocket()
{
    socket_ = runtime::make<runtime::net::Socket>();
    // Receiving pauses while unread bytes pass the socket's limit; a whole frame must fit.
    uint32_t frame = static_cast<uint32_t>(sMaxFrameLength) + 4;
    // The extra 4 bytes are the length field, which is not counted in the frame length. A larger
    // limit already set on the socket is kept.
    socket_->setMaxUnread(std::max(socket_->maxUnread(), frame));
}

void BaseClient::configurateSocketEventHandlers()
{
    socket_->addEventListener(Event::CONNECT, runtime::listener(this, &BaseClient::socketConnectionEstablished));
    socket_->addEventListener(Event::CLOSE, runtime::listener(this, &BaseClient::socketConnectionClosed));
    socket_->addEventListener(runtime::events::IOErrorEvent::IO_ERROR, runtime::listener(this, &BaseClient::socketIOError));
    socket_->addEventListener(runtime::events::SecurityErrorEvent::SECURITY_ERROR,
        runtime::listener(this, &BaseClient::socketSecurityError));
    socket_->addEventListener(runtime::events::ProgressEvent::SOCKET_DATA, runtime::listener(this, &BaseClient::socketData));
}

void BaseClient::removeSocketEventHandlers()
{
    if (!socket_)
        return;
    // The list mirrors configurateSocketEventHandlers; an event added there has to be removed here
    // too.
    socket_->removeEventListener(Event::CONNECT, runtime::listener(this, &BaseClient::socketConnectionEstablished));
    socket_->removeEventListener(Event::CLOSE, runtime::listener(this, &BaseClient::socketConnectionClosed));
    socket_->removeEventListener(runtime::events::IOErrorEvent::IO_ERROR, runtime::listener(this, &BaseClient::socketIOError));
    socket_->removeEventListener(runtime::events::SecurityErrorEvent::SECURITY_ERROR,
        runtime::listener(this, &BaseClient::socketSecurityError));
    socket_->removeEventListener(runtime::events::ProgressEvent::SOCKET_DATA, runtime::listener(this, &BaseClient::socketData));
}

void BaseClient::initParser()
{
    packetBuffer_ = PacketCreator::createBuffer();
    // -1 means that the next frame's length has not been read yet.
    packetLength_ = -1;
}

void BaseClient::socketConnectionEstablished(Event&) { socketConnectionEstablished1(); }

void BaseClient::socketConnectionEstablished1()
{
    isConnected_ = true;
    if (auto listener = listener_.lock())
        listener->onConnection();
}

void BaseClient::socketConnectionClosed(Event&)
{
    // The socket stays in place, so complete frames already received can still be read; connect or
    // disconnect drops it later.
    isConnected_ = false;
    if (auto listener = listener_.lock())
        listener->onConnectionLost(false);
}

void BaseClient::socketIOError(Event&) { disconnect(false); }

void BaseClient::socketSecurityError(Event&) { disconnect(false); }

int32_t BaseClient::nextSeqId()
{
    // Only the low 16 bits are sent: after 65535 comes 0. The counter is advanced as unsigned
    // because signed overflow would be undefined.
    int32_t sid = seqId_ & 0xFFFF;
    seqId_ = static_cast<int32_t>(static_cast<uint32_t>(seqId_) + 1);
    return sid;
}

int32_t BaseClient::getCheckSum(int32_t sid, const ByteArray& buffer, int32_t offset, int32_t length)
{
    // A negative length stands for the buffer's full length, whatever the offset.
    if (length < 0)
        length = static_cast<int32_t>(buffer.length());
    CheckSumUtil crc;
    crc.update(buffer, offset, length);
    // Mixing in the number makes the same body give a different checksum under another sid.
    return crc.getValue() ^ sid;
}

// Writes one frame: length, sequence number, module id, encoded body, checksum. The byte order
// switches between fields and has to stay as it is: the module id is little-endian, the other
// header fields and the checksum big-endian.
void BaseClient::sendPacket(int32_t opCode, ByteArray& body)
{
    if (!isConnected_ || !socket_) {
        Debug::qeTrace("client has been closed, this = " + toString());
        return;
    }
    try {
        runtime::net::Socket& socket = *socket_;
        socket.setEndian(runtime::utils::Endian::BIG);
        // The 6 covers sequence number, module id and checksum, 2 bytes each. A body of 10 bytes
        // announces 16 and takes 20 on the wire, so encoding must not change the body's length.
        socket.writeInt(static_cast<int32_t>(body.length()) + 6);
        int32_t sid = nextSeqId();
        socket.writeShort(sid);
        socket.setEndian(runtime::utils::Endian::LITTLE);
        socket.writeShort(opCode);
        // Taken before encoding, which changes the caller's body in place; the receiving side of
        // this client likewise checks the decoded bytes.
        int32_t checksum = getCheckSum(sid, body, 0, -1);
        CodecUtil::encodeBuffer(&body);
        socket.writeBytes(body);
        socket.setEndian(runtime::utils::Endian::BIG);
        socket.writeShort(checksum);
        socket.flush();
    } catch (const std::exception& e) {
        // Part of the frame may already be written, which would leave the stream out of step, so
        // the connection is given up.
        Debug::qeTrace(std::string("socket write error: ") + e.what());
        disconnect(false);
    }
}

void BaseClient::socketData(Event&)
{
    scheduleFrames();
}

// Frames are read from a posted task, a fixed number per loop turn, so the turn's frame and
// input run between batches whatever the peer sends.
void BaseClient::scheduleFrames()
{
    // At most one task is queued, however many data events arrive before it runs.
    if (framesPending_)
        return;
    framesPending_ = true;
    // A weak reference, since the client may be gone by the time the task runs. The flag is
    // cleared before reading so that readFrames can queue the next batch.
    runtime::MainLoop::instance().post([weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<BaseClient>(weak.lock())) {
            self->framesPending_ = false;
            self->readFrames();
        }
    });
}

// Takes complete frames off the socket until bytes run out, the socket goes away or the batch is
// full.
void BaseClient::readFrames()
{
    std::exception_ptr held;
    for (int handled = 0; socket_; ++handled) {
        if (handled == FRAMES_PER_TURN) {
            scheduleFrames();
            break;
        }
        // Keep the socket alive even when a handler disconnects during the frame.
        runtime::Ref<runtime::net::Socket> socket = socket_;
        // The length is read once and kept. If it says 16 and only 10 bytes have come, the loop
        // ends with packetLength_ at 16, and the next data event resumes at the body.
        if (packetLength_ < 0 && socket->bytesAvailable() >= 4) {
            socket->setEndian(runtime::utils::Endian::BIG);
            packetLength_ = socket->readInt();
            // The checksum and the two ids take 6 bytes; anything outside [6, cap] is not a
            // frame of this protocol, and the stream cannot be resynchronised.
            if (packetLength_ < 6 || packetLength_ > sMaxFrameLength) {
                Debug::qeTrace("bad frame length " + std::to_string(packetLength_) + ", closing");
                packetLength_ = -1;
                disconnect(false);
                break;
            }
        }
        if (packetLength_ < 0 || socket->bytesAvailable() < static_cast<uint32_t>(packetLength_))
            break;
        packetBuffer_->clear();
        packetBuffer_->setEndian(runtime::utils::Endian::LITTLE);
        socket->readBytes(*packetBuffer_, 0, static_cast<uint32_t>(packetLength_));
        packetBuffer_->setPosition(0);
        // Reset before the frame is handled, so neither an exception nor a reconnect inside a
        // handler leaves an old length behind.
        packetLength_ = -1;
        try {
            onPacket(*packetBuffer_);
        } catch (const std::exception& e) {
            Debug::qeTrace(std::string("frame failed: ") + e.what());
            // A failed frame was already taken off the socket whole, so the following ones can
            // still be read; the last error is rethrown at the end.
            held = std::current_exception();
        }
    }
    if (held)
        std::rethrow_exception(held);
}

// Received frames are laid out differently from sent ones: the checksum comes first, then the
// encoded module id, action id and payload.
void BaseClient::onPacket(ByteArray& frame)
{
    frame.setEndian(runtime::utils::Endian::BIG);
    int32_t received = static_cast<int32_t>(frame.readUnsignedShort());
    // No sequence number is read here; the count of bytes left after the checksum serves instead.
    // A frame of 16 bytes gives 14.
    int32_t sid = static_cast<int32_t>(frame.bytesAvailable() & 0xFFFF);
    frame.setEndian(runtime::utils::Endian::LITTLE);
    // Decoding has to precede both the checksum and the ids, and leaves the checksum already read
    // out of the comparison through the position passed below.
    CodecUtil::decodeBuffer(&frame);
    int32_t expected = getCheckSum(sid, frame, static_cast<int32_t>(frame.position()), -1);
    if (received != expected) {
        Debug::qeTrace("checksum = " + std::to_string(received) + ", position = " + std::to_string(frame.position())
            + ", sid = " + std::to_string(sid) + ", len = " + std::to_string(frame.length())
            + ", expected = " + std::to_string(expected));
        // A mismatch drops this frame alone; the connection stays open, since the length has
        // already kept the stream in step.
        return;
    }
    int32_t moduleId = static_cast<int32_t>(frame.readUnsignedShort());
    int32_t act = static_cast<int32_t>(frame.readUnsignedShort());
    // Whatever follows the two ids is payload; a frame of the minimum 6 bytes leaves none.
    Value payload = PacketCreator::readPayloadFromPacket(frame, static_cast<int32_t>(frame.bytesAvailable()));
    if (Debug::enabled()) {
        Debug::qeTrace("onPacket_" + std::to_string(moduleId) + "_" + std::to_string(act) + ": "
            + runtime::JSON::stringify(SecretMask::masked(payload), 2, Debug::MAX_LINE_BYTES));
    }
    auto processor = processorFor(moduleId);
    if (!processor) {
        Debug::qeTrace("no such module = " + std::to_string(moduleId));
        return;
    }
    processor->processAction(act, payload);
}

}
