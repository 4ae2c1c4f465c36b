#pragma once

#include <string>
#include <vector>

#include "app/EntranceMain.h"
#include "runtime/notifications/RemoteNotifier.h"

namespace runtime::net {
class URLLoader;
}

// The document class of this store channel: records the channel, the logo and the build
// flags before anything else runs, then registers for push notifications.
class kvr2_PP : public EntranceMain {
public:
    static constexpr int32_t APNS_ID = 11;
    static constexpr const char* PUSH_PATH = "/push/push.php";

    explicit kvr2_PP(runtime::Ref<runtime::display::Stage> stage);
    std::string className() const override { return "kvr2_PP"; }

    void setPush();
    void tokenHandler(runtime::notifications::RemoteNotificationEvent& event);
    void activateHandler();

    std::vector<std::string> notiStyles;
    runtime::Ref<runtime::notifications::RemoteNotifierSubscribeOptions> subscribeOptions;
    std::vector<std::string> preferredStyles;
    runtime::Ref<runtime::notifications::RemoteNotifier> remoteNot;

private:
    static runtime::Ref<runtime::display::Stage> recordChannel(runtime::Ref<runtime::display::Stage> stage);

    // Kept so the post is not cancelled when the handler returns.
    runtime::Ref<runtime::net::URLLoader> mPushLoader;
};
