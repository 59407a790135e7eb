/*
 * Prepares a control for a parameter and records the two under the same index of two lists, so
 * code that walks the lists can pair them. Neither function copies the parameter's current value
 * into the control. The lists hold plain pointers and own nothing, so controls and parameters must
 * outlive their use there.
 */
#include "editor/ParameterBinding.h"

void attachSliderToParameter (juce::Slider& slider,
                              juce::AudioParameterFloat* parameter,
                              int dragSensitivity,
                              juce::Slider::Listener* listener,
                              juce::Array<juce::Slider*>& sliders,
                              juce::Array<juce::AudioParameterFloat*>& sliderParams,
                              juce::String tooltip)
{
    const auto& range = parameter->getNormalisableRange();
    slider.setRange (range.start, range.end, range.interval);

    // The default arrives normalised, so it is clamped, converted to the parameter's units and
    // snapped to a legal step. In a linear range of 0 to 10 with interval 0.5, a default of 0.333
    // becomes 3.33 and then 3.5. The cast reaches the function through the base class, where it is
    // public.
    const auto defaultValue = range.snapToLegalValue (
        range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, static_cast<juce::AudioProcessorParameter*> (parameter)->getDefaultValue())));
    slider.setDoubleClickReturnValue (true, defaultValue, juce::ModifierKeys::altModifier);
    // The distance in pixels that a drag needs to cover the whole range, so a larger number gives
    // finer control.
    slider.setMouseDragSensitivity (dragSensitivity);

    if (listener != nullptr)
        slider.addListener (listener);

    slider.setTooltip (tooltip);
    sliders.add (&slider);
    sliderParams.add (parameter);
}

void attachButtonToParameter (juce::Button& button,
                              juce::AudioParameterBool* parameter,
                              juce::Button::Listener* listener,
                              juce::Array<juce::Button*>& buttons,
                              juce::Array<juce::AudioParameterBool*>& buttonParams,
                              juce::String tooltip)
{
    button.setClickingTogglesState (true);

    if (listener != nullptr)
        button.addListener (listener);

    button.setTooltip (tooltip);
    buttons.add (&button);
    buttonParams.add (parameter);
}
