#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Object.h"
#include "runtime/Value.h"
#include "runtime/Forward.h"

namespace lumo::ui::data {

// The notices fetched over plain HTTP: the day's announcements with their server switches,
// which decide when the announcement pop-up opens, and the client notices that the notice
// ticker publishes one at a time, filtered by VIP, level, time of day and channel.
class NoticeDataManager : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.data::NoticeDataManager";
    std::string className() const override { return NAME; }

    // Fetches the announcements; a failed fetch is retried three times.
    void loadGongGao();
    // The announcements valid today (undefined until a document held them).
    const runtime::Value& gonggao() const { return _gonggaos; }
    void callShowGongGao(bool show, bool repeat, int32_t playerLevel, std::function<void()> callback);
    bool getShowGongGao() const { return _showGongGao; }

    void loadNotice();
    // The ticker's tick while it has nothing left to scroll.
    void checkAutoMsgByTime();
    void pubAClientNotice();

    // An announcement or client-notice fetch is under way (retries included).
    bool fetching() const { return _gongGaoFetching || _noticeFetching; }

    // The local clock in epoch milliseconds (tests set another).
    std::function<double()> localClock;

private:
    void fetchGongGao();
    void loadGongGaoCompleteHandler(runtime::events::Event& event);
    void errorGongGaoHandler(runtime::events::Event& event);
    void loadCompleteHandler(runtime::events::Event& event);
    void errorHandler(runtime::events::Event& event);
    void removeGongGaoListeners();
    void removeNoticeListeners();
    void tryShowGongGao();
    // The next client notice that passes its filters; false ends the publisher's run.
    bool publishFromObjects();
    void publish(const std::string& message);
    void stopPublisher();
    double now() const;

    runtime::Value _notices;
    runtime::Value _gonggaos;
    bool _showGongGao = false;
    int32_t _jumpTimes = 3;
    int32_t _msgIndex = 0;
    int32_t _ioErrorTimes = 0;
    bool _showed = false;
    bool _show = false;
    bool _repeat = false;
    int32_t _playerLevel = 0;
    bool _loaded = false;
    bool _gongGaoFetching = false;
    bool _noticeFetching = false;
    int32_t _showLev = 0;
    runtime::Ref<runtime::net::URLRequest> _urlRequest;
    runtime::Ref<runtime::net::URLLoader> _loader;
    runtime::Ref<runtime::net::URLLoader> _noticeLoader;
    std::function<void()> _showGongGaoCallback;
};

}
