/*
 * Keeps a stream in a byte vector with one position that reading, writing and seeking share. Reads
 * and writes start there and move it on, and shrinking the stream pulls it back to the new end.
 * The position therefore never passes the end, which read relies on when it subtracts it from the
 * size.
 */
#include "HostStream.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

HostStream::HostStream (std::vector<uint8_t> contents, int maxRead)
    : bytes (std::move (contents)), maxBytesPerRead (maxRead)
{
}

tresult PLUGIN_API HostStream::queryInterface (const TUID iid, void** obj)
{
    // Both base interfaces derive from FUnknown, so the cast has to name one of them, here
    // IBStream.
    QUERY_INTERFACE (iid, obj, FUnknown::iid, IBStream)
    QUERY_INTERFACE (iid, obj, IBStream::iid, IBStream)
    QUERY_INTERFACE (iid, obj, ISizeableStream::iid, ISizeableStream)
    *obj = nullptr;
    return kNoInterface;
}

uint32 PLUGIN_API HostStream::addRef() { return ++references; }
uint32 PLUGIN_API HostStream::release() { return --references; }

tresult PLUGIN_API HostStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    // A negative request counts as 0, and the rest of the data is the upper limit: with 10 bytes
    // and position 8, asking for 4 gives 2. At the end the read still succeeds, with a count of 0.
    auto count = std::min ((size_t) std::max (numBytes, 0), bytes.size() - position);
    if (maxBytesPerRead > 0)
        count = std::min (count, (size_t) maxBytesPerRead);

    if (count > 0)
        std::memcpy (buffer, bytes.data() + position, count);
    position += count;
    if (numBytesRead != nullptr)
        *numBytesRead = (int32) count;
    return kResultOk;
}

tresult PLUGIN_API HostStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytes < 0)
        return kInvalidArgument;

    const auto* source = static_cast<const uint8_t*> (buffer);
    // Existing bytes are overwritten and the vector grows only past its end: 4 bytes written at
    // position 8 of 10 make it 12 long.
    bytes.resize (std::max (bytes.size(), position + (size_t) numBytes));
    std::copy (source, source + numBytes, bytes.begin() + (std::ptrdiff_t) position);
    position += (size_t) numBytes;
    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;
    return kResultOk;
}

tresult PLUGIN_API HostStream::seek (int64 pos, int32 mode, int64* result)
{
    // Any mode other than set and current counts from the end. A target outside the data is
    // refused and leaves the position as it was.
    const auto base = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? (int64) position : (int64) bytes.size();
    if (base + pos < 0 || base + pos > (int64) bytes.size())
        return kInvalidArgument;

    position = (size_t) (base + pos);
    if (result != nullptr)
        *result = (int64) position;
    return kResultTrue;
}

tresult PLUGIN_API HostStream::tell (int64* pos)
{
    if (pos == nullptr)
        return kInvalidArgument;
    *pos = (int64) position;
    return kResultTrue;
}

tresult PLUGIN_API HostStream::getStreamSize (int64& size)
{
    size = (int64) bytes.size();
    return kResultTrue;
}

tresult PLUGIN_API HostStream::setStreamSize (int64 size)
{
    bytes.resize ((size_t) std::max (size, (int64) 0));
    position = std::min (position, bytes.size());
    return kResultTrue;
}
