/*
 * Shows one region of an atlas that many pictures may share, loading each atlas once per pool.
 * loadImage() asks the pool for the atlas path and then shows it, waits for it, or registers this
 * image under the path. loadImageNow() performs the load: it takes the XML and texture from the
 * cache or reads both files, and loadok() or loadfailed() passes the outcome to the pool entry
 * once. atlasOK() finally finds the region named by the item's record and adds it as a child.
 * Subclasses supply the path, table and field.
 */
#include "lumo/common/image/ResTextureImageBase.h"

#include "engine/utils/StrictMode.h"
#include "engine/display/Image.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/common/Debug.h"
#include "lumo/common/VQUtil.h"
#include "lumo/common/dat/DatTool.h"
#include "lumo/common/enum/ItemType.h"
#include "lumo/common/image/ResTexturePool.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/common/image/ResTexturePoolNeed.h"
#include "lumo/ui/common/UICacheManager.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/net/URLLoader.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/Timing.h"
#include "runtime/xml/XML.h"

namespace lumo::common::image {

using runtime::Listener;
using runtime::Ref;
using runtime::Value;
using runtime::utils::ByteArray;
using ui::common::UICacheManager;

namespace {

// Runs `step` on a later loop iteration, unless the image is gone by then.
void later(ResTextureImageBase* image, void (ResTextureImageBase::*step)())
{
    // The raw pointer is used only while the locked reference keeps the image alive.
    std::weak_ptr<runtime::Object> weak = image->selfRef();
    runtime::utils::setTimeout([weak, image, step] {
        if (auto keep = weak.lock())
            (image->*step)();
    }, 1);
}

}

ResTextureImageBase::ResTextureImageBase(int32_t id, int32_t poolId)
    : _poolid(poolId)
    , _id(id)
{
}

ResTextureImageBase::~ResTextureImageBase()
{
    // The pending callback holds a weak reference, so this merely drops a timer that has nothing
    // left to do.
    if (_timeId)
        runtime::utils::clearTimeout(_timeId);
}

void ResTextureImageBase::loadImage()
{
    ResTexturePool& pools = ResTexturePool::getInstance();
    if (_poolid != -1)
        _poolitem = pools.getPoolByIndex(_poolid);
    // Pool id -1, or an id without a pool, falls back to the current pool.
    if (!_poolitem)
        _poolitem = pools.currentPool();
    const std::string path = filePath();
    // An empty path means there is no atlas to ask for; the picture stays empty and the pool hears
    // nothing.
    if (path.empty())
        return;
    Ref<ResTexturePoolNeed> need = _poolitem->getNeed(path);
    auto self = std::static_pointer_cast<ResTextureImageBase>(selfRef());
    // The first picture to ask registers the path; later ones find the entry and join it, so the
    // file is not requested again.
    if (!need) {
        _poolitem->addNeed(path, self);
    } else if (need->state() == ResTexturePoolNeed::STATE_OK) {
        _atlas = need->atlas();
        // The atlas is already there, so the image appears before loadImage() returns.
        atlasOK();
    } else if (need->state() == ResTexturePoolNeed::STATE_FAILED) {
        flatten();
    } else {
        need->addNeed(self);
    }
}

void ResTextureImageBase::loadImageNow()
{
    Debug::qeTrace("pool开始加载一个新图片");
    // Fixed for the whole load, because file names, cache keys and the pool lookup at the end have
    // to agree.
    _loadingPath = filePath();
    UICacheManager& cache = UICacheManager::getInstance();
    // The cache counts only with a positive key, the same condition under which finished loads are
    // stored in it.
    if (cache.key > 0 && cache.riHasCached(_loadingPath)) {
        try {
            std::string text = cache.getRiXMLCacheData(_loadingPath).value_or("");
            if (!text.empty()) {
                _xml = runtime::xml::XML::parse(text);
                _DEBUG_xmlOK = true;
            }
            if (auto bytes = cache.getRiCacheData(_loadingPath)) {
                _texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
                _DEBUG_pngOK = true;
            }
        } catch (const runtime::Error& e) {
            runtime::trace("[ResTextureImageBase] cached " + _loadingPath + " unusable: " + e.what());
        }
        if (_DEBUG_xmlOK && _DEBUG_pngOK) {
            std::weak_ptr<runtime::Object> weak = selfRef();
            // Even with both halves at hand, loadok() waits a tick, so the pool is notified after
            // this call has returned, as with files.
            _timeId = runtime::utils::setTimeout([weak, this] {
                if (auto keep = weak.lock())
                    loadok();
            }, 1);
            return;
        }
        // Only one half was usable: both files are read again.
        _DEBUG_xmlOK = _DEBUG_pngOK = false;
        // Flags and data are dropped together. A flag left up would let the first file to finish
        // call loadok() while the other half is missing.
        _xml = nullptr;
        if (_texture) {
            _texture->dispose();
            _texture = nullptr;
        }
    }
    // The two files load side by side and may finish in either order; whichever comes second calls
    // loadok().
    startXml();
    startPng();
}

void ResTextureImageBase::startXml()
{
    // For Face/icon/icon_4 this reads texture/Face/icon/icon_4.xml.
    startLoad(xmlLoader, "texture/" + _loadingPath + ".xml", nullptr, &ResTextureImageBase::onXmlComplete,
        &ResTextureImageBase::onXmlFailed);
}

void ResTextureImageBase::startPng()
{
    startLoad(ctfLoader, "texture/" + _loadingPath + "." + Constants::imageExtension(), "binary",
        &ResTextureImageBase::onPngComplete, &ResTextureImageBase::onPngFailed);
}

// Common to both files: the loader is passed by reference so that the member is set here, and
// exactly one of the two callbacks' paths is taken for a missing file, the failed one.
void ResTextureImageBase::startLoad(Ref<runtime::net::URLLoader>& loader, const std::string& path, const char* dataFormat,
    void (ResTextureImageBase::*complete)(), void (ResTextureImageBase::*failed)())
{
    auto file = Constants::getSafeFile(path);
    if (!file) {
        // A missing file fails as a failed load would, after the caller has returned.
        engine::utils::StrictMode::reportMissing("texture file", path);
        later(this, failed);
        return;
    }
    loader = runtime::make<runtime::net::URLLoader>();
    if (dataFormat)
        loader->setDataFormat(dataFormat);
    // Listeners are attached before load() so that no event can slip past them.
    loader->addEventListener("complete", Listener(this, complete));
    loader->addEventListener("ioError", Listener(this, failed));
    loader->addEventListener("securityError", Listener(this, failed));
    loader->load(runtime::net::URLRequest(file->url()));
}

void ResTextureImageBase::detach(Ref<runtime::net::URLLoader>& loader, void (ResTextureImageBase::*complete)(),
    void (ResTextureImageBase::*failed)())
{
    if (!loader)
        return;
    // The same object and method pairs as in startLoad() are needed here, or the listeners would
    // stay attached.
    loader->removeEventListener("complete", Listener(this, complete));
    loader->removeEventListener("ioError", Listener(this, failed));
    loader->removeEventListener("securityError", Listener(this, failed));
    loader = nullptr;
}

void ResTextureImageBase::onXmlComplete()
{
    Debug::qeTrace("ResTextureImageBase xml load complete: " + _loadingPath);
    // The text is taken before detach(), which clears the loader.
    std::string text = xmlLoader ? xmlLoader->data().toString() : std::string();
    detach(xmlLoader, &ResTextureImageBase::onXmlComplete, &ResTextureImageBase::onXmlFailed);
    try {
        _xml = runtime::xml::XML::parse(text);
    } catch (const runtime::Error& e) {
        runtime::trace("[ResTextureImageBase] texture/" + _loadingPath + ".xml damaged: " + e.what());
        // Damaged XML counts as a failed attempt, so the file is read again while tries remain.
        onXmlFailed();
        return;
    }
    _DEBUG_xmlOK = true;
    UICacheManager& cache = UICacheManager::getInstance();
    // Stored only after parsing has worked, so damaged text does not enter the cache.
    if (cache.key >= 1)
        cache.riXMLCache[_loadingPath] = text;
    if (_DEBUG_pngOK)
        loadok();
    else
        Debug::qeTrace("ResTexutreImageBase png/ctf 还没有加完，等待 Png/ctf 加载完成");
}

void ResTextureImageBase::onXmlFailed()
{
    detach(xmlLoader, &ResTextureImageBase::onXmlComplete, &ResTextureImageBase::onXmlFailed);
    // The counter includes the first attempt: starting from 3, the file is read three times before
    // the load fails.
    if (--_DEBUG_xmlTestTimeLeft >= 1)
        startXml();
    else
        loadfailed();
}

void ResTextureImageBase::onPngComplete()
{
    Debug::qeTrace("ResTextureImageBase LoadComplete png/ctf:" + _loadingPath);
    Ref<ByteArray> bytes = ctfLoader ? ctfLoader->data().as<ByteArray>() : nullptr;
    detach(ctfLoader, &ResTextureImageBase::onPngComplete, &ResTextureImageBase::onPngFailed);
    try {
        // Missing data takes the same way as a damaged texture, through the catch below to another
        // try.
        if (!bytes)
            throw runtime::Error("no data");
        _texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
    } catch (const runtime::Error& e) {
        runtime::trace("[ResTextureImageBase] texture/" + _loadingPath + ".ctf damaged: " + e.what());
        onPngFailed();
        return;
    }
    _DEBUG_pngOK = true;
    UICacheManager& cache = UICacheManager::getInstance();
    // The cache gets a copy, so it does not share the loader's buffer.
    if (cache.key >= 1)
        cache.riCache[_loadingPath] = UICacheManager::copyOf(*bytes);
    if (_DEBUG_xmlOK) {
        Debug::qeTrace("ResTexutreImageBase xml已经加完了，通知上层" + _loadingPath);
        loadok();
    } else {
        Debug::qeTrace("ResTexutreImageBase xml 还没有加完，等待 xml 加载完成" + _loadingPath);
    }
}

void ResTextureImageBase::onPngFailed()
{
    detach(ctfLoader, &ResTextureImageBase::onPngComplete, &ResTextureImageBase::onPngFailed);
    // Counts separately from the XML tries, so a retry of one file does not use up those of the
    // other.
    if (--_DEBUG_pngTextTimeLest >= 1)
        startPng();
    else
        loadfailed();
}

void ResTextureImageBase::loadok()
{
    // Held to the end, since the notifications below may release the last other reference to this
    // image.
    Ref<runtime::Object> keep = selfRef();
    if (_timeId) {
        runtime::utils::clearTimeout(_timeId);
        _timeId = 0;
    }
    // One load reports one result. This also stops a second report when both files fail.
    if (_loadReported)
        return;
    _loadReported = true;
    Ref<engine::textures::TextureAtlas> built;
    try {
        built = runtime::make<engine::textures::TextureAtlas>(_texture, _xml);
    } catch (const runtime::Error& e) {
        runtime::trace("[ResTextureImageBase] atlas texture/" + _loadingPath + " unusable: " + e.what());
    }
    // The members are cleared here because a finished atlas has taken over and a failed load has
    // no more use for them.
    _texture = nullptr;
    _xml = nullptr;
    Ref<ResTexturePoolNeed> need = _poolitem->released() ? nullptr : _poolitem->getNeed(_loadingPath);
    if (need && built) {
        _atlas = built;
        // Atlas and state are set before notifyAllOK(), so that pictures told now find the entry
        // complete.
        need->setAtlas(built);
        need->setState(ResTexturePoolNeed::STATE_OK);
        need->notifyAllOK();
    } else if (need) {
        need->setState(ResTexturePoolNeed::STATE_FAILED);
        need->notifyAllFailed();
    } else if (built) {
        // Its pool was released while it loaded: nobody will show or release it.
        built->dispose();
    }
    if (need)
        need->loadEnded();
    // The pool is told last and on failure too, so its count of running loads is not left waiting
    // for this one.
    _poolitem->handlerOneNeedLoadOk();
}

void ResTextureImageBase::loadfailed()
{
    Ref<runtime::Object> keep = selfRef();
    if (_loadReported)
        return;
    _loadReported = true;
    // The texture may have arrived although the XML failed; no atlas owns it yet, so it is
    // disposed here.
    if (_texture) {
        _texture->dispose();
        _texture = nullptr;
    }
    _xml = nullptr;
    Ref<ResTexturePoolNeed> need = _poolitem->getNeed(_loadingPath);
    if (need) {
        need->setState(ResTexturePoolNeed::STATE_FAILED);
        need->notifyAllFailed();
        need->loadEnded();
    }
    _poolitem->handlerOneNeedLoadOk();
}

void ResTextureImageBase::atlasOK()
{
    // A disposed picture can still be the one that loads the atlas for others, so it must not add
    // a child when the result comes.
    if (_disposed || !_atlas)
        return;
    std::optional<std::string> region = textureStr();
    // Without a region name, or with one the atlas lacks, the picture stays empty.
    if (!region)
        return;
    Ref<engine::textures::Texture> texture = _atlas->getTexture(*region);
    if (!texture)
        return;
    _image = runtime::make<engine::display::Image>(texture);
    addChild(_image);
    // Comes after addChild() so that the flattened content includes the image.
    flatten();
}

double ResTextureImageBase::width()
{
    // Takes the texture's own size, so scaling of this sprite does not count; before the image
    // exists a predicted size stands in.
    return _image ? _image->texture()->width() : predictWidth();
}

double ResTextureImageBase::height()
{
    return _image ? _image->texture()->height() : predictHeight();
}

const std::string& ResTextureImageBase::datType()
{
    // Made on first use, because an overridden createDatType() cannot be reached from the base
    // constructor. An empty name is not kept and is asked for again next time.
    if (!_datTypeMade) {
        _datType = createDatType();
        _datTypeMade = !_datType.empty();
    }
    return _datType;
}

Value ResTextureImageBase::datobj()
{
    // The record is kept once found; a missing one is looked up again on the next call.
    if (_datobj.isNullish() && !datType().empty())
        _datobj = dat::DatTool::getDatObj(datType(), Value(_id));
    return _datobj;
}

// An alternative to datobj() for tables whose entries are members of the record "items". Both fill
// _datobj, so one image should use just one of them.
Value ResTextureImageBase::itemsRecord()
{
    if (_datobj.isNullish()) {
        dat::DatTool::getDatFileObj(datType());
        Value items = dat::DatTool::getDatObj(datType(), Value("items"));
        Value record = items[std::to_string(_id)];
        // A missing member is stored as null and is looked up again next time.
        _datobj = record.isUndefined() ? Value::null() : record;
    }
    return _datobj;
}

std::optional<std::string> ResTextureImageBase::textureStr()
{
    // Only a found name is kept. The field is given as a path such as "icon.texture", and a lookup
    // that throws gives no name, not an error to the caller.
    if (!_textureStr) {
        try {
            Value v = VQUtil::getFromObject(datobj(), Value(textureStrPath()));
            if (!v.isNullish())
                _textureStr = v.toString();
        } catch (const runtime::Error& e) {
            // A missing or damaged table leaves the picture empty.
            runtime::trace(std::string("[ResTextureImageBase] no record for ") + std::to_string(_id) + ": " + e.what());
        }
    }
    return _textureStr;
}

std::string ResTextureImageBase::createItemType()
{
    const char* type = enum_::ItemType::getItemTypeByItemid(_id);
    // An id of no kind becomes empty text, which path and record lookups treat as having no table.
    return type ? type : std::string();
}

runtime::geom::Point ResTextureImageBase::globelPoint()
{
    // Worked out once and then kept, so the point does not follow later moves of the picture.
    if (!globalpoint)
        globalpoint = localToGlobal(runtime::geom::Point(0, 0));
    return *globalpoint;
}

void ResTextureImageBase::flattenParent()
{
    // Does nothing without a parent or when the parent is no Sprite.
    if (auto* sprite = dynamic_cast<engine::display::Sprite*>(parent()))
        sprite->flatten();
}

void ResTextureImageBase::dispose()
{
    // Set first, so that an atlas arriving later is ignored by atlasOK().
    _disposed = true;
    if (_image) {
        _image->removeFromParent(true);
        _image = nullptr;
    }
    // A load this image performs goes on for the other pictures of its key.
    Sprite::dispose();
}

}
