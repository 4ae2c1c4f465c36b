#pragma once

#include <string>

#include "lumo/ui/common/IReturnable.h"
#include "lumo/ui/components/VQPopupWindow.h"
#include "runtime/Forward.h"

namespace lumo::ui::displays::pop {

// A web page inside the game: the window's frame and title over the whole stage, the page in
// the platform's web view once its first load completes. The back key closes it.
class URLPopWindow : public components::VQPopupWindow, public common::IReturnable {
public:
    static constexpr const char* NAME = "lumo.ui.displays.pop::URLPopWindow";
    static constexpr const char* DEFAULT_TITLE = "公 告";

    // With addVer the address gets the time as its "v" query value, so every opening fetches
    // the page anew.
    explicit URLPopWindow(const std::string& url, std::string title = DEFAULT_TITLE, bool addVer = true);
    std::string className() const override { return NAME; }

    void returnToLastPnl() override { closeWindow(); }
    void dispose() override;

    const std::string& url() const { return url_; }
    bool isLoaded() const { return isLoaded_; }
    const runtime::Ref<runtime::media::StageWebView>& view() const { return view_; }

protected:
    void configUI() override;

private:
    void onComplete(runtime::events::Event& event);
    void onError(runtime::events::Event& event);

    bool isLoaded_ = false;
    std::string url_;
    std::string title_;
    runtime::Ref<runtime::media::StageWebView> view_;
    runtime::Ref<engine::text::TextField> titleLbl_;
};

}
