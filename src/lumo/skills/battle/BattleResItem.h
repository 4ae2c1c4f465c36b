#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace lumo::skills::battle {

// One resource of a battle: an atlas (its description and texture together), an XML file or
// texture data. Each file gets three attempts; the item reports once, with or without content.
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
    // Reads and decodes the item's files now, each up to three times, then reports once.
    void load();
    void clear();

    // File addresses; "" when the file is in neither the storage nor the application folder.
    std::string atlasXmlLoadUrl() const;
    std::string atlasPngLoadUrl() const;
    std::string xmlLoadUrl() const;
    std::string bitmapLoadUrl() const;

private:
    enum class Part { Xml, AtlasXml, AtlasPng, Bitmap };

    std::string pathOf(Part part) const;
    // One file, three attempts; false when none of them gave a readable file.
    bool loadPart(Part part);
    void decode(Part part, const runtime::Ref<runtime::utils::ByteArray>& bytes);
    void report();

    std::function<void()> _okFunc;
    bool _reported = false;
    runtime::Ref<runtime::xml::XML> atlas_xml;
    runtime::Ref<engine::textures::Texture> atlas_texture;
};

}
