/*
 * Compares BandedRescale::rescaled with JUCE's own Image::rescaled, which serves as the expected
 * result. Each case scales one source both ways and counts the rows that differ, so a fault at a
 * band edge shows up as a small number of rows. Sources are the real knob filmstrip and seeded
 * noise, which has no smooth areas to hide a misplaced pixel.
 */
#include "editor/BandedRescale.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace
{
    juce::Image noiseImage (juce::Image::PixelFormat format, int width, int height, unsigned seed)
    {
        // The standard fixes the sequence of mt19937 for a given seed, so a failing picture can be
        // reproduced. The random 32 bits include alpha, which makes partly transparent pixels part
        // of the test.
        std::mt19937 random (seed);
        juce::Image image (format, width, height, true);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelAt (x, y, juce::Colour ((juce::uint32) random()));
        return image;
    }

    /** Rows of the two images that differ in any byte (-1 when the sizes or formats differ). */
    int differingRows (const juce::Image& a, const juce::Image& b)
    {
        // -1 fails the callers' comparison with 0, so a picture of the wrong size cannot pass as
        // one without differing rows.
        if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
            return -1;

        const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
        // Rows are compared over width x pixelStride bytes. Any padding up to the line stride is
        // not part of the picture and may differ.
        int rows = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            if (std::memcmp (da.getLinePointer (y), db.getLinePointer (y), (size_t) (a.getWidth() * da.pixelStride)) != 0)
                ++rows;
        return rows;
    }
}

// Drawn in bands on several threads, the picture is the framework's, byte for byte: at the
// band edges too, up and down, for every quality, with as many bands as rows.
TEST (BandedRescale, GivesTheFrameworksPixels)
{
    const auto filmstrip = juce::ImageFileFormat::loadFrom (BinaryData::knob_filmstrip_png, BinaryData::knob_filmstrip_pngSize);
    ASSERT_TRUE (filmstrip.isValid());

    struct Case
    {
        const char* name;
        juce::Image source;
        int width, height;
        juce::Graphics::ResamplingQuality quality;
        int bands;
    };
    // Most heights do not divide evenly by the band count, such as 13000 / 7 or 389 / 5, so bands
    // of unequal height are covered. The last case has 17 rows in 17 bands, where every inner row
    // border is a band edge.
    const Case cases[] = {
        { "the knob filmstrip", filmstrip, 200, 13000, juce::Graphics::highResamplingQuality, 8 },
        { "the knob filmstrip, odd bands", filmstrip, 200, 13000, juce::Graphics::highResamplingQuality, 7 },
        { "noise, up", noiseImage (juce::Image::ARGB, 97, 211, 1), 130, 389, juce::Graphics::highResamplingQuality, 5 },
        { "noise, down", noiseImage (juce::Image::ARGB, 301, 257, 2), 77, 64, juce::Graphics::highResamplingQuality, 3 },
        { "noise, medium quality", noiseImage (juce::Image::ARGB, 120, 90, 3), 200, 150, juce::Graphics::mediumResamplingQuality, 4 },
        { "noise, low quality", noiseImage (juce::Image::ARGB, 120, 90, 4), 61, 333, juce::Graphics::lowResamplingQuality, 6 },
        { "a band per row", noiseImage (juce::Image::ARGB, 40, 12, 6), 51, 17, juce::Graphics::highResamplingQuality, 17 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto expected = c.source.rescaled (c.width, c.height, c.quality);
        EXPECT_EQ (differingRows (BandedRescale::rescaled (c.source, c.width, c.height, c.quality, c.bands), expected), 0);
    }

    // The choice of bands by itself, and the cases the framework hands back unchanged.
    EXPECT_EQ (differingRows (BandedRescale::rescaled (filmstrip, 200, 13000, juce::Graphics::highResamplingQuality),
                              filmstrip.rescaled (200, 13000, juce::Graphics::highResamplingQuality)), 0);
    // Comparing the pixel data pointers demands the same shared image at unchanged size; an equal
    // copy would fail.
    EXPECT_EQ (BandedRescale::rescaled (filmstrip, filmstrip.getWidth(), filmstrip.getHeight(), juce::Graphics::highResamplingQuality, 4)
                   .getPixelData(), filmstrip.getPixelData());
    // An invalid source gives an invalid result instead of an empty 10 x 10 picture.
    EXPECT_FALSE (BandedRescale::rescaled (juce::Image(), 10, 10, juce::Graphics::highResamplingQuality, 4).isValid());
}
