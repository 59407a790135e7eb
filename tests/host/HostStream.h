#pragma once

#include <pluginterfaces/base/ibstream.h>

#include <atomic>
#include <cstdint>
#include <vector>

/** A state stream as a VST3 host hands one to IComponent::setState and getState: bytes
    in memory that report their size. A host may answer a read with fewer bytes than
    asked for; maxBytesPerRead makes this stream do so. */
class HostStream final : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    explicit HostStream (std::vector<uint8_t> contents = {}, int maxBytesPerRead = 0);

    const std::vector<uint8_t>& contents() const noexcept { return bytes; }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    std::vector<uint8_t> bytes;
    int maxBytesPerRead;
    size_t position = 0;
    std::atomic<Steinberg::uint32> references { 1 }; // owned by the test, never freed by release
};
