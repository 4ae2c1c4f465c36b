#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Object.h"
#include "runtime/utils/DataStreams.h"

namespace runtime::utils {

// IDataInput and IDataOutput for a stream that reads and writes through a ByteArray (a file
// stream, a socket), written once. A read hands the stream the number of bytes it takes (the
// whole rest where that is not known before) and a step to run on a ByteArray holding them;
// a write, a step to run on the ByteArray it writes into.
class ByteArrayStream : public IDataInput, public IDataOutput {
public:
    bool readBoolean() override;
    int32_t readByte() override;
    uint32_t readUnsignedByte() override;
    int32_t readShort() override;
    uint32_t readUnsignedShort() override;
    int32_t readInt() override;
    uint32_t readUnsignedInt() override;
    double readFloat() override;
    double readDouble() override;
    void readBytes(ByteArray& bytes, uint32_t offset = 0, uint32_t length = 0) override;
    void readBytes(const Ref<ByteArray>& bytes, uint32_t offset = 0, uint32_t length = 0);
    std::string readUTF() override;
    std::string readUTFBytes(uint32_t length) override;
    std::string readMultiByte(uint32_t length, std::string_view charSet) override;
    // One AMF3 value.
    Value readObject() override;

    void writeBoolean(bool value) override;
    void writeByte(int32_t value) override;
    void writeShort(int32_t value) override;
    void writeInt(int32_t value) override;
    void writeUnsignedInt(uint32_t value) override;
    void writeFloat(double value) override;
    void writeDouble(double value) override;
    void writeBytes(const ByteArray& bytes, uint32_t offset = 0, uint32_t length = 0) override;
    void writeBytes(const Ref<ByteArray>& bytes, uint32_t offset = 0, uint32_t length = 0);
    void writeUTF(std::string_view text) override;
    void writeUTFBytes(std::string_view text) override;
    void writeMultiByte(std::string_view text, std::string_view charSet) override;
    void writeObject(const Value& value) override;

protected:
    // A step on a ByteArray, borrowed for one call (no copy, no allocation).
    class Step {
    public:
        template <class F>
            requires(!std::is_same_v<std::remove_cvref_t<F>, Step>)
        Step(F&& step)
            : mStep(const_cast<void*>(static_cast<const void*>(std::addressof(step))))
            , mRun([](void* s, ByteArray& bytes) { (*static_cast<std::remove_reference_t<F>*>(s))(bytes); })
        {
        }
        void operator()(ByteArray& bytes) const { mRun(mStep, bytes); }

    private:
        void* mStep;
        void (*mRun)(void*, ByteArray&);
    };

    virtual void readThrough(uint64_t count, Step read) = 0;
    virtual void writeThrough(Step write) = 0;

private:
    template <class R>
    R readAs(uint64_t count, R (ByteArray::*read)());
};

}
