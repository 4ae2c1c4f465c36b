/*
 * Records the channel in shared static configuration, then subscribes to remote notifications and
 * posts the device token to the entrance server. The subscription is asked for during
 * construction, while the token arrives as an event and sets off the post.
 */
#include "app/kvr2_PP.h"

#include "platforms/PlatformConstants.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/net/URLVariables.h"
#include "toplevel/AppConfig.h"
#include "toplevel/RequestConfig.h"

using runtime::notifications::RemoteNotificationEvent;
using runtime::notifications::RemoteNotifier;

// Hands the stage through unchanged so that it can run inside the base class initialiser: the
// flags then stand before the EntranceMain constructor, which itself runs ahead of this class's
// members and body. Being static, it needs no finished object.
runtime::Ref<runtime::display::Stage> kvr2_PP::recordChannel(runtime::Ref<runtime::display::Stage> stage)
{
    platforms::PlatformConstants::platformFlag = platforms::PlatformConstants::PLATFORM_PP;
    platforms::PlatformConstants::logoType = 5;
    AppConfig::isDebug = true;
    AppConfig::isIOS = true;
    return stage;
}

kvr2_PP::kvr2_PP(runtime::Ref<runtime::display::Stage> stage)
    : EntranceMain(recordChannel(std::move(stage)))
    , subscribeOptions(runtime::make<runtime::notifications::RemoteNotifierSubscribeOptions>())
    , remoteNot(runtime::make<RemoteNotifier>())
{
    // The token listener goes on before the subscription is asked for, so the answer finds it in
    // place.
    setPush();
    activateHandler();
}

void kvr2_PP::setPush()
{
    preferredStyles = { "alert", "badge", "sound" };
    subscribeOptions->notificationStyles = preferredStyles;
    remoteNot->addEventListener(RemoteNotificationEvent::TOKEN, runtime::Listener(this, &kvr2_PP::tokenHandler));
}

void kvr2_PP::activateHandler()
{
    std::string styles;
    for (const auto& style : RemoteNotifier::supportedNotificationStyles())
        styles += (styles.empty() ? "" : ",") + style;
    if (styles != " ")
        remoteNot->subscribe(subscribeOptions);
}

// Fire and forget: the push service's answer and any failure are ignored.
void kvr2_PP::tokenHandler(RemoteNotificationEvent& event)
{
    auto variables = runtime::make<runtime::net::URLVariables>();
    variables->set("token", event.tokenId());
    variables->set("apnsid", APNS_ID);
    auto request = runtime::make<runtime::net::URLRequest>(RequestConfig::entranceOrigin() + PUSH_PATH);
    request->setMethod("POST");
    request->setData(runtime::Value(variables));
    auto loader = runtime::make<runtime::net::URLLoader>();
    loader->setDataFormat("text");
    loader->load(request);
    mPushLoader = loader;
}
