/*
 * Reads a whole file into memory through one of two platform wrappers that share the same
 * interface. The file is opened once, and the type check and the reads go through that one handle,
 * so swapping the path in between cannot change what was checked. Reading then goes chunk by chunk
 * until end of file, an error or the size bound.
 */
#include "RegularFile.h"

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace
{
    constexpr size_t readChunkSize = 1 << 16;

   #if JUCE_WINDOWS
    struct ReadOnlyFile
    {
        // Sharing reads, writes and deletion lets the open succeed while another program still has
        // the file open for writing.
        explicit ReadOnlyFile (const juce::File& file)
            : handle (CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
        ~ReadOnlyFile() { if (handle != INVALID_HANDLE_VALUE) CloseHandle (handle); }

        // Devices, pipes and consoles are not files on disk.
        bool isRegular() const { return handle != INVALID_HANDLE_VALUE && GetFileType (handle) == FILE_TYPE_DISK; }

        long long readSome (void* buffer, size_t numBytes) const
        {
            DWORD numRead = 0;
            return ReadFile (handle, buffer, (DWORD) numBytes, &numRead, nullptr) ? (long long) numRead : -1;
        }

        HANDLE handle;
    };
   #else
    struct ReadOnlyFile
    {
        // Non-blocking, so that opening a FIFO without a writer does not wait for one.
        explicit ReadOnlyFile (const juce::File& file)
            : descriptor (open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
        ~ReadOnlyFile() { if (descriptor >= 0) close (descriptor); }

        bool isRegular() const
        {
            struct stat info;
            return descriptor >= 0 && fstat (descriptor, &info) == 0 && S_ISREG (info.st_mode);
        }

        long long readSome (void* buffer, size_t numBytes) const
        {
            return (long long) ::read (descriptor, buffer, numBytes);
        }

        int descriptor;
    };
   #endif
}

bool RegularFile::read (const juce::File& file, size_t maximumSize, juce::MemoryBlock& data)
{
    // Emptied first, so the early return below also leaves no old bytes behind.
    data.reset();
    const ReadOnlyFile opened (file);

    if (! opened.isRegular())
        return false;

    // One byte past the bound tells a file that is too large (or grew while read).
    size_t size = 0;

    while (size <= maximumSize)
    {
        // With a bound of 100000 the first request is 65536 bytes and the second 34465, which
        // makes 100001 in all. Short reads only add more rounds.
        const auto wanted = juce::jmin (readChunkSize, maximumSize + 1 - size);
        data.ensureSize (size + wanted);
        const auto numRead = opened.readSome (static_cast<char*> (data.getData()) + size, wanted);

        if (numRead < 0)
            break;

        // Only end of file within the bound succeeds; the block is trimmed from its grown size, to
        // zero for an empty file.
        if (numRead == 0)
        {
            data.setSize (size);
            return true;
        }

        size += (size_t) numRead;
    }

    data.reset();
    return false;
}
