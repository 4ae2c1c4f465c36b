#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "lumo/net/data/ProtoObj.h"
#include "runtime/Object.h"
#include "runtime/Forward.h"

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
    // Runs `then` once the module's last request has been answered or given up. HTTP requests
    // travel side by side and may reach the server in any order, so one that must see
    // another's effect goes out only then. Over the socket requests keep their order, and
    // with none in flight there is nothing to wait for: `then` runs at once.
    void afterLastRequest(std::function<void()> then);
    // Asks, for a command of the module whose answer was lost after it may have reached the
    // server, the state that shows what the server made of it, and says whether it asked;
    // false for a query (nothing to learn) and for a module that has none. A command the
    // server counts is never sent twice: this is asked in its place.
    using StateQuery = std::function<bool(int32_t lostAct)>;
    void setStateQuery(StateQuery query) { stateQuery_ = std::move(query); }
    // The notice for such a command when its state was asked again.
    static constexpr const char* RESULT_NOT_KNOWN = "操作结果暂未确认，正在查询最新状态。";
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

    // How a message without data (null or undefined) reaches a listener method that takes a record.
    enum class NoData {
        EmptyRecord, // a new record at its defaults
        NullRecord, // null
        NullIfFalsy, // null for any falsy data (0, "" and false too)
    };

protected:
    // The usual reply: a new Record (by default the class the listener method takes) filled
    // from the message's data, whatever it holds, and handed to the method of the processor's
    // listener; nothing is called while no listener is set or once it is gone.
    //   reply<ItemBagData>(ACTION_OPEN, &IItemListener::onOpenBag);
    template <class Record = void, class L, class Arg>
    void reply(int32_t act, void (L::*onReply)(const runtime::Ref<Arg>&), NoData noData = NoData::EmptyRecord)
    {
        using R = std::conditional_t<std::is_void_v<Record>, Arg, Record>;
        static_assert(std::is_base_of_v<Arg, R>, "the record must be of the class the listener method takes");
        // The handler lives in this processor's own table, so it never outlives `this`.
        registerAction(act, Handler([this, onReply, noData](int32_t, const runtime::Value& data) {
            runtime::Ref<Arg> record;
            bool none = (noData == NoData::NullRecord && data.isNullish())
                || (noData == NoData::NullIfFalsy && !data.toBoolean());
            if (!none) {
                // Made through the record's table, so the record's code is compiled only there.
                runtime::Ref<net::data::ProtoObj> filled = R::staticRecordTable().create();
                filled->fromObject(data);
                record = std::static_pointer_cast<Arg>(std::move(filled));
            }
            if (std::shared_ptr<L> target = listenerOf<L>())
                (target.get()->*onReply)(record);
        }));
    }
    // The message's data as it came.
    template <class L>
    void reply(int32_t act, void (L::*onReply)(const runtime::Value&))
    {
        registerAction(act, Handler([this, onReply](int32_t, const runtime::Value& data) {
            if (std::shared_ptr<L> target = listenerOf<L>())
                (target.get()->*onReply)(data);
        }));
    }
    // One key of the data as an int; a message without data is skipped with a trace line.
    template <class L>
    void reply(int32_t act, void (L::*onReply)(int32_t), const char* key)
    {
        registerAction(act, Handler([this, onReply, key](int32_t a, const runtime::Value& data) {
            if (!hasData(a, data))
                return;
            if (std::shared_ptr<L> target = listenerOf<L>())
                (target.get()->*onReply)(data[key].toInt32());
        }));
    }
    // The reply's arrival alone.
    template <class L>
    void reply(int32_t act, void (L::*onReply)())
    {
        registerAction(act, Handler([this, onReply](int32_t, const runtime::Value&) {
            if (std::shared_ptr<L> target = listenerOf<L>())
                (target.get()->*onReply)();
        }));
    }

    // The processor's listener of interface L while it lives, else null.
    template <class L>
    std::shared_ptr<L> listenerOf() const
    {
        return std::static_pointer_cast<L>(findListener(listenerKey<L>()));
    }
    // One key per listener interface, without needing the interface's definition.
    template <class L>
    static const void* listenerKey()
    {
        static const char key = 0;
        return &key;
    }
    // The listener held for the interface of the key, or null; processors that hold listeners
    // answer for their interfaces.
    virtual std::shared_ptr<void> findListener(const void* key) const;

    // The handler registered for the action, or null.
    Handler actionHandler(int32_t act) const
    {
        auto found = actionHandlers_.find(act);
        return found == actionHandlers_.end() ? Handler() : found->second;
    }

    // False, with a trace line, for a message without data.
    bool hasData(int32_t act, const runtime::Value& data) const;

    // Binds a member handler of a subclass: registerAction(ACT_X, &ItemProcessor::handleX).
    template <class P>
    void registerAction(int32_t act, void (P::*member)(int32_t, const runtime::Value&))
    {
        P* self = static_cast<P*>(this);
        registerAction(act, Handler([self, member](int32_t a, const runtime::Value& d) { (self->*member)(a, d); }));
    }

private:
    struct Pending;
    std::weak_ptr<Pending> lastHttp_;
    void sendSocketRequest(int32_t act, const runtime::Value& data);
    void sendHttpRequest(int32_t act, const runtime::Value& data);
    void reportLost(int32_t act, Pending& outcome);

    int32_t moduleId_ = 0;
    SendSocket sendSocket_;
    std::weak_ptr<IBaseClientListener> baseListener_;
    std::map<int32_t, Handler> actionHandlers_;
    StateQuery stateQuery_;
};

}
