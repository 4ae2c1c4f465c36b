#include "runtime/notifications/RemoteNotifier.h"

#include <cstdio>
#include <random>

#include "runtime/Bind.h"
#include "runtime/MainLoop.h"

namespace runtime::notifications {

std::vector<std::string> RemoteNotifier::supportedNotificationStyles()
{
    return { "alert", "badge", "sound" };
}

const std::string& RemoteNotifier::localToken()
{
    static const std::string token = [] {
        std::random_device device;
        std::string text;
        char digit[3];
        for (int i = 0; i < 32; ++i) {
            std::snprintf(digit, sizeof digit, "%02x", unsigned(device() & 0xFF));
            text += digit;
        }
        return text;
    }();
    return token;
}

void RemoteNotifier::subscribe(const Ref<RemoteNotifierSubscribeOptions>&)
{
    MainLoop::instance().post(runtime::bind(this, [this] {
        RemoteNotificationEvent event(RemoteNotificationEvent::TOKEN, localToken());
        dispatchEvent(event);
    }));
}

}
