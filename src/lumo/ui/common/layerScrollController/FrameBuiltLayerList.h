#pragma once

#include <cstdint>

#include "lumo/ui/common/layerScrollController/LayerScrollContainer.h"
#include "engine/Forward.h"

namespace lumo::ui::common::layerScrollController {

class LayerElementBase;

// A layered list whose elements are made one per frame, so that opening a long list never
// stalls a frame. Once the last is in, no layer takes touches (the container's own drag still
// scrolls), every layer but the text layer is drawn as one flattened batch, and the list ends
// `bottomGap` above the main board's bottom.
class FrameBuiltLayerList : public LayerScrollContainer {
public:
    static constexpr const char* TEXT_LAYER = "LayerText";

    int32_t drawIndex() const { return _drawIndex; }
    bool building() const { return _building; }
    void dispose() override;

protected:
    // Builds `count` elements from the next frame on; none builds nothing.
    void startBuild(int32_t count);
    // The element of `index`, placed in the list; null leaves it out.
    virtual runtime::Ref<LayerElementBase> buildElement(int32_t index) = 0;
    virtual double bottomGap() const = 0;
    virtual void enterFramehandler(engine::events::Event& event);

    int32_t _drawIndex = 0;

private:
    void stopBuild();

    int32_t _count = 0;
    bool _building = false;
};

}
