/*
 * Checks the band panel on its own: where its controls sit at several sizes, the order and texts
 * of its children, how the knob filmstrip is prepared and what a click on the link toggle does.
 * For the layout, layoutOf collects the live bounds, layoutAt700x140 supplies the expected ones
 * and expectLayout compares the two. The horizontal positions follow the panel's centre, so one
 * table with a shift serves several widths. The click is delivered through the message queue, so
 * its test has to run the message loop before it looks at the result.
 */
#include "editor/Tarvo1bandUI.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
    using Bounds = juce::Rectangle<int>;

    // The order of the fields matters: both functions below fill the struct by position, and since
    // the fields share one type, two swapped entries would still compile.
    struct BandLayout
    {
        Bounds inGain, outGain, soften, inGainLabel, outGainLabel, softenLabel,
            gainLinkLabel, gainLink, gainLinkLDash, gainLinkRDash;
    };

    BandLayout layoutOf (const Tarvo1bandUI& panel)
    {
        return { panel.inGain->getBounds(), panel.outGain->getBounds(), panel.soften->getBounds(),
                 panel.inGainLabel->getBounds(), panel.outGainLabel->getBounds(), panel.softenLabel->getBounds(),
                 panel.gainLinkLabel->getBounds(), panel.gainLink->getBounds(),
                 panel.gainLinkLDash->getBounds(), panel.gainLinkRDash->getBounds() };
    }

    // The shift dx is the change in half the width: at 840 pixels it is (840 - 700) / 2 = 70.
    BandLayout layoutAt700x140 (int dx = 0)
    {
        // The OUT knob and its label sit one pixel lower than their neighbours, 20 against 19 and
        // 5 against 4. The dashes touch the toggle on both sides: the left one ends at x 264,
        // where the toggle begins, and the right one starts at 282, where it ends.
        return { { 150 + dx, 19, 100, 120 }, { 300 + dx, 20, 100, 120 }, { 450 + dx, 19, 100, 120 },
                 { 159 + dx, 4, 82, 20 }, { 309 + dx, 5, 82, 20 }, { 459 + dx, 4, 82, 20 },
                 { 248 + dx, 104, 50, 15 }, { 264 + dx, 120, 18, 18 },
                 { 244 + dx, 124, 20, 10 }, { 282 + dx, 124, 20, 10 } };
    }

    // Each field has its own check, so a failure names the control that moved.
    void expectLayout (const BandLayout& actual, const BandLayout& expected)
    {
        EXPECT_EQ (actual.inGain, expected.inGain);
        EXPECT_EQ (actual.outGain, expected.outGain);
        EXPECT_EQ (actual.soften, expected.soften);
        EXPECT_EQ (actual.inGainLabel, expected.inGainLabel);
        EXPECT_EQ (actual.outGainLabel, expected.outGainLabel);
        EXPECT_EQ (actual.softenLabel, expected.softenLabel);
        EXPECT_EQ (actual.gainLinkLabel, expected.gainLinkLabel);
        EXPECT_EQ (actual.gainLink, expected.gainLink);
        EXPECT_EQ (actual.gainLinkLDash, expected.gainLinkLDash);
        EXPECT_EQ (actual.gainLinkRDash, expected.gainLinkRDash);
    }
}

TEST (Tarvo1bandUI, LaysOutFromTheCentreAndTheBottomEdge)
{
    struct Case { int width, height, dx; };
    // Half of 701 rounds down to 350, the same centre as at 700, so the odd pixel moves nothing
    // and dx stays 0.
    const Case cases[] = { { 700, 140, 0 }, { 701, 140, 0 }, { 840, 140, 70 } };

    Tarvo1bandUI panel;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        panel.setSize (c.width, c.height);
        expectLayout (layoutOf (panel), layoutAt700x140 (c.dx));
    }
}

TEST (Tarvo1bandUI, StartsAt605x150BeforeAnyParentLaysItOut)
{
    Tarvo1bandUI panel;
    EXPECT_EQ (panel.getBounds(), Bounds (0, 0, 605, 150));
    // The same offsets apply as at 700 x 140: the centre is 605 / 2 = 302, the IN knob starts 200
    // to its left at 102, and its top is 121 above the bottom edge, 150 - 121 = 29.
    EXPECT_EQ (panel.inGain->getBounds(), Bounds (102, 29, 100, 120));
    EXPECT_EQ (panel.gainLink->getBounds(), Bounds (216, 130, 18, 18));
}

