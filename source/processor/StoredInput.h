#pragma once

#include <juce_core/juce_core.h>

/** Reading what comes from outside the processor: host state blocks, preset files and
    preferences files. Any of them may be damaged or hostile, so the readers hand JUCE's
    XML parser only what it can take safely, and every value they give is in range. */
namespace StoredInput
{
    /** A parameter's normalised value as stored: a number that is not a number reads as
        0 and every value is held to 0..1, so no parameter (switches included) leaves its
        range. */
    float toNormalised (double stored) noexcept;

    /** The number in an attribute, as juce::XmlElement::getDoubleAttribute reads it
        (fallback when the attribute is missing, 0 when the text is no number). An
        exponent of more than nine digits, which would overflow the int JUCE's reader
        collects it in, is read as 999999999 instead: the same value in every case. */
    double readNumber (const juce::XmlElement& element, juce::StringRef name, double fallback);

    /** The element in a block made by juce::AudioProcessor::copyXmlToBinary, accepted as
        getXmlFromBinary accepts it: more than 8 bytes, the magic, a length above 0, then
        min (size - 8, length) bytes of text. Null when the block is refused or its text is
        not valid UTF-8 or does not parse. */
    std::unique_ptr<juce::XmlElement> readHostBlock (const void* data, int sizeInBytes);

    /** Preset and preferences files are well under a kilobyte; larger ones are not read. */
    inline constexpr size_t maximumFileSize = 1 << 20;

    /** The document element of an XML file (UTF-8, with or without a byte-order mark, or
        UTF-16); null when the file is no regular file or larger than maximumFileSize,
        cannot be read, is not valid UTF-8 or does not parse. A FIFO or device in the
        file's place is refused at once: reading one could wait or never end. */
    std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file);
}
