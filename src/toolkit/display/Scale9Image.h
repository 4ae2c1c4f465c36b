#pragma once

#include "toolkit/display/ScaleImageBase.h"
#include "engine/Forward.h"
#include "toolkit/Forward.h"

namespace toolkit::display {

// A nine-slice skin: corners keep their size (times the texture scale), edges stretch
// along their side and the centre both ways. Owns its textures object; two images must not
// share one.
class Scale9Image : public ScaleImageBase {
public:
    // IllegalOperationError when textures is null.
    explicit Scale9Image(runtime::Ref<textures::Scale9Textures> textures, double textureScale = 1);
    ~Scale9Image() override;

    std::string className() const override { return "toolkit.display::Scale9Image"; }

    void dispose() override;

    const runtime::Ref<textures::Scale9Textures>& textures() const { return _textures; }
    // IllegalOperationError for null (the old textures stay). The size is kept.
    virtual void setTextures(runtime::Ref<textures::Scale9Textures> value);

protected:
    void validate() override;

private:
    runtime::Ref<textures::Scale9Textures> _textures;

    // The stamp every nine-slice image copies its pieces from.
    static inline runtime::Ref<engine::display::Image> helperImage;
};

}
