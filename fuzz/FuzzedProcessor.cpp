/*
 * Keeps one processor alive across fuzz inputs and turns broken parameter ranges into aborts,
 * which a fuzzer records as crashes. A target calls forNextInput, feeds its input to one of the
 * processor's readers, then calls checkRanges. The processor and the scratch files share one
 * lazily built session.
 */
#include "FuzzedProcessor.h"

#include "support/TemporaryHome.h"

#include <cstdio>
#include <cstdlib>

namespace
{
    // Member order matters: the temporary home and JUCE must be in place before the processor is
    // constructed, and they outlive it on destruction.
    struct Session
    {
        TemporaryHome home;
        juce::ScopedJuceInitialiser_GUI juce;
        Tarvo3AudioProcessor processor;
    };

    Session& session()
    {
        static Session instance;
        return instance;
    }

    /** All seventeen parameters: the eleven the host sees and the six preferences. */
    juce::Array<juce::RangedAudioParameter*> allParameters (Tarvo3AudioProcessor& p)
    {
        return { p.inGain, p.outGain, p.soften, p.clipGuard, p.gainLink, p.pluginEnabled, p.delta,
                 p.visualizerRefreshRate, p.visualizerZoom, p.displayEnabled, p.showTooltips, p.useOpenGL,
                 p.visualiserIsEnabled, p.oversamplingOnline, p.oversamplingOffline, p.masterPresetLoaded,
                 p.masterPresetModified };
    }

    [[noreturn]] void outOfRange (const juce::RangedAudioParameter& parameter, float value)
    {
        // stdout: the fuzzer may have closed stderr to keep the log lines out.
        std::printf ("parameter %s out of range: %g\n", parameter.paramID.toRawUTF8(), (double) value);
        // abort need not flush stdio buffers, so without this the message could be lost.
        std::fflush (stdout);
        std::abort();
    }
}

Tarvo3AudioProcessor& FuzzedProcessor::forNextInput()
{
    auto& processor = session().processor;

    for (auto* parameter : allParameters (processor))
        parameter->setValue (parameter->getDefaultValue());

    // The name is not a parameter, so the loop above leaves it alone.
    processor.presetName = {};
    return processor;
}

void FuzzedProcessor::checkRanges (Tarvo3AudioProcessor& processor)
{
    for (auto* parameter : allParameters (processor))
    {
        const auto normalised = parameter->getValue();

        // Written as a negated conjunction so that NaN, which fails both comparisons, is reported
        // too.
        if (! (normalised >= 0.0f && normalised <= 1.0f))
            outOfRange (*parameter, normalised);

        const auto& range = parameter->getNormalisableRange();
        const auto value = parameter->convertFrom0to1 (normalised);

        if (! (value >= range.start && value <= range.end))
            outOfRange (*parameter, value);
    }

    for (auto* rate : { processor.visualizerRefreshRate, processor.oversamplingOnline, processor.oversamplingOffline })
    {
        const auto value = rate->get();
        const auto& range = rate->range;

        if (! (value >= range.start && value <= range.end))
            outOfRange (*rate, value);
    }
}

void FuzzedProcessor::writeInput (const juce::File& file, const uint8_t* data, size_t size)
{
    // Carrying on after a failed write would test a stale file instead of this input.
    if (! file.replaceWithData (data, size))
        std::abort();
}

juce::File FuzzedProcessor::scratchFile (const char* name)
{
    return session().home.get().getChildFile (name);
}
