/*
 * Builds textures and atlases on first request and keeps them in file-level caches, so later
 * requests share one object. An atlas takes its image through the texture cache, which is why one
 * texture can be held by both maps. After either clean-up method the caches are empty and the next
 * request builds anew.
 */
#include "lumo/common/Assets.h"

#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/EmbeddedAssets.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace lumo::common {

using engine::textures::Texture;
using engine::textures::TextureAtlas;
using runtime::Ref;

namespace {

Ref<Texture> _RedTexture, _BlackTexture, _GreenTexture, _WhiteTexture, _BlueTexture, _EmptyTexture;
std::map<std::string, Ref<Texture>> gameTextures;
std::map<std::string, Ref<TextureAtlas>> gameTextureAtlas;

// Fills the caller's own slot on first use. The slot comes by reference, so the colour methods
// share this code while each keeps its own texture. In 0xFFFF0000 the top byte is alpha, then red,
// green and blue: opaque red.
Ref<Texture> colour(Ref<Texture>& field, uint32_t argb)
{
    if (!field) {
        field = Texture::fromColor(8, 8, argb, false, -1);
        field->setKeepAlways(true);
    }
    return field;
}

}

Ref<Texture> Assets::RedTexture() { return colour(_RedTexture, 0xFFFF0000); }
Ref<Texture> Assets::BlackTexture() { return colour(_BlackTexture, 0xFF000000); }
Ref<Texture> Assets::GreenTexture() { return colour(_GreenTexture, 0xFF00FF00); }
Ref<Texture> Assets::WhiteTexutre() { return colour(_WhiteTexture, 0xFFFFFFFF); }
Ref<Texture> Assets::BlueTexture() { return colour(_BlueTexture, 0xFF0000FF); }

Ref<Texture> Assets::EmptyTexture()
{
    // Built here and not through colour(), so this texture does not get the keep-always mark.
    if (!_EmptyTexture)
        _EmptyTexture = Texture::empty(2, 2, false, true, -1);
    return _EmptyTexture;
}

Ref<Texture> Assets::getTexture(const std::string& name, bool)
{
    auto it = gameTextures.find(name);
    if (it != gameTextures.end() && it->second)
        return it->second;
    Ref<Texture> texture = Texture::fromCtfData(EmbeddedAssets::create(name), 1, false, nullptr);
    // Stored only once the texture is built: if a step above throws, the cache is unchanged and
    // the next request tries again.
    gameTextures[name] = texture;
    return texture;
}

Ref<TextureAtlas> Assets::getAtlas(const std::string& name)
{
    auto it = gameTextureAtlas.find(name);
    if (it != gameTextureAtlas.end() && it->second)
        return it->second;
    // An empty name asks for "PNGQEUI", "MAIN" for "PNGQEUI_MAIN".
    Ref<Texture> texture = getTexture(name.empty() ? "PNGQEUI" : "PNGQEUI_" + name, true);
    Ref<runtime::xml::XML> xml;
    // For other names the atlas is made with a null xml.
    if (name == "MAIN") {
        auto bytes = EmbeddedAssets::create("AtlasXmlQEUI_MAIN");
        xml = runtime::xml::XML::parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->length()));
    }
    auto atlas = runtime::make<TextureAtlas>(texture, xml);
    gameTextureAtlas[name] = atlas;
    return atlas;
}

void Assets::forgetForTests()
{
    _RedTexture = _BlackTexture = _GreenTexture = _WhiteTexture = _BlueTexture = _EmptyTexture = nullptr;
    gameTextures.clear();
    gameTextureAtlas.clear();
}

// References handed out earlier stay non-null but point to disposed textures, so holders must ask
// for them again.
void Assets::dispose()
{
    // Pointers to the fields, not copies: nulling a copied Ref would leave the disposed texture in
    // its slot for the next request.
    for (Ref<Texture>* field : { &_EmptyTexture, &_BlueTexture, &_WhiteTexture, &_GreenTexture, &_BlackTexture, &_RedTexture }) {
        if (*field) {
            (*field)->dispose();
            *field = nullptr;
        }
    }
    // An atlas disposes its texture, which gameTextures also holds; disposing twice is safe.
    for (auto& [name, atlas] : gameTextureAtlas)
        atlas->dispose();
    gameTextureAtlas.clear();
    for (auto& [name, texture] : gameTextures)
        texture->dispose();
    gameTextures.clear();
}

}
