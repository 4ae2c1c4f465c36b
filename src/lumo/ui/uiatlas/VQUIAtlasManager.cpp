/*
 * Loads UI atlases one at a time for the controls that declare them and frees those no control
 * uses. _vecAtlasItem is both store and queue: items before _indexLoaded are ready, the one at it
 * is next or loading, the rest wait. A control calls add for its names, then load; loadAtlas
 * fetches from the cache or from disk, finishItem builds the atlas and tells the controls that now
 * have all of theirs, and next carries on. release undoes add and must keep _indexLoaded in step
 * with the vector.
 */
#include "lumo/ui/uiatlas/VQUIAtlasManager.h"

#include "lumo/common/CommonReset.h"
#include <algorithm>

#include "engine/utils/StrictMode.h"
#include "engine/textures/ConcreteTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Constants.h"
#include "lumo/net/client/UiHooks.h"
#include "lumo/ui/common/UICacheManager.h"
#include "lumo/ui/uiatlas/IAtlasClient.h"
#include "runtime/Errors.h"
#include "runtime/Listener.h"
#include "runtime/Log.h"
#include "runtime/filesystem/File.h"
#include "runtime/filesystem/FileStream.h"
#include "runtime/net/URLLoader.h"
#include "runtime/utils/ByteArray.h"
#include "runtime/utils/Timing.h"
#include "runtime/xml/XML.h"

