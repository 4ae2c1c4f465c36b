#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "lumo/ui/common/layerScrollController/ILayerElement.h"
#include "engine/Forward.h"

namespace lumo::ui::common::layerScrollController {

// The base of every row or cell of a layered scroll container: a builder and a record, never on
// the display list itself. It declares the layers it uses, collects its pieces in one list per
// layer (positions relative to the element) and names the layers that hold item pictures.
//
// The piece lists follow `getLayerNames()` of the most derived class; they are made on first
// use, so an override that the base's constructor could not reach still decides them. Rows
// whose own construction step must run after their constructor are made with `create`.
class LayerElementBase : public engine::display::Sprite, public ILayerElement {
public:
    LayerElementBase() = default;

    // Makes the element, then runs its construction step (`constructed`).
    template <class T, class... A>
    static runtime::Ref<T> create(A&&... args)
    {
        auto element = runtime::make<T>(std::forward<A>(args)...);
        static_cast<LayerElementBase&>(*element).constructed();
        return element;
    }

    std::string className() const override { return "lumo.ui.common.layerScrollController::LayerElementBase"; }

    double x() const override { return Sprite::x(); }
    double y() const override { return Sprite::y(); }

    double renderHeight() const { return _renderHeight; }
    double renderWidth() const { return _renderWidth; }
    // A picture of the atlas's texture at design units, not touchable, added nowhere: the
    // caller hands it to a layer. A name the atlas lacks is the image's "Texture cannot be
    // null"; a null atlas an ArgumentError.
    virtual runtime::Ref<engine::display::Image> addStaticImageMXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double mx = 0, double my = 0, double scaleX = 1, double scaleY = 1);
    // The same at stage pixels, relative to the element.
    virtual runtime::Ref<engine::display::Image> addStaticImageXY(const runtime::Ref<engine::textures::TextureAtlas>& atlas,
        const std::string& name, double x = 0, double y = 0, double scaleX = 1, double scaleY = 1);
    runtime::Ref<LayerScrollContainer> layerScrollContainer() const override { return _layerScrollContainer.lock(); }
    void setLayerScrollContainer(const runtime::Ref<LayerScrollContainer>& value) override { _layerScrollContainer = value; }
    // "red", "green", "black", "blue" here; subclasses name their own, in drawing order. The
    // list must not change once made.
    const std::vector<std::string>& getLayerNames() override;
    Pieces* getChildrenByName(const std::string& name) override;
    // A name the element does not declare is ignored.
    void addChildToLayer(const runtime::Ref<engine::display::DisplayObject>& child, const std::string& name) override;
    // The pieces are not disposed here: once pushed, the container's layers own them.
    void dispose() override;

    // "layerRI_" + index: the picture layers over which item pictures are spread by id.
    static std::string getLayerIconNameByIndex(int32_t index);
    static std::string getFaceLayerIconNameById(int32_t id);
    static std::string getSkillIconLayerIconNameById(int32_t id);
    static std::string getEquipIconLayerIconNameById(int32_t id);

protected:
    // The construction step `create` runs once the object is made; nothing here.
    virtual void constructed() {}
    std::vector<Pieces>& layerPieces();

    std::vector<std::string> _vecLayerNames;
    std::vector<Pieces> _vecLayerDobjs;
    double _renderHeight = 0;
    double _renderWidth = 0;

private:
    bool _piecesMade = false;
    std::weak_ptr<LayerScrollContainer> _layerScrollContainer;
};

}
