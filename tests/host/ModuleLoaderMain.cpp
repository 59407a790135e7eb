// Loads one of the built modules the way a host does, creates one plug-in instance and
// deletes it again, then exits 0. The user-files tests run it as a child process with
// HOME pointed at a prepared folder, so that a module that hangs or takes all memory
// while it starts fails their test instead of stopping the test run.
//
// Usage: TarvoModuleLoader vst2|vst3
#include "Vst2Module.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/resource.h>

namespace Steinberg::Vst
{
    DEF_CLASS_IID (IComponent)
}

namespace
{
    using namespace Steinberg;

    // Far more than a plug-in needs to start: a reader that takes memory without end
    // meets this limit instead of the machine's.
    constexpr rlim_t addressSpaceLimit = rlim_t (8) << 30;

    int fail (const std::string& what)
    {
        std::fprintf (stderr, "%s\n", what.c_str());
        return 1;
    }

    int loadVst2()
    {
        Vst2Module module (TARVO_VST2_PATH);
        return module.isLoaded() ? 0 : fail (module.loadError());
    }

    int loadVst3()
    {
        auto* handle = dlopen (TARVO_VST3_BINARY, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return fail (dlerror());

        using Entry = bool (*) (void*);
        using Exit = bool (*)();
        using GetFactory = IPluginFactory* (*)();
        auto entry = reinterpret_cast<Entry> (dlsym (handle, "ModuleEntry"));
        auto exit = reinterpret_cast<Exit> (dlsym (handle, "ModuleExit"));
        auto getFactory = reinterpret_cast<GetFactory> (dlsym (handle, "GetPluginFactory"));
        if (entry == nullptr || exit == nullptr || getFactory == nullptr || ! entry (handle))
            return fail ("not a VST3 module");

        auto* factory = getFactory();
        Vst::IComponent* component = nullptr;
        for (int32 i = 0; factory != nullptr && component == nullptr && i < factory->countClasses(); ++i)
        {
            PClassInfo info;
            void* object = nullptr;
            if (factory->getClassInfo (i, &info) == kResultOk && std::strcmp (info.category, kVstAudioEffectClass) == 0
                && factory->createInstance (info.cid, Vst::IComponent::iid, &object) == kResultOk)
                component = static_cast<Vst::IComponent*> (object);
        }
        if (component == nullptr)
            return fail ("no audio component");

        const auto initialised = component->initialize (nullptr) == kResultOk;
        component->terminate();
        component->release();
        factory->release();
        exit();
        dlclose (handle);
        return initialised ? 0 : fail ("initialize failed");
    }
}

int main (int argc, char** argv)
{
    const rlimit limit { addressSpaceLimit, addressSpaceLimit };
    setrlimit (RLIMIT_AS, &limit);

    const std::string format = argc == 2 ? argv[1] : "";
    if (format == "vst2")
        return loadVst2();
    if (format == "vst3")
        return loadVst3();
    return fail ("usage: TarvoModuleLoader vst2|vst3");
}
