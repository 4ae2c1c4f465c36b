#include "lumo/skills/battle/BattleResItem.h"

#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/battle/BattleResNeed.h"
#include "runtime/Ecma.h"
#include "runtime/Bind.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/MainLoop.h"
#include "runtime/Random.h"
#include "runtime/filesystem/File.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace lumo::skills::battle {

using common::Constants;
using runtime::Listener;
using runtime::Ref;

namespace {

std::string fileUrl(const std::string& path)
{
    auto file = Constants::getSafeFile(path);
    return file ? file->url() : std::string();
}

}

BattleResItem::BattleResItem(int32_t t, std::string url) : type(t), resUrl(std::move(url)) { }

BattleResItem::~BattleResItem() = default;

std::string BattleResItem::pathOf(Part part) const
{
    switch (part) {
    case Part::AtlasXml: return "texture/" + resUrl + ".xml";
    case Part::AtlasPng: return "texture/" + resUrl + "." + Constants::imageExtension();
    default: return resUrl;
    }
}

std::string BattleResItem::atlasXmlLoadUrl() const { return fileUrl(pathOf(Part::AtlasXml)); }
std::string BattleResItem::atlasPngLoadUrl() const { return fileUrl(pathOf(Part::AtlasPng)); }
std::string BattleResItem::xmlLoadUrl() const { return fileUrl(pathOf(Part::Xml)); }
std::string BattleResItem::bitmapLoadUrl() const { return fileUrl(pathOf(Part::Bitmap)); }

BattleResItem::Half& BattleResItem::half(Part part)
{
    switch (part) {
    case Part::Xml: return _xml;
    case Part::AtlasXml: return _atlasXml;
    case Part::AtlasPng: return _atlasPng;
    default: return _bitmap;
    }
}

void BattleResItem::load()
{
    switch (type) {
    case BattleResNeed::TYPE_ATLAS:
        loadPart(Part::AtlasXml, atlasXmlLoadUrl());
        loadPart(Part::AtlasPng, atlasPngLoadUrl());
        break;
    case BattleResNeed::TYPE_XML:
        _xml.timeLeft = 3;
        loadPart(Part::Xml, xmlLoadUrl());
        break;
    case BattleResNeed::TYPE_BITMAP:
        loadPart(Part::Bitmap, bitmapLoadUrl());
        break;
    default:
        // An unknown kind loads nothing; the set still goes on.
        runtime::MainLoop::instance().post(runtime::bind(this, &BattleResItem::report));
    }
}

void BattleResItem::loadPart(Part part, const std::string& url)
{
    Half& h = half(part);
    if (url.empty()) {
        engine::utils::StrictMode::reportMissing("battle resource", pathOf(part));
        if (part == Part::Bitmap)
            runtime::trace("44444444444");
        // Failing on a later turn keeps a run of missing files from recursing.
        runtime::MainLoop::instance().post(runtime::bind(this, [this, part] { onFailed(part); }));
        return;
    }
    h.loader = runtime::make<runtime::net::URLLoader>();
    if (part == Part::AtlasPng || part == Part::Bitmap)
        h.loader->setDataFormat("binary");
    h.loader->addEventListener("complete", Listener::fn(this, [this, part] { onComplete(part); }));
    h.loader->addEventListener("ioError", Listener::fn(this, [this, part] { onFailed(part); }));
    h.loader->addEventListener("securityError", Listener::fn(this, [this, part] { onFailed(part); }));
    h.loader->load(runtime::net::URLRequest(url));
}

void BattleResItem::detach(Half& h)
{
    if (h.loader) {
        h.loader->removeEventListenersOf(*this);
        h.loader->close();
        h.loader = nullptr;
    }
}

void BattleResItem::onComplete(Part part)
{
    Half& h = half(part);
    if (!h.loader)
        return;
    runtime::Value data = h.loader->data();
    detach(h);
    try {
        switch (part) {
        case Part::Xml:
            xml = runtime::xml::XML::parse(data.toString());
            break;
        case Part::AtlasXml:
            atlas_xml = runtime::xml::XML::parse(data.toString());
            break;
        case Part::AtlasPng: {
            auto bytes = data.as<runtime::utils::ByteArray>();
            if (!bytes)
                throw runtime::Error("no data");
            atlas_texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
            break;
        }
        case Part::Bitmap:
            ctfData = data.as<runtime::utils::ByteArray>();
            if (!ctfData)
                throw runtime::Error("no data");
            break;
        }
    } catch (const std::exception& e) {
        runtime::trace("[BattleResItem] " + pathOf(part) + " unreadable: " + e.what());
        onFailed(part);
        return;
    }
    h.ok = true;
    if (part == Part::AtlasXml || part == Part::AtlasPng)
        atlasOK();
    else
        report();
}

void BattleResItem::onFailed(Part part)
{
    Half& h = half(part);
    detach(h);
    if (_reported || h.failed)
        return;
    h.timeLeft -= 1;
    if (h.timeLeft <= 0) {
        h.failed = true;
        report();
        return;
    }
    std::string url = pathOf(part);
    url = fileUrl(url);
    if (!url.empty())
        url += "?r=" + runtime::ecma::numberToString(runtime::mathRandom());
    loadPart(part, url);
}

void BattleResItem::atlasOK()
{
    if (!_atlasXml.ok || !_atlasPng.ok)
        return;
    atlas = runtime::make<engine::textures::TextureAtlas>(atlas_texture, atlas_xml);
    report();
}

void BattleResItem::report()
{
    if (_reported)
        return;
    _reported = true;
    // A texture whose description never came is part of no atlas: release it now.
    if (type == BattleResNeed::TYPE_ATLAS && !atlas && atlas_texture) {
        atlas_texture->dispose();
        atlas_texture = nullptr;
    }
    if (auto func = _okFunc)
        func();
}

void BattleResItem::clear()
{
    if (atlas) {
        atlas->dispose();
        atlas = nullptr;
    } else if (atlas_texture) {
        atlas_texture->dispose();
    }
    atlas_texture = nullptr;
    atlas_xml = nullptr;
    if (ctfData) {
        ctfData->clear();
        ctfData = nullptr;
    }
    xml = nullptr;
    detach(_xml);
    detach(_atlasXml);
    detach(_atlasPng);
    detach(_bitmap);
    _okFunc = nullptr;
    _reported = true;
}

}
