#pragma once

#include <memory>
#include <string>

/** A shared library opened by path (dlopen on Linux, LoadLibrary on Windows, through
    JUCE), closed when the object goes. Kept free of JUCE's headers for Vst2Module.cpp. */
class LoadedLibrary
{
public:
    explicit LoadedLibrary (const std::string& path);
    ~LoadedLibrary();

    bool isOpen() const noexcept;
    void* function (const char* name) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
};
