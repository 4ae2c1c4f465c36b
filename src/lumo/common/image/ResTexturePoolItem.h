#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"

namespace lumo::common::image {

class ResTextureImageBase;
class ResTexturePoolNeed;

// One texture pool: the atlas files its pictures asked for, loaded one after another in the
// order of first request.
class ResTexturePoolItem : public runtime::Object {
public:
    explicit ResTexturePoolItem(int32_t index) : _index(index) {}

    std::string className() const override { return "lumo.common.image::ResTexturePoolItem"; }

    int32_t index() const { return _index; }
    runtime::Ref<ResTexturePoolNeed> getNeed(std::string_view key) const;
    // One load of this pool ended, well or not: the next queued need starts, or okFunc runs.
    void handlerOneNeedLoadOk();
    runtime::Ref<ResTexturePoolNeed> addNeed(const std::string& key, const runtime::Ref<ResTextureImageBase>& image);
    // Called each time the pool runs out of files to load, while its owner lives.
    void setOkFunc(runtime::Listener okFunc) { _okFunc = std::move(okFunc); }
    void releaseFromPool();
    // Lets go of the pictures reading files for this pool, whose loads will not be awaited
    // (tests forgetting the pools); a load in flight holds its picture, which holds the pool.
    void dropLoads();

    bool loading() const { return _loading; }
    bool released() const { return _released; }
    size_t needCount() const { return _vecNeed.size(); }

private:
    int32_t _index;
    bool _loading = false;
    bool _released = false;
    std::vector<runtime::Ref<ResTexturePoolNeed>> _vecNeed;
    runtime::Listener _okFunc;
};

}
