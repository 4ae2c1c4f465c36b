#pragma once

#include <string>
#include <vector>

#include "lumo/ui/components/VQToolkitControl.h"

namespace lumo::ui::displays::guide {

// The tutorial. Its progress, 20 flags joined by ",", is kept in the server-side user data
// under "guideInfo".
class GuideManager {
public:
    static constexpr int32_t FLAG_COUNT = 20;

    static GuideManager& getInstance();

    // Reads the progress from the server-side user data; a missing entry starts from zero
    // flags and is saved at once.
    void onUserData(bool loaded);
    void saveGuideInfo();
    // Takes the tutorial overlay off the display, if one shows.
    void hideGuide();
    void setGuide(const runtime::Ref<components::VQToolkitControl>& overlay) { _guide = overlay; }
    const runtime::Ref<components::VQToolkitControl>& guide() const { return _guide; }

    const std::vector<int32_t>& flags() const { return _flags; }
    bool userDataLoaded() const { return _userDataLoaded; }
    // True once the tutorial is finished; the page cache keeps nothing before.
    bool isFinished = false;

private:
    std::vector<int32_t> _flags;
    bool _userDataLoaded = false;
    runtime::Ref<components::VQToolkitControl> _guide;
};

}