namespace lumo::ui::uiatlas {

using lumo::common::Constants;
using runtime::Listener;
using runtime::Ref;
using runtime::utils::ByteArray;
using ui::common::UICacheManager;

namespace {

// Pairs the raw pointer with the lifetime token; comparisons use the token, so a new object at an
// old address does not match.
AtlasControl controlOf(runtime::Object& control) { return AtlasControl { control.lifetimeToken(), &control }; }

// The texture file read again, as a lost context needs it; null when it is gone.
Ref<ByteArray> readTextureFile(const std::string& path)
{
    try {
        auto file = Constants::getSafeFile(path);
        if (!file)
            return nullptr;
        runtime::filesystem::FileStream stream;
        stream.open(file, "read");
        auto bytes = runtime::make<ByteArray>();
        stream.readBytes(*bytes);
        stream.close();
        return bytes;
    } catch (const runtime::Error& e) {
        runtime::trace("[VQUIAtlasManager] " + path + ": " + e.what());
        return nullptr;
    }
}

void tellLoaded(const AtlasControl& control)
{
    // The token is checked first because the raw pointer may dangle once it has expired.
    if (control.expired())
        return;
    // Held for the length of the call, so a control that disposes itself stays valid.
    Ref<runtime::Object> keep = control.object->selfRef();
    if (auto* client = dynamic_cast<IAtlasClient*>(control.object))
        client->loadAtlasComplete();
}

}

VQUIAtlasManager& VQUIAtlasManager::getInstance()
{
    static Ref<VQUIAtlasManager> instance;
    // A static initialiser runs once, so the reset is registered a single time however often the
    // instance is rebuilt.
    static const bool resettable = (lumo::common::registerCommonReset([] { instance = nullptr; }), true);
    (void)resettable;
    if (!instance) {
        // The constructor throws unless this flag is up; Reset lowers it even when make throws.
        _createdInternal = true;
        struct Reset {
            ~Reset() { _createdInternal = false; }
        } reset;
        instance = runtime::make<VQUIAtlasManager>();
    }
    return *instance;
}

VQUIAtlasManager::VQUIAtlasManager()
{
    if (!_createdInternal)
        throw runtime::Error("please use VQUIAtlasManager.getInstance() instead!");
}

VQUIAtlasManager::~VQUIAtlasManager()
{
    // A load or timer still under way is stopped here, as both would call back into this object.
    if (ctfLoader)
        ctfLoader->close();
    if (_laterTimeId)
        runtime::utils::clearTimeout(_laterTimeId);
}

// The folder is the part before the first underscore: "ui_xinfalist" gives
// "resources/ui/ui_xinfalist". A name without an underscore gets an empty folder.
std::string VQUIAtlasManager::atlasPath(const std::string& name)
{
    size_t underscore = name.find('_');
    std::string folder = underscore == std::string::npos ? std::string() : name.substr(0, underscore);
    return "resources/" + folder + "/" + name;
}

// The pointer goes into a vector, so it holds only until an entry is added or erased.
VQUIAtlasManager::Entry* VQUIAtlasManager::entryOf(const AtlasControl& control)
{
    for (Entry& e : _dicControlToAtlasName) {
        if (e.first == control)
            return &e;
    }
    return nullptr;
}

int32_t VQUIAtlasManager::indexOfAtlas(const std::string& name) const
{
    for (size_t i = 0; i < _vecAtlasItem.size(); ++i) {
        if (_vecAtlasItem[i]->name == name)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool VQUIAtlasManager::hasAtlasLoaded(const std::string& name) const
{
    // Only the items before _indexLoaded count; one that is listed but still loading gives false.
    for (int32_t i = 0; i < _indexLoaded && i < static_cast<int32_t>(_vecAtlasItem.size()); ++i) {
        if (_vecAtlasItem[static_cast<size_t>(i)]->name == name)
            return true;
    }
    return false;
}

// False for a control that declared nothing, and also while any one of its names is not loaded,
// including a name whose item was dropped after a failure.
bool VQUIAtlasManager::controllerLoaded(const AtlasControl& control)
{
    Entry* entry = entryOf(control);
    if (!entry)
        return false;
    return std::all_of(entry->second.begin(), entry->second.end(), [this](const std::string& n) { return hasAtlasLoaded(n); });
}

bool VQUIAtlasManager::hasControllerLoaded(runtime::Object& control) { return controllerLoaded(controlOf(control)); }

// Declares only; loading starts with load(). Repeating a name changes nothing, since both the
// control's names and the item's controls are searched before adding.
void VQUIAtlasManager::add(runtime::Object& control, const std::string& name)
{
    AtlasControl c = controlOf(control);
    if (Entry* entry = entryOf(c)) {
        if (std::find(entry->second.begin(), entry->second.end(), name) == entry->second.end())
            entry->second.push_back(name);
    } else {
        _dicControlToAtlasName.emplace_back(c, std::vector<std::string> { name });
    }
    int32_t i = indexOfAtlas(name);
    if (i != -1) {
        auto& controls = _vecAtlasItem[static_cast<size_t>(i)]->controls;
        if (std::find(controls.begin(), controls.end(), c) == controls.end())
            controls.push_back(c);
    } else {
        auto item = runtime::make<VQAtlasItem>();
        item->controls.push_back(c);
        item->name = name;
        // New items go to the end, so the loaded ones stay together in front of _indexLoaded.
        _vecAtlasItem.push_back(item);
    }
}

bool VQUIAtlasManager::load(runtime::Object& control)
{
    AtlasControl c = controlOf(control);
    // When everything is there already, the control is told before load returns true; otherwise it
    // gets false now and the call later.
    if (controllerLoaded(c)) {
        tellLoaded(c);
        return true;
    }
    // A run in progress reaches new items by itself, because next() checks the vector's size again
    // after each item.
    if (!_nowloading)
        startUpLoading();
    return false;
}

void VQUIAtlasManager::startUpLoading()
{
    if (_nowloading)
        return;
    if (_indexLoaded < static_cast<int32_t>(_vecAtlasItem.size()))
        loadAtlas();
    else
        stopLoading();
}

// Only lets go of the loader. _nowloading stays true, because the callers go on to finishItem or
// dropFailed, and next() there decides whether the run ends.
void VQUIAtlasManager::stopLoading()
{
    if (!_nowloading)
        return;
    if (ctfLoader) {
        ctfLoader->removeEventListener("complete", Listener(this, &VQUIAtlasManager::onLoaderComplete));
        ctfLoader->removeEventListener("ioError", Listener(this, &VQUIAtlasManager::onError));
        ctfLoader->removeEventListener("securityError", Listener(this, &VQUIAtlasManager::onError));
        ctfLoader = nullptr;
    }
}

void VQUIAtlasManager::loadAtlas()
{
    _nowloading = true;
    Ref<VQAtlasItem> item = _vecAtlasItem[static_cast<size_t>(_indexLoaded)];
    // Remembered apart from the vector, because release() may remove the item before its data
    // arrives.
    _inFlight = item;
    UICacheManager& cache = UICacheManager::getInstance();
    if (cache.key >= 2 && cache.uiHasCached(item->name)) {
        std::weak_ptr<runtime::Object> self = weak_from_this();
        // The timer makes a cached atlas finish after loadAtlas has returned, as a file load does.
        // The weak reference keeps the callback from touching a manager that is gone.
        _laterTimeId = runtime::utils::setTimeout([self, this] {
            if (!self.expired())
                cacheComplete();
        }, 1);
        return;
    }
    const std::string p = atlasPath(item->name);
    auto xmlFile = Constants::getSafeFile(p + ".xml");
    auto textureFile = Constants::getSafeFile(p + "." + Constants::imageExtension());
    // Both files are looked up before the load starts. dropFailed moves on to the next item
    // itself, so each branch returns at once.
    if (!xmlFile) {
        dropFailed(p + ".xml" + " 不存在，请核实！");
        return;
    }
    if (!textureFile) {
        dropFailed(p + ".ctf" + " 不存在，请核实！");
        return;
    }
    ctfLoader = runtime::make<runtime::net::URLLoader>();
    ctfLoader->setDataFormat("binary");
    ctfLoader->addEventListener("complete", Listener(this, &VQUIAtlasManager::onLoaderComplete));
    ctfLoader->addEventListener("ioError", Listener(this, &VQUIAtlasManager::onError));
    ctfLoader->addEventListener("securityError", Listener(this, &VQUIAtlasManager::onError));
    ctfLoader->load(runtime::net::URLRequest(textureFile->url()));
}

void VQUIAtlasManager::onLoaderComplete()
{
    // Taken before stopLoading, which drops the loader; data that is not a ByteArray is replaced
    // by an empty one.
    Ref<ByteArray> bytes = ctfLoader ? ctfLoader->data().as<ByteArray>() : nullptr;
    stopLoading();
    finishItem(bytes ? bytes : runtime::make<ByteArray>(), nullptr);
}

void VQUIAtlasManager::onError()
{
    stopLoading();
    std::string name = _inFlight ? _inFlight->name : std::string();
    dropFailed("加载ui资源时候出错，请check该资源是否存在!  " + name);
}

void VQUIAtlasManager::cacheComplete()
{
    // Zeroed so that the destructor does not clear a timer that has already fired.
    if (_laterTimeId) {
        runtime::utils::clearTimeout(_laterTimeId);
        _laterTimeId = 0;
    }
    UICacheManager& cache = UICacheManager::getInstance();
    Ref<ByteArray> bytes = _inFlight ? cache.getUICacheData(_inFlight->name) : nullptr;
    std::string text = _inFlight ? cache.getUIXMLCacheData(_inFlight->name).value_or("") : std::string();
    finishItem(bytes ? bytes : runtime::make<ByteArray>(), &text);
}

// A null cachedXml means the item came from disk: the XML is then read from its file and the cache
// may be filled. Otherwise both parts came from the cache.
void VQUIAtlasManager::finishItem(const Ref<ByteArray>& textureBytes, const std::string* cachedXml)
{
    Ref<VQAtlasItem> item = std::move(_inFlight);
    // Compares identity, not just position, since release() may have shifted the vector. With A
    // and B loaded and C loading at index 2, releasing A moves C to 1 and _indexLoaded to 1, so C
    // is still found.
    bool listed = item && _indexLoaded < static_cast<int32_t>(_vecAtlasItem.size())
        && _vecAtlasItem[static_cast<size_t>(_indexLoaded)] == item;
    if (!listed) {
        // Released while it loaded: its texture is never built and goes with the bytes.
        if (_indexLoaded >= static_cast<int32_t>(_vecAtlasItem.size()))
            net::client::UiHooks::callHideLoading();
        next();
        return;
    }
    const std::string p = atlasPath(item->name);
    Ref<engine::textures::ConcreteTexture> texture;
    try {
        texture = engine::textures::Texture::fromCtfData(textureBytes, 1, false, nullptr);
        std::string text;
        if (cachedXml) {
            text = *cachedXml;
        } else {
            auto xmlFile = Constants::getSafeFile(p + ".xml");
            if (!xmlFile)
                throw runtime::Error(p + ".xml" + " 不存在，请核实！");
            runtime::filesystem::FileStream stream;
            stream.open(xmlFile, "read");
            text = stream.readMultiByte(stream.bytesAvailable(), "utf-8");
            stream.close();
        }
        Ref<runtime::xml::XML> xml = runtime::xml::XML::parse(text);
        UICacheManager& cache = UICacheManager::getInstance();
        // Reached only when the texture was built and the XML parsed, so data that fails either
        // step is not cached.
        if (!cachedXml && cache.key >= 2) {
            cache.uiCache[item->name] = UICacheManager::copyOf(*textureBytes);
            cache.uiXMLCache[item->name] = text;
        }
        // The GPU holds the pixels; the file's bytes are read again only for a lost context,
        // from where they came.
        if (cachedXml)
            texture->releaseSourceBytes([name = item->name] { return UICacheManager::getInstance().getUICacheData(name); });
        else
            texture->releaseSourceBytes([path = p + "." + Constants::imageExtension()] { return readTextureFile(path); });
        item->atlas = runtime::make<engine::textures::TextureAtlas>(texture, xml);
    } catch (const runtime::Error& e) {
        // The atlas is assigned last in the try block, so after an error the texture belongs to no
        // item and has to be freed here.
        if (texture)
            texture->dispose();
        dropFailed("加载ui资源时候出错，请check该资源是否存在!  " + item->name + " (" + e.what() + ")");
        return;
    }
    // Raised before the controls are told, because controllerLoaded counts only items below it.
    // _nowloading is still true during those calls, so a load() made inside one starts no second
    // run; next() picks up what it added.
    ++_indexLoaded;
    notifyControls(*item);
    next();
}

void VQUIAtlasManager::notifyControls(VQAtlasItem& item)
{
    // A copy: a control told here may declare, load or release atlases.
    std::vector<AtlasControl> controls = item.controls;
    for (const AtlasControl& c : controls) {
        // A control that declared two atlases is passed over after the first and told after the
        // second. One released by an earlier call in this loop has no entry left and is skipped.
        if (controllerLoaded(c))
            tellLoaded(c);
    }
}

// Erases the item at _indexLoaded without raising the index, so the following item slides into
// that place and next() loads it.
void VQUIAtlasManager::dropFailed(const std::string& message)
{
    engine::utils::StrictMode::reportMissing("ui atlas", message);
    runtime::trace("[VQUIAtlasManager] " + message);
    if (_indexLoaded < static_cast<int32_t>(_vecAtlasItem.size())) {
        Ref<VQAtlasItem> item = _vecAtlasItem[static_cast<size_t>(_indexLoaded)];
        item->dispose();
        _vecAtlasItem.erase(_vecAtlasItem.begin() + _indexLoaded);
    }
    _inFlight = nullptr;
    next();
}

// Clearing _nowloading at the end of the queue is what lets a later load() start a new run.
void VQUIAtlasManager::next()
{
    if (_indexLoaded < static_cast<int32_t>(_vecAtlasItem.size()))
        loadAtlas();
    else
        _nowloading = false;
}

// Expired controls are swept out along with the given one, so a control that went away without
// releasing does not hold its atlases beyond the next release.
void VQUIAtlasManager::release(runtime::Object& control)
{
    AtlasControl c = controlOf(control);
    std::erase_if(_dicControlToAtlasName, [&](const Entry& e) { return e.first == c || e.first.expired(); });
    std::vector<size_t> emptied;
    for (size_t i = 0; i < _vecAtlasItem.size(); ++i) {
        auto& controls = _vecAtlasItem[i]->controls;
        std::erase_if(controls, [&](const AtlasControl& x) { return x == c || x.expired(); });
        if (controls.empty()) {
            emptied.push_back(i);
            _vecAtlasItem[i]->dispose();
        }
    }
    // Erased from the back so the collected indexes stay valid, with _indexLoaded lowered for each
    // loaded item that goes. With _indexLoaded 3 and items 1 and 3 emptied, 3 goes first and
    // changes nothing, then 1 goes and _indexLoaded becomes 2.
    for (auto it = emptied.rbegin(); it != emptied.rend(); ++it) {
        _vecAtlasItem.erase(_vecAtlasItem.begin() + static_cast<ptrdiff_t>(*it));
        if (static_cast<int32_t>(*it) < _indexLoaded)
            --_indexLoaded;
    }
}

// Throws for a control that has declared nothing. The result is null when the name is not listed
// or its atlas is still loading, so callers wait for loadAtlasComplete.
Ref<engine::textures::TextureAtlas> VQUIAtlasManager::getAtlas(runtime::Object& control, const std::string& name)
{
    if (!entryOf(controlOf(control)))
        throw runtime::Error("还没有add，不能够得到atlas的引用,atlasName=" + name);
    int32_t i = indexOfAtlas(name);
    if (i == -1)
        return nullptr;
    return _vecAtlasItem[static_cast<size_t>(i)]->atlas;
}

}
