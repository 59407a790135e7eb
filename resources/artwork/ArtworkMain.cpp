// Draws the plug-in's images at build time.
// Usage: TarvoArtwork OUTPUT_FOLDER LETTERING_FONT.ttf

#include "KnobFilmstrip.h"
#include "ToggleImages.h"
#include "VelmorLogo.h"

#include <iostream>

namespace
{
constexpr int filmstripFrameSize = 194;
// An odd count puts a frame exactly in the middle: frame 32 of 0 to 64 has proportion 0.5, so its
// pointer stands straight up. The strip is 194 by 12610 pixels.
constexpr int filmstripFrames = 65;

bool writePng (const juce::Image& image, const juce::File& file)
{
    // A JUCE file stream opens an existing file at its end, so without the deletion a second run
    // would append to the old image.
    file.deleteFile();
    juce::FileOutputStream out (file);
    return out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: TarvoArtwork OUTPUT_FOLDER LETTERING_FONT.ttf\n";
        return 2;
    }

    const auto here = juce::File::getCurrentWorkingDirectory();
    const auto folder = here.getChildFile (argv[1]);
    juce::MemoryBlock fontData;

    // Both arguments are resolved against the working directory, and absolute paths are taken as
    // they are.
    if (! folder.createDirectory() || ! here.getChildFile (argv[2]).loadFileAsData (fontData))
    {
        std::cerr << "TarvoArtwork: cannot use " << argv[1] << " or read " << argv[2] << "\n";
        return 1;
    }

    const auto lettering = juce::Typeface::createSystemTypefaceFor (fontData.getData(), fontData.getSize());

    // The chain stops at the first failure; images already written stay in the folder.
    const bool written = writePng (drawKnobFilmstrip (filmstripFrameSize, filmstripFrames), folder.getChildFile ("knob_filmstrip.png"))
                      && writePng (drawToggleImage (false), folder.getChildFile ("button_small_off.png"))
                      && writePng (drawToggleImage (true), folder.getChildFile ("button_small_on.png"))
                      && writePng (drawVelmorLogo (lettering), folder.getChildFile ("velmorLogo.png"));

    if (! written)
    {
        std::cerr << "TarvoArtwork: cannot write into " << folder.getFullPathName() << "\n";
        return 1;
    }

    return 0;
}
