#pragma once

#include "toolkit/display/ScaleImageBase.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::display {

// A three-slice skin: the ends keep the texture's proportions at the cross size and the
// middle stretches along the direction. The textures object is left to its owner.
class Scale3Image : public ScaleImageBase {
public:
    // IllegalOperationError when textures is null.
    explicit Scale3Image(runtime::Ref<textures::Scale3Textures> textures, double textureScale = 1);
    ~Scale3Image() override;

    std::string className() const override { return "toolkit.display::Scale3Image"; }

    void dispose() override;

    const runtime::Ref<textures::Scale3Textures>& textures() const { return _textures; }
    // IllegalOperationError for null (the old textures stay). The size is kept.
    virtual void setTextures(runtime::Ref<textures::Scale3Textures> value);

protected:
    void validate() override;

private:
    runtime::Ref<textures::Scale3Textures> _textures;

    // The stamp every three-slice image copies its pieces from.
    static inline runtime::Ref<engine::display::Image> helperImage;
};

}
