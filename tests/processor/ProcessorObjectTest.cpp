/*
 * Checks what a freshly built processor shows its host: its parameters, buses, fixed answers, and
 * the oversampler and visualiser that construction leaves behind. The fixture gives each test a
 * temporary home and a processor built on it. The parameter test walks one table, resolves each
 * row to a member pointer and compares that with the host's list: a row with a position must sit
 * exactly there, a row with -1 must be absent. The last two tests do without the fixture; one
 * measures the framework's visualiser alone, the other creates processors itself and deletes them
 * through base pointers.
 */
#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace
{
    // For a switch only the default, the label and the registration are compared, so the four
    // range columns of those rows are never read.
    struct ParameterRow
    {
        const char* id;
        bool isSwitch;
        float start, end, interval, skew, defaultValue;
        const char* label;
        int registeredAt; // position in the host's list, or -1 for a preference
    };

    // log 0.5 / log ((5 - 0.25) / (20 - 0.25)), the skew that puts 5 at the middle of 0.25 to 20.
    // The test compares it with ==, so the literal has to give the very same float.
    constexpr float zoomSkew = 0.48641604f;

    // Creation order, with the host's order in the last column.
    const ParameterRow parameterTable[] = {
        { "inGain", false, -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "Input Gain dB", 0 },
        { "outGain", false, -24.0f, 24.0f, 0.1f, 1.0f, 0.0f, "Output Gain dB", 1 },
        { "soften", false, 0.0f, 100.0f, 1.0f, 1.0f, 0.0f, "Soften %", 2 },
        { "clipGuard", true, 0, 1, 1, 1, 1.0f, "Clip Guard Enabled", 3 },
        { "gainLink", true, 0, 1, 1, 1, 0.0f, "Gain Link Enabled", 4 },
        { "pluginEnabled", true, 0, 1, 1, 1, 1.0f, "Plugin Enabled", 5 },
        { "delta", true, 0, 1, 1, 1, 0.0f, "Delta Enabled", 6 },
        { "visualizerRefreshRate", false, 5.0f, 60.0f, 1.0f, 1.0f, 40.0f, "Visualizer refresh rate FPS", -1 },
        { "visualizerZoom", false, 0.25f, 20.0f, 0.01f, zoomSkew, 5.0f, "Visualizer Zoom", 7 },
        { "displayEnabled", true, 0, 1, 1, 1, 1.0f, "Display Enabled", 8 },
        { "showTooltips", true, 0, 1, 1, 1, 1.0f, "Show Tooltips", -1 },
        { "useOpenGL", true, 0, 1, 1, 1, 1.0f, "Use OpenGL Graphics", -1 },
        { "visualiserIsEnabled", true, 0, 1, 1, 1, 1.0f, "Visualiser is Enabled", -1 },
        { "oversamplingOnline", false, 1.0f, 6.0f, 1.0f, 1.0f, 2.0f, "Online Oversampling Rate", -1 },
        { "oversamplingOffline", false, 1.0f, 6.0f, 1.0f, 1.0f, 4.0f, "Offline Oversampling Rate", -1 },
        { "masterPresetLoaded", true, 0, 1, 1, 1, 0.0f, "Is Preset Loaded", 9 },
        { "masterPresetModified", true, 0, 1, 1, 1, 0.0f, "Is Preset Modified", 10 },
    };

    // Has to equal the number of rows with a position, here 0 to 10. A parameter newly registered
    // with the host needs a row and a higher count.
    constexpr int registeredCount = 11;

    /** The member of the processor that holds the parameter of an ID. */
    juce::RangedAudioParameter* member (Tarvo3AudioProcessor& p, const juce::String& id)
    {
        // All pointers convert to the common base, so one array serves every ID. A table row
        // without an entry here yields nullptr and fails the ASSERT in ParameterSet.
        const std::pair<const char*, juce::RangedAudioParameter*> members[] = {
            { "inGain", p.inGain }, { "soften", p.soften }, { "outGain", p.outGain },
            { "visualizerRefreshRate", p.visualizerRefreshRate }, { "visualizerZoom", p.visualizerZoom },
            { "oversamplingOnline", p.oversamplingOnline }, { "oversamplingOffline", p.oversamplingOffline },
            { "gainLink", p.gainLink }, { "clipGuard", p.clipGuard }, { "pluginEnabled", p.pluginEnabled },
            { "delta", p.delta }, { "displayEnabled", p.displayEnabled }, { "showTooltips", p.showTooltips },
            { "useOpenGL", p.useOpenGL }, { "visualiserIsEnabled", p.visualiserIsEnabled },
            { "masterPresetLoaded", p.masterPresetLoaded }, { "masterPresetModified", p.masterPresetModified },
        };
        for (const auto& [name, parameter] : members)
            if (id == name)
                return parameter;
        return nullptr;
    }

    /** The visualiser's repaint period; its timer is a private base of the framework class. */
    int repaintIntervalMs (juce::AudioVisualiserComponent& visualiser)
    {
        // static_cast and dynamic_cast cannot reach a private base. The C-style cast can, and it
        // still adjusts the pointer to the Timer part of the object, which reinterpret_cast would
        // not do.
        return ((juce::Timer*) &visualiser)->getTimerInterval();
    }

    class ProcessorObject : public ::testing::Test
    {
    protected:
        // Declared before the processor so that it is built first and destroyed last: the
        // processor looks for its folders on construction and writes its preferences on
        // destruction.
        TemporaryHome home;
        Tarvo3AudioProcessor processor;
    };
}

