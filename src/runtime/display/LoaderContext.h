/*
 * Carries two settings that a caller can pass along with a load; the setters store what they are
 * given, without checking it.
 */
#pragma once

#include <string>

#include "runtime/Object.h"

namespace runtime::display {

class LoaderContext : public Object {
public:
    explicit LoaderContext(bool checkPolicyFile = false) : mCheckPolicyFile(checkPolicyFile) {}

    // Reports runtime.system although the C++ class sits in runtime::display, so name comparisons
    // must use this string.
    std::string className() const override { return "runtime.system::LoaderContext"; }

    bool checkPolicyFile() const { return mCheckPolicyFile; }
    void setCheckPolicyFile(bool value) { mCheckPolicyFile = value; }
    // "onDemand" or "onLoad"; images are always decoded when loaded here.
    const std::string& imageDecodingPolicy() const { return mImageDecodingPolicy; }
    void setImageDecodingPolicy(std::string value) { mImageDecodingPolicy = std::move(value); }

private:
    bool mCheckPolicyFile;
    std::string mImageDecodingPolicy = "onDemand";
};

}
