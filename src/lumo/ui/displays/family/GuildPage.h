#pragma once

#include <cstddef>

#include "lumo/ui/components/UIWindow.h"
#include "lumo/ui/components/layout/Builder.h"
#include "lumo/net/Forward.h"

namespace lumo::ui::displays::family {

// A guild page drawn from an atlas of its own: it declares and loads it (after `first`, an
// atlas of the shell it also draws from) as it starts, and builds once both are in.
class GuildPage : public lumo::ui::displays::UIWindow {
public:
    const char* atlasName() const { return _atlasName; }
    // The back button's tap: the guild page "0506".
    void onBack();

protected:
    GuildPage(int32_t bgType, const char* atlas, const char* first = nullptr);

    void initialize() override;
    runtime::Ref<engine::textures::TextureAtlas> pageAtlas() { return getAtlas(_atlasName); }
    // The window's own build, then the page's table on its atlas.
    template <class Page, size_t N>
    components::layout::Built buildOnAtlas(const components::layout::Row<Page> (&rows)[N])
    {
        UIWindow::initUI();
        return components::layout::build(static_cast<Page&>(*this), rows, { .atlas = pageAtlas() });
    }
    // Asks the guild module for what the page shows; nothing before the client is made.
    static void ask(void (net::client::handlers::BanghuiProcessor::*request)());

private:
    const char* _atlasName;
    const char* _first;
};

}
