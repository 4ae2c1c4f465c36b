/*
 * Holds the one choice that is handed to a text entry when it is constructed: whether it takes
 * several lines.
 */
#pragma once

#include "runtime/Object.h"

namespace runtime::text {

class StageTextInitOptions : public Object {
public:
    explicit StageTextInitOptions(bool multiline = false) : mMultiline(multiline) {}

    std::string className() const override { return "runtime.text::StageTextInitOptions"; }

    bool multiline() const { return mMultiline; }
    void setMultiline(bool value) { mMultiline = value; }

private:
    bool mMultiline;
};

}
