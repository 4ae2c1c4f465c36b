#pragma once

#include <string>

#include "platforms/PlatformBase.h"

namespace runtime::filesystem {
class File;
}
namespace runtime::events {
class Event;
}
namespace runtime::storesdk {
class StoreSdkEvent;
}

namespace platforms {

// The bridge to the store SDK of this build: starts it, asks for a login once its library is
// loaded, turns its events into the game's callbacks and starts payments. One line per SDK
// event is appended to "callBackPath.txt" in the documents directory.
class Platform_PP : public PlatformBase {
public:
    Platform_PP();
    ~Platform_PP() override;

    std::string className() const override { return "platforms::Platform_PP"; }

    void platformInit() override;
    void login() override;
    void userCenter() override;
    void pay(const runtime::Value& data) override;
    void pause() override {}

    void initEvent();
    void recordCallbackLog(const std::string& record);
    void callMethodLog(const std::string& record);
    static std::string formateRecord(const std::string& record);
    // "充值<amount>元RMB".
    static std::string billTitle(int32_t amount);

    bool justOne = false;

private:
    void ppDylibLoadSucceedEvent(runtime::storesdk::StoreSdkEvent& event);
    void ppLoginEvent(runtime::storesdk::StoreSdkEvent& event);
    void ppLogOffEvent(runtime::storesdk::StoreSdkEvent& event);
    void ppPayEvent(runtime::storesdk::StoreSdkEvent& event);
    void ppCenterDidShowEvent(runtime::storesdk::StoreSdkEvent& event);
    void ppCenterDidCloseEvent(runtime::storesdk::StoreSdkEvent& event);
    void onInvoke(runtime::events::Event& event);
    void appendLine(const runtime::Ref<runtime::filesystem::File>& file, const std::string& record);

    bool _logouted = false;
    runtime::Ref<runtime::filesystem::File> myFile;
    runtime::Ref<runtime::filesystem::File> callFile;
};

}
