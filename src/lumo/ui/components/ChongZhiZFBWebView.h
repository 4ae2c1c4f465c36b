#pragma once

#include "runtime/Object.h"

namespace lumo::ui::displays::chongzhi {

// The web payment view, as far as the back key needs it: one shared instance while the view
// is open. The back-key queue closes it before any queued panel.
class ChongZhiZFBWebView : public runtime::Object {
public:
    static constexpr const char* NAME = "lumo.ui.displays.chongzhi::ChongZhiZFBWebView";
    std::string className() const override { return NAME; }

    // Creates the instance on first use (or after a close).
    static const runtime::Ref<ChongZhiZFBWebView>& inst();
    static bool isShow();
    // Closes the view and forgets the instance.
    static void dispose();
};

}
