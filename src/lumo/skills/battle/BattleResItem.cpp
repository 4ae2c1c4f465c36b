/*
 * Loads one battle resource from local files and keeps the result for BattleRes to serve. load()
 * picks the files by type and sends each through loadPart, where pathOf names the file, readFile
 * fetches its bytes and decode stores them in the field for that part. An atlas is assembled only
 * when both of its halves arrived. report() then runs the callback once, with or without content,
 * and clear() disposes of what was kept and silences later reports.
 */
#include "lumo/skills/battle/BattleResItem.h"

#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/utils/StrictMode.h"
#include "lumo/common/Constants.h"
#include "lumo/skills/battle/BattleResNeed.h"
#include "runtime/Errors.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/xml/XML.h"

namespace lumo::skills::battle {

using common::Constants;
using runtime::Ref;

namespace {

constexpr int kAttempts = 3;

std::string fileUrl(const std::string& path)
{
    auto file = Constants::getSafeFile(path);
    return file ? file->url() : std::string();
}

// Null means the file was not found, which loadPart takes as final. An exception from opening or
// reading leads to another attempt instead.
Ref<runtime::utils::ByteArray> readFile(const std::string& path)
{
    auto file = Constants::getSafeFile(path);
    if (!file)
        return nullptr;
    auto stream = runtime::make<runtime::filesystem::FileStream>();
    stream->open(file, "read");
    auto bytes = runtime::make<runtime::utils::ByteArray>();
    stream->readBytes(*bytes, 0, stream->bytesAvailable());
    stream->close();
    return bytes;
}

}

BattleResItem::BattleResItem(int32_t t, std::string url) : type(t), resUrl(std::move(url)) { }

BattleResItem::~BattleResItem() = default;

// Only atlas names are expanded: resUrl "a" gives "texture/a.xml" for the description. XML and
// bitmap items carry their complete path already.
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

void BattleResItem::load()
{
    switch (type) {
    case BattleResNeed::TYPE_ATLAS: {
        // Both halves are loaded before either result is tested, so a missing description does not
        // keep a missing texture from being reported too.
        const bool description = loadPart(Part::AtlasXml);
        const bool texture = loadPart(Part::AtlasPng);
        if (description && texture)
            atlas = runtime::make<engine::textures::TextureAtlas>(atlas_texture, atlas_xml);
        break;
    }
    case BattleResNeed::TYPE_XML:
        loadPart(Part::Xml);
        break;
    case BattleResNeed::TYPE_BITMAP:
        loadPart(Part::Bitmap);
        break;
    default:
        break;
    }
    report();
}

bool BattleResItem::loadPart(Part part)
{
    const std::string path = pathOf(part);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        try {
            auto bytes = readFile(path);
            if (!bytes) {
                engine::utils::StrictMode::reportMissing("battle resource", path);
                if (part == Part::Bitmap)
                    runtime::trace("44444444444");
                // A file in neither folder is not there on the next attempt either.
                return false;
            }
            // Decoding sits inside the try, so content that fails to parse is read again from the
            // file.
            decode(part, bytes);
            return true;
        } catch (const std::exception& e) {
            runtime::trace("[BattleResItem] " + path + " unreadable: " + e.what());
        }
    }
    return false;
}

void BattleResItem::decode(Part part, const Ref<runtime::utils::ByteArray>& bytes)
{
    switch (part) {
    case Part::Xml:
        xml = runtime::xml::XML::parse(bytes->toString());
        break;
    case Part::AtlasXml:
        atlas_xml = runtime::xml::XML::parse(bytes->toString());
        break;
    case Part::AtlasPng:
        atlas_texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
        break;
    // Kept as raw bytes; BattleRes::getTexture turns them into a texture.
    case Part::Bitmap:
        ctfData = bytes;
        break;
    }
}

void BattleResItem::report()
{
    if (_reported)
        return;
    // Set before the callback runs, so a load() called from inside it cannot report a second time.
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
    // The atlas disposes of the texture it was built on, so the texture is disposed of directly
    // only when no atlas exists.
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
    _okFunc = nullptr;
    _reported = true;
}

}
