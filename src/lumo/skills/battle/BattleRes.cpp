#include "lumo/skills/battle/BattleRes.h"

#include "engine/core/Engine.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/battle/BattleResItem.h"
#include "lumo/skills/battle/BattleResNeed.h"

#include "runtime/Bind.h"
#include "runtime/MainLoop.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace lumo::skills::battle {

using runtime::Ref;

BattleRes::BattleRes() = default;

BattleRes::~BattleRes() = default;

void BattleRes::startLoad()
{
    if (static_cast<size_t>(nowloadingIndex + 1) >= _vecResItem.size()) {
        if (auto func = _okFunc)
            func();
        return;
    }
    if (_turnPosted)
        return;
    postTurn();
}

bool BattleRes::isTextureUrl(const std::string& resUrl)
{
    const std::string ending = "." + common::Constants::imageExtension();
    return resUrl.size() > ending.size() && resUrl.compare(resUrl.size() - ending.size(), ending.size(), ending) == 0;
}

void BattleRes::postTurn()
{
    _turnPosted = true;
    // A turn posted before a clear() belongs to requirements that are gone.
    const uint32_t generation = _generation;
    runtime::MainLoop::instance().post(runtime::bind(this, [this, generation] {
        if (generation == _generation)
            loadTurn();
    }));
}

void BattleRes::loadTurn()
{
    _turnPosted = false;
    auto self = selfRef();
    // The loop's clock, not the wall's: under the manual clock a turn takes no time, so how
    // many files a turn reads never depends on how loaded the machine is.
    auto& loop = runtime::MainLoop::instance();
    const double start = loop.now();
    while (static_cast<size_t>(nowloadingIndex + 1) < _vecResItem.size()) {
        nowloadingIndex += 1;
        Ref<BattleResItem> item = _vecResItem[static_cast<size_t>(nowloadingIndex)];
        item->setOkFunc(runtime::bind(this, &BattleRes::itemOkFunc));
        item->load();
        // Texture data is uploaded here, so the frame that first shows a clip of it does not.
        if (item->type == BattleResNeed::TYPE_BITMAP && item->ctfData && isTextureUrl(item->resUrl))
            getTexture(item->resUrl);
        // clear() from a report empties the list; the loop then ends by itself.
        if (loop.now() - start >= LOAD_BUDGET_MS && static_cast<size_t>(nowloadingIndex + 1) < _vecResItem.size()) {
            postTurn();
            return;
        }
    }
    if (nowloadingIndex >= 0 && static_cast<size_t>(nowloadingIndex + 1) >= _vecResItem.size())
        if (auto func = _okFunc)
            func();
}

// Items report inside the turn that loads them; the turn goes on with the next.
void BattleRes::itemOkFunc() { }

void BattleRes::addRes(int32_t type, const std::string& resUrl)
{
    if (!resurlExist(resUrl))
        _vecResItem.push_back(runtime::make<BattleResItem>(type, resUrl));
}

bool BattleRes::resurlExist(const std::string& resUrl) const { return getResItem(resUrl) != nullptr; }

BattleResItem* BattleRes::getResItem(const std::string& resUrl) const
{
    for (const auto& item : _vecResItem)
        if (item->resUrl == resUrl)
            return item.get();
    return nullptr;
}

Ref<engine::textures::TextureAtlas> BattleRes::getAtlas(const std::string& resUrl) const
{
    BattleResItem* item = getResItem(resUrl);
    return item ? item->atlas : nullptr;
}

Ref<runtime::utils::ByteArray> BattleRes::getBitmapOrCtfdata(const std::string& resUrl) const
{
    BattleResItem* item = getResItem(resUrl);
    return item ? item->ctfData : nullptr;
}

Ref<runtime::xml::XML> BattleRes::getXML(const std::string& resUrl) const
{
    BattleResItem* item = getResItem(resUrl);
    return item ? item->xml : nullptr;
}

Ref<engine::textures::TextureAtlas> BattleRes::getAtlasByPNGXML(const std::string& pngUrl, const std::string& xmlUrl)
{
    const std::string key = pngUrl + xmlUrl;
    if (auto found = _dicPngXMLToAtlas.find(key); found != _dicPngXMLToAtlas.end())
        return found->second;
    auto bytes = getBitmapOrCtfdata(pngUrl);
    auto xml = getXML(xmlUrl);
    if (!bytes || !xml)
        return nullptr;
    // The atlas takes the texture the load made (and releases it with itself); one made for
    // it alone otherwise.
    Ref<engine::textures::Texture> texture;
    if (auto made = _textures.find(pngUrl); made != _textures.end()) {
        texture = made->second;
        _textures.erase(made);
    }
    if (!texture) {
        try {
            texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
        } catch (const runtime::Error& e) {
            runtime::trace("[BattleRes] " + pngUrl + " is no texture: " + e.message());
            return nullptr;
        }
    }
    auto atlas = runtime::make<engine::textures::TextureAtlas>(texture, xml);
    _dicPngXMLToAtlas[key] = atlas;
    return atlas;
}

Ref<engine::textures::Texture> BattleRes::getTexture(const std::string& resUrl)
{
    if (auto found = _textures.find(resUrl); found != _textures.end())
        return found->second;
    auto bytes = getBitmapOrCtfdata(resUrl);
    if (!bytes)
        return nullptr;
    Ref<engine::textures::Texture> texture;
    try {
        texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
    } catch (const runtime::Error& e) {
        // Said once: the load asked first, and a later ask gets the same none.
        runtime::trace("[BattleRes] " + resUrl + " is no texture: " + e.message());
    }
    _textures[resUrl] = texture;
    return texture;
}

void BattleRes::clear()
{
    _okFunc = nullptr;
    _turnPosted = false;
    _generation += 1;
    // The set is gone at once; its textures, atlases and documents are let go over the next
    // frames (a fight's set takes a frame's time to free). Textures go before the data they
    // were made of.
    using engine::core::Engine;
    for (auto& [url, texture] : _textures)
        if (texture)
            Engine::releaseLater([texture = std::move(texture)] { texture->dispose(); });
    _textures.clear();
    for (auto& [key, atlas] : _dicPngXMLToAtlas)
        Engine::releaseLater([atlas = std::move(atlas)] { atlas->dispose(); });
    _dicPngXMLToAtlas.clear();
    for (auto& item : _vecResItem)
        Engine::releaseLater([item = std::move(item)] { item->clear(); });
    _vecResItem.clear();
    nowloadingIndex = -1;
}

void BattleRes::addTotalDamageTextResNeed()
{
    addRes(BattleResNeed::TYPE_XML, resUrlTotalDamageXml());
    addRes(BattleResNeed::TYPE_BITMAP, resUrlTotalDamagePng());
}

std::string BattleRes::resUrlTotalDamagePng()
{
    return "resources/skills/textTotalDamage/textTotalDamage." + common::Constants::imageExtension();
}

std::string BattleRes::resUrlTotalDamageXml() { return "resources/skills/textTotalDamage/textTotalDamage.xml"; }

Ref<engine::textures::Texture> BattleRes::getOneTextureTotalDamage()
{
    auto atlas = getAtlasByPNGXML(resUrlTotalDamagePng(), resUrlTotalDamageXml());
    return atlas ? atlas->getTexture("totaldamage") : nullptr;
}

}
