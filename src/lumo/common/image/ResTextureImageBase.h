#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/display/Sprite.h"
#include "runtime/geom/Point.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::common::image {

class ResTexturePoolItem;

// A sprite showing one named region of a per-item atlas ("texture/" + filePath + ".xml"
// and ".ctf"), loaded through a texture pool. Kinds say which table describes the id, which
// field names the region and how the file path is built; make them with create<Kind>().
//
// The image that reads a file pair tries each half 3 times (a missing or damaged file
// counts as a failed attempt, reported as a later event) and reports the end to its pool
// once. An atlas that arrives after its pool was released is disposed.
class ResTextureImageBase : public engine::display::Sprite {
public:
    template <class Kind>
    static runtime::Ref<Kind> create(int32_t id, int32_t poolId)
    {
        auto image = runtime::make<Kind>(id, poolId);
        image->loadImage();
        return image;
    }

    ResTextureImageBase(int32_t id, int32_t poolId);
    ~ResTextureImageBase() override;

    std::string className() const override { return "lumo.common.image::ResTextureImageBase"; }

    void dispose() override;
    double width() override;
    double height() override;
    virtual double predictWidth() { return 100; }
    virtual double predictHeight() { return 100; }

    // Called by the pool on the first picture of a need: reads the file pair.
    void loadImageNow();
    runtime::geom::Point globelPoint();
    int32_t id() const { return _id; }
    const runtime::Ref<engine::textures::TextureAtlas>& atlas() const { return _atlas; }
    void setAtlas(runtime::Ref<engine::textures::TextureAtlas> atlas) { _atlas = std::move(atlas); }
    void flattenParent();
    virtual runtime::Value datobj();
    void setDatobj(runtime::Value record) { _datobj = std::move(record); }
    // The table's record "items" member `id`, kept; null when it has none. The spirit and stone
    // pictures read their record there.
    runtime::Value itemsRecord();
    // The region name, or nothing when the record or its field is missing.
    std::optional<std::string> textureStr();
    const std::string& datType();
    // The atlas file path (the pool key); empty when it cannot be formed.
    virtual std::string filePath() { return {}; }
    bool atlasExist() const { return _image != nullptr; }
    // Shows the region of the atlas the pool handed over.
    void atlasOK();
    bool disposed() const { return _disposed; }

protected:
    virtual std::string createDatType() { return {}; }
    virtual std::string textureStrPath() { return {}; }
    std::string createItemType();
    // The request: made by create() once the kind's rules are in place.
    void loadImage();

    int32_t _poolid;
    int32_t _id;
    runtime::Value _datobj;

private:
    void startXml();
    void startPng();
    void onXmlComplete();
    void onXmlFailed();
    void onPngComplete();
    void onPngFailed();
    void loadfailed();
    void loadok();
    // Loads a file of the pack into the slot; a null data format keeps the loader's own.
    void startLoad(runtime::Ref<runtime::net::URLLoader>& loader, const std::string& path, const char* dataFormat,
        void (ResTextureImageBase::*complete)(), void (ResTextureImageBase::*failed)());
    void detach(runtime::Ref<runtime::net::URLLoader>& loader, void (ResTextureImageBase::*complete)(),
        void (ResTextureImageBase::*failed)());

    std::string _datType;
    bool _datTypeMade = false;
    std::optional<std::string> _textureStr;
    runtime::Ref<ResTexturePoolItem> _poolitem;
    runtime::Ref<engine::display::Image> _image;
    runtime::Ref<engine::textures::TextureAtlas> _atlas;
    runtime::Ref<engine::textures::Texture> _texture;
    runtime::Ref<runtime::xml::XML> _xml;
    std::optional<runtime::geom::Point> globalpoint;
    uint32_t _timeId = 0;
    bool _DEBUG_xmlOK = false;
    bool _DEBUG_pngOK = false;
    int32_t _DEBUG_xmlTestTimeLeft = 3;
    int32_t _DEBUG_pngTextTimeLest = 3;
    bool _loadReported = false;
    bool _disposed = false;
    std::string _loadingPath;
    runtime::Ref<runtime::net::URLLoader> xmlLoader;
    runtime::Ref<runtime::net::URLLoader> ctfLoader;
};

}