TEST_F (ProcessorObject, ParameterSet)
{
    const auto& registered = processor.getParameters();
    // Also catches a registered parameter that has no row, which the loop below could not notice.
    ASSERT_EQ (registered.size(), registeredCount);

    for (const auto& row : parameterTable)
    {
        SCOPED_TRACE (row.id);
        auto* parameter = member (processor, row.id);
        ASSERT_NE (parameter, nullptr);

        EXPECT_EQ (parameter->getParameterID(), row.id);
        EXPECT_EQ (parameter->getName (256), row.id);
        EXPECT_EQ (parameter->getLabel(), row.label);
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
        EXPECT_EQ (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr, row.isSwitch);

        const auto& range = parameter->getNormalisableRange();
        if (! row.isSwitch)
        {
            EXPECT_EQ (range.start, row.start);
            EXPECT_EQ (range.end, row.end);
            EXPECT_EQ (range.interval, row.interval);
            EXPECT_EQ (range.skew, row.skew);
            EXPECT_FALSE (range.symmetricSkew);
        }
        // Both getters return normalised values, so they go through the range first: for inGain,
        // 0.5 becomes -24 + 0.5 * 48 = 0 dB.
        EXPECT_EQ (range.convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue);
        EXPECT_EQ (range.convertFrom0to1 (parameter->getValue()), row.defaultValue);

        // Pointers are compared, so the host's list must hold the very object that the member
        // points to.
        if (row.registeredAt >= 0)
            EXPECT_EQ (registered[row.registeredAt], parameter);
        else
            EXPECT_FALSE (registered.contains (parameter));
    }
}

TEST_F (ProcessorObject, ZoomRangeIsCentredOnFive)
{
    const auto& range = processor.visualizerZoom->getNormalisableRange();
    // Undoing the skew takes a logarithm and an exponential, so the centre is compared with a few
    // units of rounding allowed. The two ends come out exactly.
    EXPECT_FLOAT_EQ (range.convertFrom0to1 (0.5f), 5.0f);
    EXPECT_EQ (range.convertFrom0to1 (0.0f), 0.25f);
    EXPECT_EQ (range.convertFrom0to1 (1.0f), 20.0f);
}

TEST_F (ProcessorObject, FixedAnswers)
{
    EXPECT_EQ (processor.getName(), "Tarvo Naught");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());

    EXPECT_EQ (processor.getNumPrograms(), 1);
    // Index 5 here and index 3 below lie past the single program; both calls are accepted without
    // effect.
    for (int index : { 0, 5 })
        EXPECT_EQ (processor.getProgramName (index), "");
    processor.setCurrentProgram (3);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    processor.changeProgramName (0, "renamed");
    EXPECT_EQ (processor.getProgramName (0), "");
}

TEST_F (ProcessorObject, StereoBusesNamedInputAndOutput)
{
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBus (true, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (processor.getBus (true, 0)->isEnabled());
    EXPECT_TRUE (processor.getBus (false, 0)->isEnabled());
}

TEST_F (ProcessorObject, ConstructionLeavesOversamplerAndVisualiser)
{
    ASSERT_NE (processor.oversampler, nullptr);
    ASSERT_NE (processor.visualiser, nullptr);
    EXPECT_EQ (processor.visualiserFps, 40);
    // 1000 / 40 frames per second = 25 ms.
    EXPECT_EQ (repaintIntervalMs (*processor.visualiser), 25);
    EXPECT_EQ (processor.presetName, "");
    EXPECT_EQ (processor.hostDescription, processor.hostType.getHostDescription());
    EXPECT_EQ (processor.hostPath, juce::PluginHostType::getHostPath());
}

TEST (ProcessorVisualiser, RepaintPeriodFollowsRefreshRate)
{
    struct Case { float rate; int periodMs; };
    // The period is a whole number of milliseconds, rounded down: 1000 / 60 gives 16 and 1000 / 7
    // gives 142.
    for (const auto& c : { Case { 60.0f, 16 }, Case { 5.0f, 200 }, Case { 7.0f, 142 }, Case { 40.0f, 25 } })
    {
        juce::AudioVisualiserComponent visualiser (1);
        visualiser.setRepaintRate ((int) c.rate);
        EXPECT_EQ (repaintIntervalMs (visualiser), c.periodMs) << c.rate;
    }
}

TEST (ProcessorFactory, CreatesTheProcessorAndDeletesThroughEitherBase)
{
    TemporaryHome home;
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    ASSERT_NE (dynamic_cast<Tarvo3AudioProcessor*> (processor.get()), nullptr);
    processor.reset();

    // MultiTimer is a further base of the processor, so this pointer need not equal the start of
    // the object. Its virtual destructor has to take down the whole processor.
    std::unique_ptr<juce::MultiTimer> asTimer (new Tarvo3AudioProcessor());
    asTimer.reset();
}
