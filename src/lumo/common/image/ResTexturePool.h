#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Listener.h"
#include "runtime/Object.h"

namespace lumo::common::image {

class ResTexturePoolItem;

// The texture pools of the pages. Pool 0 lives for the whole run; a page takes a pool when
// it is built and releases it when it closes, which disposes every atlas of the pool.
class ResTexturePool : public runtime::Object {
public:
    static ResTexturePool& getInstance();

    std::string className() const override { return "lumo.common.image::ResTexturePool"; }

    // A new pool's index (1, 2, 3, ... never reused). `okFunc` runs each time the pool has
    // nothing left to load, while its owner lives.
    int32_t addOnePool(runtime::Listener okFunc = {});
    // Disposes the atlases of a created pool; 0 and unknown indices change nothing.
    void releaseOnePool(int32_t index);
    // The newest live pool (pool 0 when no created pool lives).
    runtime::Ref<ResTexturePoolItem> currentPool() const;
    runtime::Ref<ResTexturePoolItem> getPoolByIndex(int32_t index) const;

    ResTexturePool();

private:
    int32_t getNextPoolIndex() const { return _poolCreateNum + 1; }

    int32_t _poolCreateNum = 0;
    std::vector<runtime::Ref<ResTexturePoolItem>> _vecPoolItem;
    static inline bool _createInternal = false;
};

}
