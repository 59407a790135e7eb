/*
 * Opens a shared library in the constructor, looks up functions in it by name and closes it in the
 * destructor. A failed open throws nothing: the module stays null, which isOpen reports, function
 * answers with nullptr and the destructor skips.
 */
#include "LoadedLibrary.h"

#if defined (_WIN32)
 #include <windows.h>
#else
 #include <dlfcn.h>
#endif

// Without JUCE, so that the JUCE-free module loader can use it too.
struct LoadedLibrary::Handle
{
   #if defined (_WIN32)
    HMODULE module = nullptr;
   #else
    void* module = nullptr;
   #endif
};

LoadedLibrary::LoadedLibrary (const std::string& path)
    : handle (std::make_unique<Handle>())
{
   #if defined (_WIN32)
    // With -1 as the source length the count includes the terminating zero. If the conversion
    // fails it is 0, and widePath stays an empty path.
    const auto length = MultiByteToWideChar (CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    std::wstring widePath ((size_t) (length > 0 ? length : 1), L'\0');
    MultiByteToWideChar (CP_UTF8, 0, path.c_str(), -1, widePath.data(), length);
    handle->module = LoadLibraryW (widePath.c_str());
   #else
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
    handle->module = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
   #endif
}

LoadedLibrary::~LoadedLibrary()
{
    if (handle->module == nullptr)
        return;

   #if defined (_WIN32)
    FreeLibrary (handle->module);
   #else
    dlclose (handle->module);
   #endif
}

bool LoadedLibrary::isOpen() const noexcept { return handle->module != nullptr; }

void* LoadedLibrary::function (const char* name) const
{
    if (handle->module == nullptr)
        return nullptr;

   #if defined (_WIN32)
    return reinterpret_cast<void*> (GetProcAddress (handle->module, name));
   #else
    return dlsym (handle->module, name);
   #endif
}
