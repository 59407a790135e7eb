#include "processor/StoredInput.h"

#include "RegularFile.h"

#include <cmath>

// Three faults in JUCE's reading decide how these readers work:
// - Its UTF-8 decoding trusts its input: a lead byte at the end of the text makes it
//   step over the terminating zero and read past the buffer. Only text checked to be
//   valid UTF-8 reaches it.
// - Its parser of element content can loop for ever (a processing instruction followed
//   by text, such as <a><?x?>b</a>) and recurses once per level of nesting, so deep
//   nesting overflows the stack. The elements read here hold attributes only, so only
//   the outer element's tag and attributes are parsed and its content is never read.
// - Its number reader collects an exponent's digits in an int without a limit, so a long
//   exponent overflows it (undefined behaviour); such exponents are cut short first.

namespace
{
    constexpr int headerSize = 8; // magic and length of a host state block
    constexpr juce::uint32 blockMagic = 0x21324356;
    constexpr int lengthOffset = 4;
    constexpr int byteOrderMarkSize = 3;

    // Nine digits fit an int; the value is 0 or infinite long before.
    constexpr int maximumExponentDigits = 9;
    const char* const largestExponent = "999999999";

    /** The text with an exponent of more than nine digits replaced by the largest one of
        nine, which reads as the same value; otherwise the text itself. Follows the grammar
        JUCE's reader takes: spaces, a sign, digits and points, e or E, a sign and digits. */
    juce::String withExponentHeld (const juce::String& text)
    {
        auto p = text.getCharPointer().findEndOfWhitespace();

        if (*p == '-' || *p == '+')
            ++p;

        while (p.isDigit() || *p == '.')
            ++p;

        if (*p != 'e' && *p != 'E')
            return text;

        ++p;

        if (*p == '-' || *p == '+')
            ++p;

        while (*p == '0')
            ++p;

        const auto digitsStart = p;
        int numDigits = 0;

        while (p.isDigit())
        {
            ++p;
            ++numDigits;
        }

        if (numDigits <= maximumExponentDigits)
            return text;

        return juce::String (text.getCharPointer(), digitsStart) + largestExponent + juce::String (p);
    }

    std::unique_ptr<juce::XmlElement> parseOuterElement (const char* utf8, size_t numBytes)
    {
        if (numBytes > (size_t) std::numeric_limits<int>::max()
            || ! juce::CharPointer_UTF8::isValidString (utf8, (int) numBytes))
            return nullptr;

        return juce::XmlDocument (juce::String::fromUTF8 (utf8, (int) numBytes)).getDocumentElement (true);
    }
}

float StoredInput::toNormalised (double stored) noexcept
{
    if (std::isnan (stored))
        return 0.0f;

    return (float) juce::jlimit (0.0, 1.0, stored);
}

double StoredInput::readNumber (const juce::XmlElement& element, juce::StringRef name, double fallback)
{
    if (! element.hasAttribute (name))
        return fallback;

    return withExponentHeld (element.getStringAttribute (name)).getDoubleValue();
}

std::unique_ptr<juce::XmlElement> StoredInput::readHostBlock (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize || juce::ByteOrder::littleEndianInt (data) != blockMagic)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset);

    if (length <= 0)
        return nullptr;

    return parseOuterElement (bytes + headerSize, (size_t) juce::jmin (sizeInBytes - headerSize, length));
}

std::unique_ptr<juce::XmlElement> StoredInput::readXmlFile (const juce::File& file)
{
    juce::MemoryBlock data;

    if (! RegularFile::read (file, maximumFileSize, data))
        return nullptr;

    const auto* bytes = static_cast<const char*> (data.getData());
    const auto numBytes = data.getSize();

    if (numBytes >= 2 && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (bytes)
                          || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (bytes)))
    {
        const auto text = juce::String::createStringFromData (bytes, (int) numBytes);
        return juce::XmlDocument (text).getDocumentElement (true);
    }

    if (numBytes >= byteOrderMarkSize && juce::CharPointer_UTF8::isByteOrderMark (bytes))
        return parseOuterElement (bytes + byteOrderMarkSize, numBytes - byteOrderMarkSize);

    return parseOuterElement (bytes, numBytes);
}
