#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"
#include "toolkit/core/AssignChanged.h"
#include "toolkit/core/IToolkitControl.h"
#include "engine/Forward.h"

namespace toolkit::core {

class ITextEditor;
class ITextRenderer;
class TokenList;
class ValidationQueue;

// Base of every control: setters record invalidation flags and queue the control, and the
// validation queue calls draw() once per frame with all flags recorded since the last draw.
// It also owns the size model (explicit, actual, minimum, maximum, minimum touch area), an
// optional clip rectangle drawn with the scissor, and bounds that follow the actual size.
class ToolkitControl : public engine::display::Sprite, public virtual IToolkitControl {
public:
    static constexpr const char* INVALIDATION_FLAG_ALL = "all";
    static constexpr const char* INVALIDATION_FLAG_STATE = "state";
    static constexpr const char* INVALIDATION_FLAG_SIZE = "size";
    static constexpr const char* INVALIDATION_FLAG_STYLES = "styles";
    static constexpr const char* INVALIDATION_FLAG_SKIN = "skin";
    static constexpr const char* INVALIDATION_FLAG_LAYOUT = "layout";
    static constexpr const char* INVALIDATION_FLAG_DATA = "data";
    static constexpr const char* INVALIDATION_FLAG_SCROLL = "scroll";
    static constexpr const char* INVALIDATION_FLAG_SELECTED = "selected";
    static constexpr const char* INVALIDATION_FLAG_TEXT_RENDERER = "textRenderer";
    static constexpr const char* INVALIDATION_FLAG_TEXT_EDITOR = "textEditor";

    ToolkitControl();
    ~ToolkitControl() override;

    std::string className() const override { return "toolkit.core::ToolkitControl"; }

    // The one queue of the program.
    static ValidationQueue& VALIDATION_QUEUE();
    // The scissor rectangle of the clipped control being drawn; null outside one.
    static inline const runtime::geom::Rectangle* currentScissorRect = nullptr;

    using TextRendererFactory = std::function<runtime::Ref<ITextRenderer>()>;
    using TextEditorFactory = std::function<runtime::Ref<ITextEditor>()>;
    // What controls use when they were given no factory of their own; the program may
    // replace them. Empty until a renderer or editor class installs itself.
    static inline TextRendererFactory defaultTextRendererFactory;
    static inline TextEditorFactory defaultTextEditorFactory;

    engine::display::DisplayObject* displayObject() override { return this; }

    const runtime::Ref<TokenList>& nameList() const override { return _nameList; }
    const std::string& name() const override;
    void setName(std::string_view value) override;

    bool isQuickHitAreaEnabled() const { return _isQuickHitAreaEnabled; }
    virtual void setIsQuickHitAreaEnabled(bool value) { _isQuickHitAreaEnabled = value; }
    bool isInitialized() const override { return _isInitialized; }
    bool isEnabled() const override { return _isEnabled; }
    void setIsEnabled(bool value) override;

    double minTouchWidth() const { return _minTouchWidth; }
    virtual void setMinTouchWidth(double value);
    double minTouchHeight() const { return _minTouchHeight; }
    virtual void setMinTouchHeight(double value);
    double minWidth() const override { return _minWidth; }
    void setMinWidth(double value) override;
    double minHeight() const override { return _minHeight; }
    void setMinHeight(double value) override;
    double maxWidth() const override { return _maxWidth; }
    void setMaxWidth(double value) override;
    double maxHeight() const override { return _maxHeight; }
    void setMaxHeight(double value) override;

    // The caller's rectangle itself, read at every render; null: no clipping.
    const std::shared_ptr<runtime::geom::Rectangle>& clipRect() const { return _clipRect; }
    virtual void setClipRect(std::shared_ptr<runtime::geom::Rectangle> value);

    double width() override { return actualWidth; }
    void setWidth(double value) override;
    double height() override { return actualHeight; }
    void setHeight(double value) override;

    // Null, empty or "all" marks everything.
    virtual void invalidate(std::string_view flag = INVALIDATION_FLAG_ALL);
    // Without a flag: whether anything is invalid.
    virtual bool isInvalid(std::string_view flag = {}) const;
    void validate() override;
    void setSize(double width, double height) override;
    void dispose() override { Sprite::dispose(); }

    // Bounds of the actual size, whatever the children.
    runtime::geom::Rectangle getBounds(engine::display::DisplayObject* targetSpace) override;
    engine::display::DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::core::RenderSupport& support, double parentAlpha) override;

    static const runtime::PropertyTable& staticPropertyTable();

protected:
    const runtime::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

    // Every invalidating setter: stores `value` and invalidates `flag` when it differs from
    // `field`; true when it did.
    template <class T, class V>
    bool setInvalidating(T& field, V&& value, std::string_view flag)
    {
        if (!assignChanged(field, std::forward<V>(value)))
            return false;
        invalidate(flag);
        return true;
    }
    // `value`, or an ArgumentError "<name> cannot be NaN".
    static double requireNumber(double value, const char* name);

    // Applies a size the control decided; true when the actual size changed.
    virtual bool setSizeInternal(double width, double height, bool canInvalidate);
    // Builds the children once, when the control first reaches the stage.
    virtual void initialize() {}
    virtual void draw() {}
    virtual void initialize_addedToStageHandler(engine::events::Event& event);

    runtime::Ref<TokenList> _nameList;
    bool _isQuickHitAreaEnabled = false;
    runtime::geom::Rectangle _hitArea;
    bool _isInitialized = false;
    bool _isAllInvalid = false;
    std::vector<std::string> _invalidationFlags;
    std::vector<std::string> _delayedInvalidationFlags;
    bool _isEnabled = true;
    double explicitWidth = std::numeric_limits<double>::quiet_NaN();
    double actualWidth = 0;
    double explicitHeight = std::numeric_limits<double>::quiet_NaN();
    double actualHeight = 0;
    double _minTouchWidth = 0;
    double _minTouchHeight = 0;
    double _minWidth = 0;
    double _minHeight = 0;
    double _maxWidth = std::numeric_limits<double>::infinity();
    double _maxHeight = std::numeric_limits<double>::infinity();
    std::shared_ptr<runtime::geom::Rectangle> _clipRect;
    bool _isValidating = false;
    int32_t _invalidateCount = 0;

private:
    void finishValidation();

    std::unique_ptr<runtime::geom::Rectangle> _scissorRect;
    mutable std::string mNameValue;
};

}