TEST (Tarvo1bandUI, BuildsItsChildrenInOrderWithTheirNamesAndTexts)
{
    Tarvo1bandUI panel;
    // The labels come before the knobs, so a knob is painted over its label where they overlap: at
    // 700 x 140 the IN label ends at y 24 and its knob starts at y 19.
    const juce::Component* expectedOrder[] = { panel.outGainLabel.get(), panel.inGainLabel.get(), panel.softenLabel.get(),
                                               panel.gainLink.get(), panel.gainLinkLabel.get(), panel.gainLinkRDash.get(),
                                               panel.gainLinkLDash.get(), panel.inGain.get(), panel.soften.get(),
                                               panel.outGain.get() };
    ASSERT_EQ (panel.getNumChildComponents(), (int) std::size (expectedOrder));
    for (int i = 0; i < panel.getNumChildComponents(); ++i)
        EXPECT_EQ (panel.getChildComponent (i), expectedOrder[i]) << i;

    EXPECT_EQ (panel.getName(), "");
    EXPECT_EQ (panel.inGainLabel->getText(), "IN");
    EXPECT_EQ (panel.outGainLabel->getText(), "OUT");
    EXPECT_EQ (panel.softenLabel->getText(), "SOFTEN");
    EXPECT_EQ (panel.gainLinkLabel->getText(), "LINK");

    // Both dashes carry the same name; each is justified towards the toggle.
    EXPECT_EQ (panel.gainLinkLDash->getName(), "gainLinkRDash");
    EXPECT_EQ (panel.gainLinkRDash->getName(), "gainLinkRDash");
    EXPECT_EQ (panel.gainLinkLDash->getJustificationType(), juce::Justification (juce::Justification::centredRight));
    EXPECT_EQ (panel.gainLinkRDash->getJustificationType(), juce::Justification (juce::Justification::centredLeft));

    for (auto* knob : { panel.inGain.get(), panel.soften.get(), panel.outGain.get() })
    {
        EXPECT_EQ (knob->getSliderStyle(), juce::Slider::RotaryVerticalDrag);
        EXPECT_EQ (knob->getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_TRUE (knob->isTextBoxEditable());
        // The knobs must use the panel's own filmstrip look, not one inherited from a parent or
        // the desktop. The name in the message tells which of them failed.
        EXPECT_EQ (&knob->getLookAndFeel(), panel.filmstripLookAndFeel.get()) << knob->getName();
    }
}

TEST (Tarvo1bandUI, BringsTheFilmstripToSixtyFiveFramesOf200Pixels)
{
    Tarvo1bandUI panel;
    // The checks below need a decoded image, so an invalid one ends the test here.
    ASSERT_TRUE (panel.knobFilmstrip.isValid());
    EXPECT_EQ (panel.knobFilmstrip.getWidth(), Tarvo1bandUI::filmstripWidth);
    EXPECT_EQ (panel.knobFilmstrip.getHeight(), Tarvo1bandUI::filmstripHeight);

    // A strip that already has the final size is the cached image itself, not a copy.
    const auto embedded = juce::ImageCache::getFromMemory (BinaryData::knob_filmstrip_png,
                                                           BinaryData::knob_filmstrip_pngSize);
    if (embedded.getWidth() == Tarvo1bandUI::filmstripWidth && embedded.getHeight() == Tarvo1bandUI::filmstripHeight)
        EXPECT_EQ (panel.knobFilmstrip.getPixelData(), embedded.getPixelData());
    else
        EXPECT_NE (panel.knobFilmstrip.getPixelData(), embedded.getPixelData());
}

TEST (Tarvo1bandUI, ToggleFlipsOnClickAndThePanelChangesNothingItself)
{
    Tarvo1bandUI panel;
    panel.setSize (700, 140);
    // A known value is set before the click, so that a change made by the panel would show
    // afterwards.
    panel.inGain->setValue (3.0);

    // triggerClick only posts the click. The toggle state changes once the message loop has run,
    // for which it gets 20 ms.
    panel.gainLink->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (panel.gainLink->getToggleState());
    EXPECT_EQ (panel.inGain->getValue(), 3.0);

    // The on image shows while the toggle is on.
    const auto onImage = juce::ImageCache::getFromMemory (BinaryData::button_small_on_png,
                                                          BinaryData::button_small_on_pngSize);
    EXPECT_EQ (panel.gainLink->getDownImage().getPixelData(), onImage.getPixelData());
}
