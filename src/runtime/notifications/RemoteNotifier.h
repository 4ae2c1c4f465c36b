#pragma once

#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/events/EventDispatcher.h"

namespace runtime::notifications {

// Which notification kinds a subscription asks for ("alert", "badge", "sound").
class RemoteNotifierSubscribeOptions : public Object {
public:
    std::string className() const override { return "runtime.notifications::RemoteNotifierSubscribeOptions"; }
    std::vector<std::string> notificationStyles;
};

// "token" with the device token of a subscription.
class RemoteNotificationEvent : public events::Event {
public:
    static constexpr const char* TOKEN = "token";
    static constexpr const char* NOTIFICATION = "notification";

    RemoteNotificationEvent(std::string type, std::string tokenId = {}) : Event(std::move(type)), mTokenId(std::move(tokenId)) {}
    std::string className() const override { return "runtime.notifications::RemoteNotificationEvent"; }
    const std::string& tokenId() const { return mTokenId; }

private:
    std::string mTokenId;
};

// Push notifications stand-in: a subscription answers, on a later loop iteration, with a
// local device token (64 hexadecimal digits, the same for the whole run). No notification
// ever arrives.
class RemoteNotifier : public events::EventDispatcher {
public:
    std::string className() const override { return "runtime.notifications::RemoteNotifier"; }

    static std::vector<std::string> supportedNotificationStyles();
    void subscribe(const Ref<RemoteNotifierSubscribeOptions>& options = nullptr);
    void unsubscribe() {}
    static const std::string& localToken();
};

}
