/*
 * Gathers pictures that want the same atlas file, so that one of them reads it and the others wait
 * for the result. A request enters at the item's addNeed(), which queues it under its file path
 * and starts a read if the pool has none running. When a read ends, handlerOneNeedLoadOk() moves
 * on to the next need in STATE_ZERO; the finished need must have left that state by then, or it
 * would start again. The singleton keeps the pools in creation order, pool 0 first.
 */
#include "lumo/common/image/ResTexturePool.h"

#include "lumo/common/CommonReset.h"
#include "engine/textures/TextureAtlas.h"
#include "lumo/common/Debug.h"
#include "lumo/common/image/ResTextureImageBase.h"
#include "lumo/common/image/ResTexturePoolItem.h"
#include "lumo/common/image/ResTexturePoolNeed.h"
#include "runtime/Errors.h"

namespace lumo::common::image {

using runtime::Ref;

// --- ResTexturePool ---

ResTexturePool& ResTexturePool::getInstance()
{
    static Ref<ResTexturePool> instance;
    static const bool resettable = (registerCommonReset([] {
        // A need holds its loading picture, which holds the pool, which holds the need; without
        // breaking that ring here, the pools could outlive the reset.
        if (instance) {
            for (const Ref<ResTexturePoolItem>& pool : instance->_vecPoolItem)
                pool->dropLoads();
        }
        instance = nullptr;
    }), true);
    (void)resettable;
    if (!instance)
        instance = makeGuarded(_createInternal, [] { return runtime::make<ResTexturePool>(); });
    return *instance;
}

ResTexturePool::ResTexturePool()
{
    if (!_createInternal)
        throw runtime::Error("please use ResTexturePool.getInstance() instead!", 0);
    _vecPoolItem.push_back(runtime::make<ResTexturePoolItem>(0));
}

int32_t ResTexturePool::addOnePool(runtime::Listener okFunc)
{
    // Read before the counter goes up: the first call gives 1, the second 2, and a release does
    // not lower the counter.
    int32_t index = getNextPoolIndex();
    auto pool = runtime::make<ResTexturePoolItem>(index);
    pool->setOkFunc(std::move(okFunc));
    ++_poolCreateNum;
    _vecPoolItem.push_back(pool);
    return index;
}

void ResTexturePool::releaseOnePool(int32_t index)
{
    // Runs newest first and stops before slot 0: with three pools, slots 2 and 1 are looked at.
    // Pool 0 therefore stays, and currentPool() can rely on a non-empty list.
    for (size_t slot = _vecPoolItem.size(); slot-- > 1;) {
        if (_vecPoolItem[slot]->index() == index) {
            Ref<ResTexturePoolItem> pool = _vecPoolItem[slot];
            pool->releaseFromPool();
            _vecPoolItem.erase(_vecPoolItem.begin() + static_cast<ptrdiff_t>(slot));
            return;
        }
    }
}

Ref<ResTexturePoolItem> ResTexturePool::currentPool() const { return _vecPoolItem.back(); }

Ref<ResTexturePoolItem> ResTexturePool::getPoolByIndex(int32_t index) const
{
    for (size_t slot = _vecPoolItem.size(); slot-- > 0;) {
        if (_vecPoolItem[slot]->index() == index)
            return _vecPoolItem[slot];
    }
    return nullptr;
}

// --- ResTexturePoolItem ---

Ref<ResTexturePoolNeed> ResTexturePoolItem::getNeed(std::string_view key) const
{
    for (size_t i = _vecNeed.size(); i-- > 0;) {
        if (_vecNeed[i]->textureStr() == key)
            return _vecNeed[i];
    }
    return nullptr;
}

Ref<ResTexturePoolNeed> ResTexturePoolItem::addNeed(const std::string& key, const Ref<ResTextureImageBase>& image)
{
    if (Ref<ResTexturePoolNeed> need = getNeed(key)) {
        need->addNeed(image);
        return need;
    }
    auto need = runtime::make<ResTexturePoolNeed>(key);
    need->addNeed(image);
    _vecNeed.push_back(need);
    // A need queued during a read stays in STATE_ZERO until handlerOneNeedLoadOk() reaches it. For
    // requests A, B, A, the read of A starts, B queues and the third joins A.
    if (_loading)
        return need;
    Debug::qeTrace("/////////Pool开始加载" + key + "and poolid = " + std::to_string(_index));
    _loading = need->loadImageNow();
    return need;
}

void ResTexturePoolItem::handlerOneNeedLoadOk()
{
    _loading = false;
    Debug::qeTrace("/////////加完了一个////poolid=" + std::to_string(_index));
    for (size_t i = 0; i < _vecNeed.size(); ++i) {
        Ref<ResTexturePoolNeed> need = _vecNeed[i];
        if (need->state() != ResTexturePoolNeed::STATE_ZERO)
            continue;
        Debug::qeTrace("/////////，Pool开始加载" + need->textureStr() + " and poolid=" + std::to_string(_index));
        // False means that the waiting pictures are gone and the need is now failed, so the scan
        // goes on.
        if (need->loadImageNow()) {
            _loading = true;
            return;
        }
    }
    if (_okFunc) {
        // The copy keeps the callable alive should it replace _okFunc while running.
        runtime::Listener ok = _okFunc;
        ok(nullptr, runtime::Value());
    }
}

void ResTexturePoolItem::dropLoads()
{
    for (const Ref<ResTexturePoolNeed>& need : _vecNeed)
        need->loadEnded();
}

void ResTexturePoolItem::releaseFromPool()
{
    for (size_t i = _vecNeed.size(); i-- > 0;)
        _vecNeed[i]->release();
    _vecNeed.clear();
    _released = true;
}

// --- ResTexturePoolNeed ---

void ResTexturePoolNeed::addNeed(const Ref<ResTextureImageBase>& image)
{
    for (const auto& w : _vecRIWating) {
        if (w.lock() == image)
            return;
    }
    _vecRIWating.push_back(image);
}

bool ResTexturePoolNeed::loadImageNow()
{
    // The first waiting picture reads the files; a picture already gone hands the job on.
    while (!_vecRIWating.empty()) {
        // The picture stays in the waiting list, so notifyAllOK() serves it along with the others.
        Ref<ResTextureImageBase> first = _vecRIWating.front().lock();
        if (first) {
            _loader = first;
            first->loadImageNow();
            return true;
        }
        _vecRIWating.erase(_vecRIWating.begin());
    }
    _state = STATE_FAILED;
    return false;
}

void ResTexturePoolNeed::notifyAllOK()
{
    if (_state != STATE_OK || !_atlas)
        return;
    std::vector<std::weak_ptr<ResTextureImageBase>> waiting;
    // Emptied first, so a picture that queues again from atlasOK() does not disturb the loop.
    waiting.swap(_vecRIWating);
    for (size_t i = waiting.size(); i-- > 0;) {
        Ref<ResTextureImageBase> image = waiting[i].lock();
        if (!image || image->disposed())
            continue;
        image->setAtlas(_atlas);
        image->atlasOK();
    }
}

// Waiting pictures are forgotten without being told.
void ResTexturePoolNeed::notifyAllFailed() { _vecRIWating.clear(); }

void ResTexturePoolNeed::release()
{
    if (_atlas) {
        _atlas->dispose();
        _atlas = nullptr;
    }
    _vecRIWating.clear();
}

}
