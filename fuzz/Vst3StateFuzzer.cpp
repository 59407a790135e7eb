// The VST3 module's own state entry: JUCE's VST3 client, compiled from the same patched
// copy as the module, creates the plug-in's audio component through the module's factory,
// and every input is handed to IComponent::setState as a host hands over a stream. A
// state the component refuses must leave its state as it was.
#include "host/HostStream.h"
#include "support/TemporaryHome.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory();
extern "C" bool ModuleEntry (void* sharedLibraryHandle);

namespace
{
    using namespace Steinberg;

    [[noreturn]] void fail (const char* what)
    {
        // stdout: the fuzzer may have closed stderr to keep the log lines out.
        std::printf ("%s\n", what);
        std::fflush (stdout);
        std::abort();
    }

    Vst::IComponent* createComponent()
    {
        auto* factory = GetPluginFactory();

        for (int32 i = 0; factory != nullptr && i < factory->countClasses(); ++i)
        {
            PClassInfo info;
            if (factory->getClassInfo (i, &info) != kResultOk || std::strcmp (info.category, kVstAudioEffectClass) != 0)
                continue;

            void* component = nullptr;
            if (factory->createInstance (info.cid, Vst::IComponent::iid, &component) == kResultOk && component != nullptr)
                return static_cast<Vst::IComponent*> (component);
        }

        fail ("the factory made no audio component");
    }

    /** One component for the whole run, on a temporary home: creating one per input would
        cost far more than the input. */
    struct Session
    {
        Session()
        {
            if (! ModuleEntry (nullptr))
                fail ("ModuleEntry failed");

            component = createComponent();
            if (component->initialize (nullptr) != kResultOk)
                fail ("initialize failed");
        }

        std::vector<uint8_t> state()
        {
            HostStream stream;
            if (component->getState (&stream) != kResultOk)
                fail ("getState failed");
            return stream.contents();
        }

        TemporaryHome home; // before the component: its processor sets up the user folders
        Vst::IComponent* component = nullptr;
    };

    Session& session()
    {
        static Session instance;
        return instance;
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& s = session();
    const auto before = s.state();

    HostStream stream ({ data, data + size });
    const auto accepted = s.component->setState (&stream) == kResultOk;

    if (! accepted && s.state() != before)
        fail ("a refused state changed the component");

    return 0;
}
