#pragma once

#include "engine/display/Sprite.h"
#include "engine/Forward.h"

namespace engine::events {

// Shows the mouse position and the simulated second finger mirrored about a centre, while
// multitouch is simulated with the mouse.
class TouchMarker : public display::Sprite {
public:
    TouchMarker();
    ~TouchMarker() override;

    std::string className() const override { return "engine.events::TouchMarker"; }

    void dispose() override;

    // With the centre, the centre moves along with the real marker.
    void moveMarker(double x, double y, bool withCenter = false);
    void moveCenter(double x, double y);

    display::Image* realMarker() const;
    display::Image* mockMarker() const;
    double realX() const;
    double realY() const;
    double mockX() const;
    double mockY() const;

private:
    static runtime::Ref<textures::Texture> createTexture();

    runtime::geom::Point mCenter;
    runtime::Ref<textures::Texture> mTexture;
};

}
