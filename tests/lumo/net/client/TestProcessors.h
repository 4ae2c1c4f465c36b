#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "lumo/net/client/AbstractProcessor.h"
#include "lumo/net/client/IVQClientListener.h"
#include "runtime/JSON.h"

namespace net_test {

// One handled message: module, action and the data as compact JSON.
struct Call {
    int32_t mod;
    int32_t act;
    std::string data;
    bool operator==(const Call&) const = default;
};

inline void PrintTo(const Call& c, std::ostream* os) { *os << c.mod << "/" << c.act << " " << c.data; }

// A processor of the tests' own: actions 1 and 2 record what they receive into a shared log;
// action 9 throws, as a handler that reads a field of null data would.
class RecordingProcessor : public lumo::net::client::AbstractProcessor {
public:
    RecordingProcessor(int32_t moduleId, std::vector<Call>* log) : AbstractProcessor(moduleId), mLog(log) {}

    void onInit() override
    {
        registerAction(1, &RecordingProcessor::handle);
        registerAction(2, &RecordingProcessor::handle);
        registerAction(9, [](int32_t, const runtime::Value& data) {
            if (data.isNullish())
                throw runtime::TypeError("Cannot access a property of a null object reference.", 1009);
        });
    }

    void handle(int32_t act, const runtime::Value& data)
    {
        mLog->push_back({ moduleId(), act, runtime::JSON::stringify(data) });
    }

private:
    std::vector<Call>* mLog;
};

class RecordingListener : public lumo::net::client::IVQClientListener {
public:
    void onConnection() override { ++connections; }
    void onConnectionLost(bool flag) override { lost.push_back(flag); }
    void onDecodingError(const runtime::Error&) override {}

    int connections = 0;
    std::vector<bool> lost;
};

}
