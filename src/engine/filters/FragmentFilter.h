#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/filters/FragmentFilterMode.h"
#include "engine/utils/VertexData.h"
#include "runtime/Object.h"
#include "runtime/Subscription.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"
#include "engine/Forward.h"
#include "runtime/Forward.h"

namespace engine::filters {

// Base of GPU post-processing filters: the object is drawn into a texture, then each pass
// runs the subclass's fragment program over the previous pass's output; the last pass goes
// to the screen (or into a cache texture). Subclasses supply createPrograms and activate.
// Made through create<T>(), so that the subclass's createPrograms runs once it exists.
class FragmentFilter : public runtime::Object {
public:
    static constexpr bool PMA = true;
    static constexpr const char* STD_VERTEX_SHADER = "m44 op, va0, vc0 \nmov v0, va1      \n";
    static constexpr const char* STD_FRAGMENT_SHADER = "tex oc, v0, fs0 <2d, clamp, linear, mipnone>";

    template <class T, class... Args>
    static runtime::Ref<T> create(Args&&... args)
    {
        auto filter = runtime::make<T>(std::forward<Args>(args)...);
        static_cast<FragmentFilter&>(*filter).initialize();
        return filter;
    }

    ~FragmentFilter() override;

    std::string className() const override { return "engine.filters::FragmentFilter"; }

    virtual void dispose();
    virtual void render(display::DisplayObject& object, core::RenderSupport& support, double parentAlpha);
    // The filtered object as a batch in the object's own coordinates: the cache if there is
    // one, else a fresh rendering. The object must be on the stage.
    virtual runtime::Ref<display::QuadBatch> compile(display::DisplayObject& object);

    // Builds the cache at the next render (dropping any existing one).
    virtual void cache();
    virtual void clearCache();
    virtual bool isCached() const { return mCache || mCacheRequested; }

    double resolution() const { return mResolution; }
    // ArgumentError for values <= 0.
    virtual void setResolution(double value);
    const std::string& mode() const { return mMode; }
    virtual void setMode(std::string_view value)
    {
        mMode.assign(value);
        shownChanged();
    }
    double offsetX() const { return mOffsetX; }
    virtual void setOffsetX(double value)
    {
        mOffsetX = value;
        shownChanged();
    }
    double offsetY() const { return mOffsetY; }
    virtual void setOffsetY(double value)
    {
        mOffsetY = value;
        shownChanged();
    }
    double marginX() const { return mMarginX; }
    virtual void setMarginX(double value)
    {
        mMarginX = value;
        shownChanged();
    }
    double marginY() const { return mMarginY; }
    virtual void setMarginY(double value)
    {
        mMarginY = value;
        shownChanged();
    }
    int32_t numPasses() const { return mNumPasses; }
    virtual void setNumPasses(int32_t value)
    {
        mNumPasses = value;
        shownChanged();
    }
    int32_t vertexPosAtID() const { return mVertexPosAtID; }
    virtual void setVertexPosAtID(int32_t value) { mVertexPosAtID = value; }
    int32_t texCoordsAtID() const { return mTexCoordsAtID; }
    virtual void setTexCoordsAtID(int32_t value) { mTexCoordsAtID = value; }
    int32_t baseTextureID() const { return mBaseTextureID; }
    virtual void setBaseTextureID(int32_t value) { mBaseTextureID = value; }
    int32_t mvpConstantID() const { return mMvpConstantID; }
    virtual void setMvpConstantID(int32_t value) { mMvpConstantID = value; }

    // The pass textures (null when none exist), for inspection.
    const std::vector<runtime::Ref<textures::Texture>>* passTextures() const
    {
        return mPassTextures.empty() ? nullptr : &mPassTextures;
    }

protected:
    // ArgumentError when numPasses < 1.
    explicit FragmentFilter(int32_t numPasses = 1, double resolution = 1.0);

    // Builds the programs; called once the filter exists and again after a lost context.
    virtual void createPrograms();
    // Sets program and constants for one pass.
    virtual void activate(int32_t pass, runtime::gpu::GpuContext& context, const textures::Texture& texture);
    // Undoes what activate set that would disturb later drawing.
    virtual void deactivate(int32_t pass, runtime::gpu::GpuContext& context, const textures::Texture& texture);
    // Empty texts stand for the standard programs.
    runtime::Ref<runtime::gpu::GpuProgram> assembleAgal(std::string fragmentShader = {}, std::string vertexShader = {});

    virtual void onContextCreated();
    virtual runtime::Ref<display::QuadBatch> renderPasses(display::DisplayObject& object,
        core::RenderSupport& support, double parentAlpha, bool intoCache);
    virtual void updateBuffers(runtime::gpu::GpuContext& context, const runtime::geom::Rectangle& bounds);
    virtual void updatePassTextures(int32_t width, int32_t height, double scale);
    virtual const runtime::Ref<textures::Texture>& getPassTexture(int32_t pass) const;
    virtual void calculateBounds(display::DisplayObject& object, display::Stage& stage, bool intersectWithStage,
        runtime::geom::Rectangle& result);
    virtual void disposePassTextures();
    virtual void disposeCache();

private:
    void initialize();
    void stopListening();
    // What the filter draws changed: the next frame draws the stage again.
    static void shownChanged();

    int32_t mVertexPosAtID = 0;
    int32_t mTexCoordsAtID = 1;
    int32_t mBaseTextureID = 0;
    int32_t mMvpConstantID = 0;
    int32_t mNumPasses;
    // One texture for a single pass, two used in turn for more; empty when none exist.
    std::vector<runtime::Ref<textures::Texture>> mPassTextures;
    std::string mMode = FragmentFilterMode::REPLACE;
    double mResolution;
    double mMarginX = 0;
    double mMarginY = 0;
    double mOffsetX = 0;
    double mOffsetY = 0;
    utils::FloatVertexData mVertexData { 4, false };
    runtime::Ref<runtime::gpu::GpuVertexBuffer> mVertexBuffer;
    std::vector<uint32_t> mIndexData { 0, 1, 2, 1, 3, 2 };
    runtime::Ref<runtime::gpu::GpuIndexBuffer> mIndexBuffer;
    bool mCacheRequested = false;
    runtime::Ref<display::QuadBatch> mCache;
    runtime::geom::Matrix mProjMatrix;
    std::vector<float> mUploadData;
    // Our listener for a new context on the GpuStage.
    runtime::Subscription mContextCreated;

    static inline runtime::geom::Rectangle sBounds;
    static inline runtime::geom::Rectangle sStageBounds;
    static inline runtime::geom::Matrix sTransformationMatrix;
};

}
