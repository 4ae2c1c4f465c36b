#pragma once

namespace lumo::ui::uiatlas {

// What the UI atlas manager calls on a control (VQToolkitControl implements it): all the
// atlases it declared are loaded.
class IAtlasClient {
public:
    virtual ~IAtlasClient() = default;
    virtual void loadAtlasComplete() = 0;
};

}
