#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"

namespace engine::textures {
class Texture;
class TextureAtlas;
}

namespace runtime::net {
class URLLoader;
}

namespace runtime::utils {
class ByteArray;
}

namespace runtime::xml {
class XML;
}

namespace lumo::skills::battle {

// One resource of a battle being loaded: an atlas (its description and texture together), an
// XML file or texture data. Each file gets three attempts; the item reports once, with or
// without content.
class BattleResItem : public runtime::Object {
public:
    static constexpr int32_t STATE_ZERO = 0;
    static constexpr int32_t STATE_OK = 1;
    static constexpr int32_t STATE_FAILED = 2;

    BattleResItem(int32_t type, std::string resUrl);
    ~BattleResItem() override;

    std::string className() const override { return "lumo.skills.battle::BattleResItem"; }

    int32_t type;
    std::string resUrl;
    int32_t state = STATE_ZERO;
    runtime::Ref<engine::textures::TextureAtlas> atlas;
    runtime::Ref<runtime::xml::XML> xml;
    runtime::Ref<runtime::utils::ByteArray> ctfData;

    void setOkFunc(std::function<void()> func) { _okFunc = std::move(func); }
    void load();
    void clear();

    // File addresses; "" when the file is in neither the storage nor the application folder.
    std::string atlasXmlLoadUrl() const;
    std::string atlasPngLoadUrl() const;
    std::string xmlLoadUrl() const;
    std::string bitmapLoadUrl() const;

private:
    // One file of the item: its loader in flight and the attempts it has left.
    struct Half {
        runtime::Ref<runtime::net::URLLoader> loader;
        int32_t timeLeft = 3;
        bool ok = false;
        bool failed = false;
    };
    enum class Part { Xml, AtlasXml, AtlasPng, Bitmap };

    void loadPart(Part part, const std::string& url);
    void onComplete(Part part);
    void onFailed(Part part);
    Half& half(Part part);
    std::string pathOf(Part part) const;
    void detach(Half& h);
    void atlasOK();
    void report();

    std::function<void()> _okFunc;
    bool _reported = false;
    Half _xml;
    Half _atlasXml;
    Half _atlasPng;
    Half _bitmap;
    runtime::Ref<runtime::xml::XML> atlas_xml;
    runtime::Ref<engine::textures::Texture> atlas_texture;
};

}
