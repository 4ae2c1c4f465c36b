#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lumo/ui/uiatlas/VQAtlasItem.h"
#include "runtime/Object.h"
#include "runtime/Forward.h"

namespace lumo::ui::uiatlas {

class IAtlasClient;

// Loads the UI atlases that controls declare, one at a time in declaration order, shares a
// loaded atlas among every control that named it and disposes it when the last of them is
// released. Files: "resources/" + the name's part before its first "_" + "/" + name +
// ".xml" and ".ctf".
//
// A completion belongs to the item it was started for: when that item was released
// meanwhile, its texture is dropped and the queue goes on. A missing file, a failed load or
// damaged data is reported, the item is dropped (declared again, it is tried again) and the
// queue goes on.
class VQUIAtlasManager : public runtime::Object {
public:
    static VQUIAtlasManager& getInstance();

    std::string className() const override { return "lumo.ui.uiatlas::VQUIAtlasManager"; }

    // `control` must be an IAtlasClient to be told when its atlases are loaded.
    void add(runtime::Object& control, const std::string& name);
    // True (after calling loadAtlasComplete) when every declared atlas is loaded already.
    bool load(runtime::Object& control);
    // Null while not loaded; Error when the control declared nothing.
    runtime::Ref<engine::textures::TextureAtlas> getAtlas(runtime::Object& control, const std::string& name);
    void release(runtime::Object& control);
    bool hasControllerLoaded(runtime::Object& control);

    // The files of an atlas: "resources/<folder>/<name>".
    static std::string atlasPath(const std::string& name);

    // Inspection for tests and tools.
    const std::vector<runtime::Ref<VQAtlasItem>>& items() const { return _vecAtlasItem; }
    int32_t indexLoaded() const { return _indexLoaded; }
    bool loading() const { return _nowloading; }

    VQUIAtlasManager();
    ~VQUIAtlasManager() override;

private:
    using Entry = std::pair<AtlasControl, std::vector<std::string>>;

    Entry* entryOf(const AtlasControl& control);
    int32_t indexOfAtlas(const std::string& name) const;
    bool hasAtlasLoaded(const std::string& name) const;
    bool controllerLoaded(const AtlasControl& control);
    void startUpLoading();
    void stopLoading();
    void loadAtlas();
    void onLoaderComplete();
    void cacheComplete();
    void onError();
    // Builds the in-flight item's atlas, or reports and drops it, then moves the queue on.
    void finishItem(const runtime::Ref<runtime::utils::ByteArray>& texture, const std::string* xmlText);
    void dropFailed(const std::string& message);
    void next();
    void notifyControls(VQAtlasItem& item);

    std::vector<Entry> _dicControlToAtlasName;
    std::vector<runtime::Ref<VQAtlasItem>> _vecAtlasItem;
    int32_t _indexLoaded = 0;
    bool _nowloading = false;
    uint32_t _laterTimeId = 0;
    runtime::Ref<runtime::net::URLLoader> ctfLoader;
    // The item whose files are being read.
    runtime::Ref<VQAtlasItem> _inFlight;

    static inline bool _createdInternal = false;
};

}
