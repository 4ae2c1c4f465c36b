/*
 * Holds the event type strings as compile-time constants, so senders and listeners share one
 * spelling and no object of the class is needed.
 */
#pragma once

namespace toolkit::core {

// Event types of the toolkit's controls.
class ToolkitEventType {
public:
    // ToolkitControl sends it once, after initialize() has run.
    static constexpr const char* INITIALIZE = "initialize";
    // ToolkitControl sends it when the actual width or height changed, once even if both did.
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* CLEAR = "clear";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr const char* BEGIN_INTERACTION = "beginInteraction";
    static constexpr const char* END_INTERACTION = "endInteraction";
    static constexpr const char* TRANSITION_START = "transitionStart";
    static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* RENDERER_ADD = "rendererAdd";
    static constexpr const char* RENDERER_REMOVE = "rendererRemove";
    static constexpr const char* ERROR = "error";
};

}
