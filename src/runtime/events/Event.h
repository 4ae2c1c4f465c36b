/*
 * Defines the base event and simple event kinds that add a small payload or their own type
 * strings. A sender builds an event and hands it to an EventDispatcher, which as a friend writes
 * the target, current target and phase before listeners read them. Listeners answer through the
 * stop and prevent flags, which the dispatcher reads during and after the run. Nothing here clears
 * those flags, so an event object that was stopped or prevented is still so when dispatched again.
 */
#pragma once

#include <string>

#include "runtime/Object.h"

namespace runtime::events {

class EventDispatcher;

// The platform's event: a type string, an optional bubbling flag and the dispatch state.
class Event : public Object {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CONNECT = "connect";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* OPEN = "open";
    static constexpr const char* INIT = "init";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* SELECT = "select";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* TEXTURE_READY = "textureReady";
    static constexpr const char* GPU_CONTEXT_CREATE = "gpuContextCreate";

    // Both flags default to off, so an event neither bubbles nor can be prevented unless its
    // creator asks for it.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : mType(std::move(type)), mBubbles(bubbles), mCancelable(cancelable) {}

    std::string className() const override { return "runtime.events::Event"; }

    const std::string& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    bool cancelable() const { return mCancelable; }
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    // 1 capturing, 2 at target, 3 bubbling.
    int eventPhase() const { return mEventPhase; }

    // The current object's other listeners still run, since invokeListeners breaks only on the
    // immediate flag. This one is for dispatchers that walk a parent chain.
    void stopPropagation() { mStopsPropagation = true; }
    // Sets both flags, because ending the current list must also end the walk to further objects.
    void stopImmediatePropagation() { mStopsPropagation = mStopsImmediatePropagation = true; }
    bool isPropagationStopped() const { return mStopsPropagation; }
    bool isImmediatePropagationStopped() const { return mStopsImmediatePropagation; }
    // Has no effect on an event that is not cancelable, so the base dispatchEvent then returns
    // true whatever its listeners do.
    void preventDefault() { if (mCancelable) mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

    virtual std::string toString() const;

private:
    friend class EventDispatcher;
    std::string mType;
    bool mBubbles;
    bool mCancelable;
    bool mStopsPropagation = false;
    bool mStopsImmediatePropagation = false;
    bool mDefaultPrevented = false;
    int mEventPhase = 2;
    // Neither pointer keeps its dispatcher alive, and both are null until a dispatch fills them.
    // Code that holds an event after its dispatch must not assume they still point to a living
    // object.
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
};

// An event with a text, the base of the error events.
class TextEvent : public Event {
public:
    TextEvent(std::string type, std::string text = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), mText(std::move(text)) {}
    std::string className() const override { return "runtime.events::TextEvent"; }
    const std::string& text() const { return mText; }
    // Replacing the text during a dispatch changes what later listeners read, as they all get the
    // same event object.
    void setText(std::string text) { mText = std::move(text); }

private:
    std::string mText;
};

// Adds a number to the text so that listeners can tell errors apart without parsing words; it is 0
// when the creator gives none.
class ErrorEvent : public TextEvent {
public:
    static constexpr const char* ERROR = "error";
    ErrorEvent(std::string type, std::string text = {}, int errorID = 0, bool bubbles = false, bool cancelable = false)
        : TextEvent(std::move(type), std::move(text), bubbles, cancelable), mErrorID(errorID) {}
    std::string className() const override { return "runtime.events::ErrorEvent"; }
    int errorID() const { return mErrorID; }

private:
    int mErrorID;
};

class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";
    // Can be built without arguments. The bubbling and cancelable flags are not offered here and
    // stay off.
    explicit IOErrorEvent(std::string type = IO_ERROR, std::string text = {}, int errorID = 0)
        : ErrorEvent(std::move(type), std::move(text), errorID) {}
    std::string className() const override { return "runtime.events::IOErrorEvent"; }
};

// Has the same payload as IOErrorEvent but its own type string, so a listener for one does not
// receive the other by default.
class SecurityErrorEvent : public ErrorEvent {
public:
    static constexpr const char* SECURITY_ERROR = "securityError";
    explicit SecurityErrorEvent(std::string type = SECURITY_ERROR, std::string text = {}, int errorID = 0)
        : ErrorEvent(std::move(type), std::move(text), errorID) {}
    std::string className() const override { return "runtime.events::SecurityErrorEvent"; }
};

class HTTPStatusEvent : public Event {
public:
    // Both type strings share one payload, and the constructor picks this one when no type is
    // given.
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* HTTP_RESPONSE_STATUS = "httpResponseStatus";
    explicit HTTPStatusEvent(std::string type = HTTP_STATUS, int status = 0) : Event(std::move(type)), mStatus(status) {}
    std::string className() const override { return "runtime.events::HTTPStatusEvent"; }
    int status() const { return mStatus; }

private:
    int mStatus;
};

// Counts are doubles, which hold whole numbers exactly up to 2^53, well past the 4 GB limit of a
// 32-bit count.
class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* SOCKET_DATA = "socketData";
    explicit ProgressEvent(std::string type = PROGRESS, double bytesLoaded = 0, double bytesTotal = 0)
        : Event(std::move(type)), mBytesLoaded(bytesLoaded), mBytesTotal(bytesTotal) {}
    std::string className() const override { return "runtime.events::ProgressEvent"; }
    double bytesLoaded() const { return mBytesLoaded; }
    double bytesTotal() const { return mBytesTotal; }

private:
    double mBytesLoaded;
    double mBytesTotal;
};

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    // Takes no default type, so the creator has to choose between the two strings. There is no
    // payload.
    explicit TimerEvent(std::string type) : Event(std::move(type)) {}
    std::string className() const override { return "runtime.events::TimerEvent"; }
};

}
