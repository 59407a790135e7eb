#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Binds a slider to a float parameter: the parameter's range and default (for a
    double-click or Alt-click), the drag sensitivity, the listener that reacts to the
    user, and the tooltip. Appends the pair to the two parallel lists. The value itself
    is left to the editor's poll. */
void attachSliderToParameter (juce::Slider& slider,
                              juce::AudioParameterFloat* parameter,
                              int dragSensitivity,
                              juce::Slider::Listener* listener,
                              juce::Array<juce::Slider*>& sliders,
                              juce::Array<juce::AudioParameterFloat*>& sliderParams,
                              juce::String tooltip);

/** Binds a button to a switch parameter: a click toggles it, the listener reacts, the
    tooltip shows. Appends the pair to the two parallel lists. */
void attachButtonToParameter (juce::Button& button,
                              juce::AudioParameterBool* parameter,
                              juce::Button::Listener* listener,
                              juce::Array<juce::Button*>& buttons,
                              juce::Array<juce::AudioParameterBool*>& buttonParams,
                              juce::String tooltip);
