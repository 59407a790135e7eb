/*
 * Blurs in two one-dimensional passes, rows and then columns, which for a Gaussian gives the
 * two-dimensional result at far less cost. Both passes share one normalised kernel and work on the
 * image's own pixels, each line being copied out before it is overwritten.
 */
#include "GaussianBlur.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr float kernelReachInSigmas = 3.0f;
constexpr int channels = 4;

std::vector<float> gaussianKernel (float sigma)
{
    // A sigma of 5.82 reaches 17.46 pixels, rounded up to 18, so the kernel has 37 weights. Sigma
    // must be above zero because the exponent divides by it.
    const int reach = (int) std::ceil (sigma * kernelReachInSigmas);
    std::vector<float> kernel ((size_t) (2 * reach + 1));
    float sum = 0.0f;

    for (int i = -reach; i <= reach; ++i)
    {
        const auto w = std::exp (-(float) (i * i) / (2.0f * sigma * sigma));
        kernel[(size_t) (i + reach)] = w;
        sum += w;
    }

    // Weights that sum to one keep evenly coloured areas at their level.
    for (auto& w : kernel)
        w /= sum;

    return kernel;
}

/** One pass along rows (dx = 1) or columns (dx = 0). */
void blurPass (juce::Image::BitmapData& pixels, const std::vector<float>& kernel, bool alongRows)
{
    const int reach = (int) kernel.size() / 2;
    const int length = alongRows ? pixels.width : pixels.height;
    const int lines = alongRows ? pixels.height : pixels.width;
    std::vector<std::array<float, channels>> line ((size_t) length);

    for (int l = 0; l < lines; ++l)
    {
        auto pixelAt = [&] (int i) { return pixels.getPixelPointer (alongRows ? i : l, alongRows ? l : i); };

        // The sums need unblurred neighbours, so they read this copy while results go into the
        // image.
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < channels; ++c)
                line[(size_t) i][(size_t) c] = pixelAt (i)[c];

        for (int i = 0; i < length; ++i)
        {
            std::array<float, channels> sum {};

            for (int k = -reach; k <= reach; ++k)
            {
                const int j = i + k;

                // Neighbours outside the image count as transparent; the remaining weights are not
                // rescaled, so edges fade.
                if (j >= 0 && j < length)
                    for (int c = 0; c < channels; ++c)
                        sum[(size_t) c] += kernel[(size_t) (k + reach)] * line[(size_t) j][(size_t) c];
            }

            for (int c = 0; c < channels; ++c)
                pixelAt (i)[c] = (juce::uint8) juce::jlimit (0, 255, juce::roundToInt (sum[(size_t) c]));
        }
    }
}
} // namespace

void applyGaussianBlur (juce::Image& image, float sigma)
{
    // The passes treat a pixel as four bytes, and premultiplied colour keeps transparent pixels
    // from tinting their neighbours.
    jassert (image.getFormat() == juce::Image::ARGB);
    const auto kernel = gaussianKernel (sigma);
    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    blurPass (pixels, kernel, true);
    blurPass (pixels, kernel, false);
}
