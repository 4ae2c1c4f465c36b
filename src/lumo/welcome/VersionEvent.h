/*
 * Carries the updater's reports to the start-up page: the type string names the outcome, and an
 * optional value holds its details, such as the address of a new package or the room an update
 * needs. The page listens for these type strings and casts the received base event back to this
 * class to read the data.
 */
#pragma once

#include "runtime/Value.h"
#include "runtime/events/Event.h"

namespace lumo::welcome {

// An outcome of the resource updater, with its optional data.
class VersionEvent : public runtime::events::Event {
public:
    static constexpr const char* EVENT_CHECK_VERSION_COMPLETE = "eventCheckVersionComplete";
    static constexpr const char* EVENT_CHECK_VERSION_ERROR = "eventCheckVersionError";
    static constexpr const char* EVENT_FOUND_NEW_PACKAGE = "eventFoundNewPackage";
    static constexpr const char* EVENT_DOWNLOAD_PROGRESS = "eventDownloadProgress";
    static constexpr const char* EVENT_DOWNLOAD_COMPLETE = "eventDownloadComplete";
    static constexpr const char* EVENT_DOWNLOAD_ERROR = "eventDownloadError";
    static constexpr const char* EVENT_UNZIP_PROGRESS = "eventUnzipProgress";
    static constexpr const char* EVENT_UNZIP_COMPLETE = "eventUnzipComplete";

    explicit VersionEvent(std::string type, runtime::Value data = {}) : Event(std::move(type)), mData(std::move(data)) {}
    std::string className() const override { return "lumo.welcome::VersionEvent"; }
    const runtime::Value& data() const { return mData; }

private:
    runtime::Value mData;
};

}
