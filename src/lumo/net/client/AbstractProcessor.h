#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/Object.h"

namespace runtime::utils {
class ByteArray;
}

namespace lumo::net::client {

class IBaseClientListener;
class IVQClientListener;

// Base of the per-module processors: the module id, the table of reply handlers by action
// id, and the one road by which every request of a module is sent.
class AbstractProcessor : public runtime::Object {
public:
    // Receives (act, data): the decoded `data` of one reply message, untouched.
    using Handler = std::function<void(int32_t act, const runtime::Value& data)>;
    // The socket sender of the network client: (module id, body bytes).
    using SendSocket = std::function<void(int32_t moduleId, runtime::utils::ByteArray& body)>;

    explicit AbstractProcessor(int32_t moduleId) : moduleId_(moduleId) {}

    std::string className() const override { return "lumo.net.client::AbstractProcessor"; }

    virtual int32_t moduleId() const { return moduleId_; }
    // The client's listener as an IVQClientListener, or null.
    virtual IVQClientListener* channelListener() const;

    virtual void init(SendSocket sendSocket, std::weak_ptr<IBaseClientListener> listener);
    // Concrete processors register their reply handlers here.
    virtual void onInit() {}
    virtual void dispose();
    // A second registration for the same action replaces the first.
    virtual void registerAction(int32_t act, Handler handler);
    virtual void sendRequest(int32_t act, const runtime::Value& data);
    using Field = std::pair<const char*, runtime::Value>;
    // Sends the object {name: value, ...}, keys in the order given (the wire text keeps it).
    void sendFields(int32_t act, std::initializer_list<Field> fields = {});
    virtual void sucFunction(const runtime::Value& reply);
    virtual void errFunction(const std::string& error);
    // Runs the handler of the action, or drops the message when there is none.
    virtual void processAction(int32_t act, const runtime::Value& data);

    bool hasAction(int32_t act) const { return actionHandlers_.count(act) != 0; }

    // The request address: command address, then the query keys moduleId, actId, token,
    // version, ts, _session in this order, the optional ones only when set; values escaped.
    static std::string commandUrl(int32_t moduleId, int32_t act, double ts);
    // The form field "data": the request as JSON indented by two spaces.
    static std::string requestText(const runtime::Value& data);

protected:
    // Binds a member handler of a subclass: registerAction(ACT_X, &ItemProcessor::handleX).
    template <class P>
    void registerAction(int32_t act, void (P::*member)(int32_t, const runtime::Value&))
    {
        P* self = static_cast<P*>(this);
        registerAction(act, Handler([self, member](int32_t a, const runtime::Value& d) { (self->*member)(a, d); }));
    }

private:
    void sendSocketRequest(int32_t act, const runtime::Value& data);
    void sendHttpRequest(int32_t act, const runtime::Value& data);

    int32_t moduleId_ = 0;
    SendSocket sendSocket_;
    std::weak_ptr<IBaseClientListener> baseListener_;
    std::map<int32_t, Handler> actionHandlers_;
};

}
