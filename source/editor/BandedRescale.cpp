#include "editor/BandedRescale.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace
{
    // More threads than this buy little for one image, and thinner bands do not pay for
    // the thread that draws them.
    constexpr int mostBands = 8;
    constexpr int fewestRowsPerBand = 64;

    /** Pixels of another image, drawn on without telling anyone: the framework announces
        each write to an image's listeners through a list that is not safe to walk from two
        threads, and this image has no listeners. */
    class UnannouncedPixels : public juce::ImagePixelData
    {
    public:
        explicit UnannouncedPixels (const juce::Image::BitmapData& target)
            : juce::ImagePixelData (target.pixelFormat, target.width, target.height),
              data (target.data), lineStride (target.lineStride), pixelStride (target.pixelStride)
        {
        }

        std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
        {
            return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (*this));
        }

        void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y, juce::Image::BitmapData::ReadWriteMode) override
        {
            const auto offset = (size_t) x * (size_t) pixelStride + (size_t) y * (size_t) lineStride;
            bitmap.data = data + offset;
            bitmap.size = (size_t) (height * lineStride) - offset;
            bitmap.pixelFormat = pixelFormat;
            bitmap.lineStride = lineStride;
            bitmap.pixelStride = pixelStride;
        }

        juce::ImagePixelData::Ptr clone() override
        {
            juce::Image copy (pixelFormat, width, height, false, juce::SoftwareImageType());
            const juce::Image::BitmapData to (copy, juce::Image::BitmapData::writeOnly);
            for (int row = 0; row < height; ++row)
                std::copy_n (data + row * lineStride, (size_t) (width * pixelStride), to.getLinePointer (row));
            return copy.getPixelData();
        }

        std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }

    private:
        juce::uint8* data;
        int lineStride, pixelStride;
    };
}

juce::Image BandedRescale::rescaled (const juce::Image& source, int width, int height, juce::Graphics::ResamplingQuality quality)
{
    const auto threads = (int) std::max (1u, std::thread::hardware_concurrency());
    const auto bands = std::clamp (std::min (threads, height / fewestRowsPerBand), 1, mostBands);
    return rescaled (source, width, height, quality, bands);
}

juce::Image BandedRescale::rescaled (const juce::Image& source, int width, int height, juce::Graphics::ResamplingQuality quality,
                                     int bands)
{
    // Without alpha the framework leaves the new image uncleared, so its edge pixels are
    // not the same twice: only images with alpha are drawn in bands.
    if (bands <= 1 || ! source.isValid() || ! source.hasAlphaChannel()
        || (source.getWidth() == width && source.getHeight() == height) || width <= 0 || height <= 0)
        return source.rescaled (width, height, quality);

    // Made as the framework makes it: of the source's type and format, cleared.
    juce::Image result (source.getFormat(), width, height, true, *source.getPixelData()->createType());
    const auto transform = juce::AffineTransform::scale ((float) width / (float) source.getWidth(),
                                                         (float) height / (float) source.getHeight());
    {
        const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::readWrite);
        const juce::Image target (new UnannouncedPixels (pixels));

        const auto drawBand = [&] (int band)
        {
            const auto top = height * band / bands;
            const auto bottom = height * (band + 1) / bands;
            juce::Graphics g (target);
            g.reduceClipRegion (0, top, width, bottom - top);
            g.setImageResamplingQuality (quality);
            g.drawImageTransformed (source, transform, false);
        };

        std::vector<std::thread> helpers;
        helpers.reserve ((size_t) bands - 1);
        for (int band = 1; band < bands; ++band)
            helpers.emplace_back (drawBand, band);
        drawBand (0);
        for (auto& helper : helpers)
            helper.join();
    }
    return result;
}
