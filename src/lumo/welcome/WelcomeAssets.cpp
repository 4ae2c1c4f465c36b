/*
 * Resolves built-in assets by name to bytes and joins a texture with its XML into an atlas. A name
 * goes to the injected source if one is set, otherwise to the embedded pack and then to
 * EmbeddedAssets.
 */
#include "lumo/welcome/WelcomeAssets.h"

#include "EmbeddedPack.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/EmbeddedAssets.h"
#include "runtime/Errors.h"
#include "runtime/Singletons.h"
#include "runtime/xml/XML.h"

namespace lumo::welcome {

namespace {

WelcomeAssets::Source& source()
{
    // Function-local, so it is built on first use, even when a static initialiser elsewhere asks
    // for it.
    static WelcomeAssets::Source s;
    return s;
}

}

void WelcomeAssets::setSource(Source s) { source() = std::move(s); }

runtime::Ref<runtime::utils::ByteArray> WelcomeAssets::bytes(std::string_view name)
{
    runtime::Ref<runtime::utils::ByteArray> found;
    // A set source is the sole lookup: a null from it ends in the error below, with no fallback to
    // the embedded data.
    if (source())
        found = source()(name);
    else if (const auto* asset = lumo::embedded::find(name))
        found = runtime::make<runtime::utils::ByteArray>(asset->data, asset->size);
    else if (lumo::common::EmbeddedAssets::has(name))
        found = lumo::common::EmbeddedAssets::create(name);
    if (!found)
        throw runtime::Error("built-in asset missing: " + std::string(name));
    return found;
}

runtime::Ref<engine::textures::TextureAtlas> WelcomeAssets::atlas(std::string_view xmlName, std::string_view ctfName)
{
    auto texture = engine::textures::Texture::fromCtfData(bytes(ctfName), 1, false);
    auto xml = runtime::xml::XML::parse(bytes(xmlName)->toString());
    return runtime::make<engine::textures::TextureAtlas>(std::static_pointer_cast<engine::textures::Texture>(texture), xml);
}

}

namespace {
RUNTIME_SINGLETON_RESET([] { lumo::welcome::WelcomeAssets::setSource(nullptr); });
}
