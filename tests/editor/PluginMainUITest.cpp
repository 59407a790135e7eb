/*
 * Checks the main panel's layout, child order, default look and painting by building real
 * PluginMainUI objects and reading back their bounds, children and pixels. Positions are expected
 * either as fixed numbers or as offsets from the current width and height. The panels share one
 * piece of state, the desktop's default look-and-feel, and the last test follows it while panels
 * are created and destroyed in different orders.
 */
#include "editor/PluginMainUI.h"

#include <gtest/gtest.h>

namespace
{
    using Bounds = juce::Rectangle<int>;

    juce::Colour pixelAt (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y); }
}

TEST (PluginMainUI, KeepsTheHeaderControlsAtTheirDistanceFromTheRightEdge)
{
    struct Case { int width, height; };
    const Case cases[] = { { 700, 400 }, { 840, 500 }, { 1201, 777 } };

    // One panel goes through all the sizes, so bounds left over from the previous size would show.
    PluginMainUI panel;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        panel.setSize (c.width, c.height);
        const auto w = c.width, h = c.height;

        // At w = 700 the preset box covers x 350 to 570, its stepper 575 to 610, save 620 to 650
        // and bypass 660 to 690, which leaves 10 pixels to the edge.
        EXPECT_EQ (panel.savePreset->getBounds(), Bounds (w - 80, 14, 30, 30));
        EXPECT_EQ (panel.bypass->getBounds(), Bounds (w - 40, 14, 30, 30));
        EXPECT_EQ (panel.presetSelect->getBounds(), Bounds (w - 350, 14, 220, 30));
        EXPECT_EQ (panel.presetIncDec->getBounds(), Bounds (w - 125, 17, 35, 25));
        EXPECT_EQ (panel.waveformZoom->getBounds(), Bounds (w - 110, 80, 100, 18));
        EXPECT_EQ (panel.zoomLabel->getBounds(), Bounds (w - 101, 65, 82, 15));
        // The band panel keeps its height of 140 and ends 10 pixels above the bottom: at h = 400
        // it covers y 250 to 390.
        EXPECT_EQ (panel.bandPanel->getBounds(), Bounds (0, h - 150, w, 140));
        EXPECT_EQ (panel.waveVizPlaceholder->getBounds(), Bounds (0, 60, w, h - 60));

        // These three hang on the left edge, so their bounds are the same at each size.
        EXPECT_EQ (panel.velmorLogo->getBounds(), Bounds (10, 12, 201, 35));
        EXPECT_EQ (panel.pluginLogo->getBounds(), Bounds (224, 0, 150, 50));
        EXPECT_EQ (panel.versionLabel->getBounds(), Bounds (229, 37, 70, 10));
    }
}

TEST (PluginMainUI, BuildsItsChildrenAt700x400WithTheEuroLookAsDefault)
{
    PluginMainUI panel;
    EXPECT_EQ (panel.getBounds(), Bounds (0, 0, 700, 400));
    EXPECT_EQ (panel.savePreset->getBounds(), Bounds (620, 14, 30, 30));

    // Addresses are compared: a second look-and-feel of the same class would not pass.
    EXPECT_EQ (&juce::Desktop::getInstance().getDefaultLookAndFeel(), panel.euroLookAndFeel.get());
    EXPECT_EQ (&panel.presetSelect->getLookAndFeel(), panel.euroLookAndFeel.get());
    EXPECT_EQ (&panel.savePreset->getLookAndFeel(), panel.dingsLookAndFeel.get());
    EXPECT_EQ (&panel.bypass->getLookAndFeel(), panel.dingsLookAndFeel.get());

    // JUCE paints children from index 0 up. waveVizPlaceholder has to come first because its area
    // overlaps the band panel and the zoom controls, which must stay in front of it.
    const juce::Component* expectedOrder[] = { panel.waveVizPlaceholder.get(), panel.savePreset.get(), panel.bypass.get(),
                                               panel.velmorLogo.get(), panel.presetSelect.get(), panel.pluginLogo.get(),
                                               panel.bandPanel.get(), panel.presetIncDec.get(), panel.versionLabel.get(),
                                               panel.waveformZoom.get(), panel.zoomLabel.get() };
    // A wrong count ends the test here, before the loop could index past expectedOrder.
    ASSERT_EQ (panel.getNumChildComponents(), (int) std::size (expectedOrder));
    for (int i = 0; i < panel.getNumChildComponents(); ++i)
        EXPECT_EQ (panel.getChildComponent (i), expectedOrder[i]) << i;

    // The band panel is left out because a Tarvo1bandUI is built with an empty name.
    for (auto* child : expectedOrder)
        if (child != panel.bandPanel.get())
            EXPECT_TRUE (child->getName().isNotEmpty());

    EXPECT_EQ (panel.versionLabel->getText(), "v 3.5.2");
    EXPECT_EQ (panel.versionLabel->getFont().getHeight(), 18.0f);
    EXPECT_EQ (panel.versionLabel->getFont().getTypefaceName(), "Inconsolata");
    EXPECT_EQ (panel.presetSelect->getTextWhenNothingSelected(), "Init");
    EXPECT_EQ (panel.savePreset->getButtonText(), "1");
    EXPECT_EQ (panel.bypass->getButtonText(), "3");
    EXPECT_TRUE (panel.bypass->getClickingTogglesState());
    EXPECT_FALSE (panel.savePreset->getClickingTogglesState());
}

