#pragma once

#include "engine/display/Sprite.h"
#include "toplevel/API.h"

namespace lumo::welcome {
class VersionPage;
class WelcomeBG;
}

// The welcome stage: the background with the version page over it. When the resources are
// ready it has the container show the game stage.
class Welcome : public engine::display::Sprite {
public:
    Welcome();
    std::string className() const override { return "::Welcome"; }

    void dispose() override;
    void initUI();

    // How the game stage is made (the game's own class unless a test sets another).
    static inline API::GameClass gameClass;

    const runtime::Ref<lumo::welcome::VersionPage>& versionPage() const { return _versionPage; }

private:
    void onAddToStage();
    void onVersionOver();

    runtime::Ref<lumo::welcome::WelcomeBG> _welcomeBg;
    runtime::Ref<lumo::welcome::VersionPage> _versionPage;
};
