/*
 * Holds the clipper's curve to fixed figures, read at the processor's output and not from the
 * clipper itself. Each row gets a new rig, sets its parameters, prepares, renders a constant input
 * and samples the steady part of the result. The parameters go in before the preparation, because
 * the knee is checked right after it, before a block has run.
 */
#include "AudioTestRig.h"

#include <gtest/gtest.h>

namespace
{
    struct FigureRow
    {
        float soften; // percent
        float input;
        float expected;
    };

    // Soften 50 puts the knee at 0.5: an input of 0.5 passes, while 1.0 gives 0.5 + 0.5 * tanh (1)
    // = 0.8807971. At soften 0, 1.0000001f is the float just above the knee of 1, where the curve
    // jumps from 1.0 to 0.9973511.
    const FigureRow figureRows[] = {
        { 0.0f, 0.5f, 0.5f },             { 0.0f, 1.0f, 1.0f },
        { 0.0f, 1.0000001f, 0.9973511f }, { 0.0f, 1.01f, 0.9995137f },
        { 0.0f, 1.04f, 0.9999983f },      { 0.0f, 1.045f, 1.0f },
        { 0.0f, 3.0f, 1.0f },             { 0.0f, -1.01f, -0.9995137f },
        { 50.0f, 0.5f, 0.5f },            { 50.0f, 1.0f, 0.8807971f },
        { 50.0f, 2.0f, 0.9975278f },      { 50.0f, -2.0f, -0.9975278f },
        { 100.0f, 0.5f, 0.4621172f },     { 100.0f, 1.0f, 0.7615942f },
        { 100.0f, 2.0f, 0.9640276f },     { 100.0f, 7.0f, 1.0f },
    };

    // The fade-in of both gains lasts 480 samples at 48 kHz; everything after it is steady.
    constexpr int fadeInSamples = 480;
    constexpr int renderedSamples = 4 * AudioTestRig::defaultBlock;
}

// With oversampling choice 1 the oversampler passes samples through, so the output
// after the fade-in is the clipper's curve itself.
TEST (AudioClipperFigures, CurveAppearsAtTheOutputAtChoiceOne)
{
    // No expected figure exceeds 1 in magnitude, so the guard must make no difference.
    for (const auto clipGuardOn : { false, true })
    {
        for (const auto& row : figureRows)
        {
            SCOPED_TRACE ("soften " + juce::String (row.soften) + " input " + juce::String (row.input, 7)
                          + (clipGuardOn ? " guard on" : " guard off"));
            AudioTestRig rig;
            *rig.processor.soften = row.soften;
            *rig.processor.clipGuard = clipGuardOn;
            rig.prepare (AudioTestRig::defaultRate, AudioTestRig::defaultBlock, false, 1);
            EXPECT_FLOAT_EQ (rig.processor.clipper.knee, 1.0f - row.soften / 100.0f);

            const auto output = rig.renderConstant (row.input, renderedSamples);
            for (int ch = 0; ch < output.getNumChannels(); ++ch)
                for (int i = fadeInSamples; i < renderedSamples; i += AudioTestRig::defaultBlock / 2)
                    EXPECT_FLOAT_EQ (output.getSample (ch, i), row.expected) << "channel " << ch << " sample " << i;
        }
    }
}