TEST (PluginMainUI, PaintsTheHeaderBandItsOutlineAndTheShadowAcrossTheFullWidth)
{
    PluginMainUI panel;
    // At a width of 701 the last column is x = 700, so painting that stopped at the initial width
    // of 700 would miss it.
    panel.setSize (701, 400);
    // With the children hidden, the pixels come from the panel's own painting.
    for (int i = 0; i < panel.getNumChildComponents(); ++i)
        panel.getChildComponent (i)->setVisible (false);

    // The image starts fully transparent, so an alpha of 0 further down means that nothing was
    // painted there.
    juce::Image image (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true);
    {
        juce::Graphics g (image);
        panel.paintEntireComponent (g, false);
    }

    // The band's gradient runs from 0xff383642 at the top to 0xff26242f at y = 60.
    const auto nearTop = pixelAt (image, 350, 2), nearBottom = pixelAt (image, 350, 58);
    EXPECT_GT (nearTop.getBrightness(), nearBottom.getBrightness());
    EXPECT_EQ (pixelAt (image, 350, 58).getAlpha(), 0xff);
    // A proportion of 1.0 gives the second colour unchanged, so the edge pixel must be exactly
    // 0xff121215.
    EXPECT_EQ (pixelAt (image, 0, 30), juce::Colour (0xff504d69).interpolatedWith (juce::Colour (0xff121215), 1.0f));
    EXPECT_EQ (pixelAt (image, 700, 30), pixelAt (image, 0, 30));

    // The shadow fades to nothing; below it the panel is clear.
    EXPECT_GT (pixelAt (image, 350, 60).getAlpha(), pixelAt (image, 350, 68).getAlpha());
    EXPECT_EQ (pixelAt (image, 350, 200).getAlpha(), 0);
    EXPECT_EQ (pixelAt (image, 700, 61).getAlpha(), pixelAt (image, 0, 61).getAlpha());
}

TEST (PluginMainUI, DefaultLookPassesToTheNewestRemainingPanel)
{
    auto first = std::make_unique<PluginMainUI>();
    auto second = std::make_unique<PluginMainUI>();
    auto& desktop = juce::Desktop::getInstance();
    // A new panel takes over the default look, so the second one holds it while the first is still
    // open.
    EXPECT_EQ (&desktop.getDefaultLookAndFeel(), second->euroLookAndFeel.get());

    second.reset();
    EXPECT_EQ (&desktop.getDefaultLookAndFeel(), first->euroLookAndFeel.get());

    // Closing a panel that is not the default leaves the default alone.
    auto third = std::make_unique<PluginMainUI>();
    first.reset();
    EXPECT_EQ (&desktop.getDefaultLookAndFeel(), third->euroLookAndFeel.get());

    // The last one leaves the framework's own default behind.
    third.reset();
    // The pointer form of dynamic_cast gives nullptr for an object of another class, so this
    // accepts whichever look JUCE supplies by itself.
    EXPECT_EQ (dynamic_cast<LookAndFeel_VlmEuro*> (&desktop.getDefaultLookAndFeel()), nullptr);
}
