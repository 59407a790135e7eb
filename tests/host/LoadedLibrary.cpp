#include "LoadedLibrary.h"

#include <juce_core/juce_core.h>

struct LoadedLibrary::Handle
{
    juce::DynamicLibrary library;
};

LoadedLibrary::LoadedLibrary (const std::string& path)
    : handle (std::make_unique<Handle>())
{
    handle->library.open (juce::String::fromUTF8 (path.c_str()));
}

LoadedLibrary::~LoadedLibrary() = default; // DynamicLibrary closes itself

bool LoadedLibrary::isOpen() const noexcept { return handle->library.getNativeHandle() != nullptr; }

void* LoadedLibrary::function (const char* name) const { return handle->library.getFunction (name); }
