#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "lumo/ui/components/layout/Handle.h"
#include "lumo/ui/components/layout/Row.h"
#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::ui::displays::chongzhi {

// No browser draws inside the game, so the staged page is drawn as its title over its words,
// over the whole screen and above every layer, as the native view would cover the game.
class WebPagePanel : public engine::display::Sprite {
public:
    std::string className() const override { return "lumo.ui.displays.chongzhi::WebPagePanel"; }

    void show(const std::string& title, const std::string& text);

    const std::string& title() const;
    const std::string& text() const;

private:
    static const components::layout::Row<WebPagePanel> kLayout[];
    components::layout::Handle<engine::text::TextField> _title, _text;
};

// The Alipay page over the whole screen, in the in-process web view: hidden until its first
// page has loaded, closed when the site sends it to the completion address. One shared
// instance while open; the back-key queue closes it before any queued panel.
class ChongZhiZFBWebView : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiZFBWebView";
    std::string className() const override { return NAME; }
    ~ChongZhiZFBWebView() override;

    // Opens `url` with the account, server and amount as its query, each value
    // percent-encoded (a "&" or "#" in an account name would otherwise change the address).
    void show(const std::string& account, const std::string& serverid, const std::string& money, const std::string& url);
    // Disposes the native view, if any.
    void disposeView();

    // The address show() loads.
    static std::string pageAddress(const std::string& account, const std::string& serverid, const std::string& money,
        const std::string& url);

    const runtime::Ref<runtime::media::StageWebView>& view() const { return view_; }
    // What the game draws of the staged page (its title and words); null while none is staged.
    const components::layout::Handle<WebPagePanel>& panel() const { return panel_; }
    bool isLoaded() const { return isLoaded_; }

    // Creates the instance on first use (or after a close).
    static const runtime::Ref<ChongZhiZFBWebView>& inst();
    static bool isShow();
    // Closes the view and forgets the instance.
    static void dispose();

private:
    void onComplete();
    void onLocationChange();

    bool isLoaded_ = false;
    runtime::Ref<runtime::media::StageWebView> view_;
    // The stage owns the drawn page.
    components::layout::Handle<WebPagePanel> panel_;
};

}
