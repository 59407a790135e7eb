#pragma once

#include <memory>
#include <string>

/** A shared library opened by path (dlopen on Linux, LoadLibrary on Windows), closed
    when the object goes. Free of JUCE, for Vst2Module.cpp and the module loader. */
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
