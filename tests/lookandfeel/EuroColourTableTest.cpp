/*
 * Compares the look-and-feel's colour table, and the colours a constructed look reports, with a
 * list of literal ids and values. The list is matched entry by entry, so order counts as well as
 * content. Separate tests check that no id occurs twice and that single colours come out as
 * expected beside the framework's own version 3 look.
 */
#include "lookandfeel/EuroColourTable.h"
#include "lookandfeel/LookAndFeel_VlmEuro.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// One expected table entry. Ids and colours are plain numbers, so the expectation does not move
// along when a named constant or the table changes.
struct ExpectedColour
{
    int colourId;
    // Alpha is the top byte, then red, green and blue: 0x95ffffff is white with an alpha of 149
    // out of 255.
    juce::uint32 argb;
};

// Every colour the base look-and-feel sets, by number, in the order it sets them.
const ExpectedColour expectedColours[] = {
    { 0x1000100, 0xff2d2c35 },
    { 0x1000101, 0xff504d69 },
    { 0x1000103, 0xffffffff },
    { 0x1000102, 0xeeffffff },
    { 0x1006501, 0xff111112 },
    { 0x1006502, 0xccefefff },
    { 0x1000200, 0xff2d2c35 },
    { 0x1000201, 0xffffffff },
    { 0x1000202, 0x95ffffff },
    { 0x1000203, 0xff000000 },
    { 0x1000205, 0x00000000 },
    { 0x1000206, 0xff504d69 },
    { 0x1000207, 0x38121215 },
    { 0x1000204, 0xffefefff },
    { 0x1000280, 0x00121215 },
    { 0x1000281, 0xffffffff },
    { 0x1000282, 0x00000000 },
    { 0x1000300, 0xff2d2c35 },
    { 0x1000400, 0xffffffff },
    { 0x1000501, 0x4c000000 },
    { 0x1000500, 0x00000000 },
    { 0x1000502, 0x80ff0000 },
    { 0x1000503, 0x00000000 },
    { 0x1000700, 0xff2d2c35 },
    { 0x1000600, 0xffffffff },
    { 0x1000601, 0xffffffff },
    { 0x1000800, 0xff111111 },
    { 0x1000900, 0xffdedcd4 },
    { 0x1000d00, 0xff2d2c35 },
    { 0x1000c00, 0xff544f69 },
    { 0x1000a00, 0xffffffff },
    { 0x1000b00, 0xff2d2c35 },
    { 0x1000e00, 0xffffffff },
    { 0x1008300, 0x66ffffff },
    { 0x1008301, 0xff000000 },
    { 0x100e401, 0xffffffff },
    { 0x100e402, 0xff000000 },
    { 0x100e403, 0xff544f69 },
    { 0x100e801, 0xffffffff },
    { 0x100e803, 0xff544f69 },
    { 0x1002800, 0xff1a1a1a },
    { 0x1002810, 0xff544f69 },
    { 0x1002820, 0xff000000 },
    { 0x1001200, 0x00000000 },
    { 0x1001300, 0xff5e567f },
    { 0x1001310, 0xcc121215 },
    { 0x1001311, 0x7f0000ff },
    { 0x1001312, 0xff2d2c35 },
    { 0x1001400, 0xffb9b9b9 },
    { 0x1001500, 0xff2d2c35 },
    { 0x1001600, 0x95ffffff },
    { 0x1001700, 0xff544f69 },
    { 0x1005700, 0xff777777 },
    { 0x1001800, 0xff333333 },
    { 0x1001810, 0xffeeeeee },
    { 0x1001820, 0xff666666 },
    { 0x1001900, 0xffeeeeee },
    { 0x1001a00, 0xffaaaaee },
    { 0x1001b00, 0xffeeeebb },
    { 0x1001c00, 0xff000000 },
    { 0x1001c10, 0x4c000000 },
    { 0x1005800, 0x00000000 },
    { 0x1005801, 0xff777777 },
    { 0x1005812, 0x80000000 },
    { 0x1005814, 0x90000000 },
    { 0x1003200, 0xfff6f8f9 },
    { 0x1003210, 0x4c000000 },
    { 0x1003220, 0x4c0000ff },
    { 0x1003230, 0x800000ff },
    { 0x1003240, 0xff000000 },
    { 0x1003250, 0xffff0000 },
    { 0x1004010, 0xff000000 },
    { 0x1004013, 0xff000000 },
    { 0x1004011, 0x00000000 },
    { 0x1004012, 0xaabbbbff },
    { 0x1001f00, 0xcc1111ee },
    { 0x1005400, 0x66000000 },
    { 0x1005410, 0xffffffff },
    { 0x1000af0, 0xeeeeeebb },
    { 0x1000af1, 0x77000000 },
    { 0x1000540, 0x95ffffff },
    { 0x1000541, 0xffdddddd },
    { 0x1000440, 0x66dddddd },
    { 0x1000441, 0x99111111 },
    { 0x1005000, 0xffffffff },
    { 0x1005001, 0xff000000 },
    { 0x1005002, 0x66000000 },
    { 0x1005003, 0x80ffff00 },
    { 0x1005004, 0xffb6b600 },
    { 0x1005005, 0xff000000 },
    { 0x1005006, 0xffd3d3d3 },
    { 0x1005007, 0xff000000 },
    { 0x1005008, 0x4c000000 },
    { 0x1004500, 0xffffffff },
    { 0x1004502, 0x95ffffff },
    { 0x1004503, 0xff000000 },
    { 0x1004504, 0x44999999 },
    { 0x1004505, 0x44000000 },
    { 0x1007000, 0xffe5e5e5 },
    { 0x1007001, 0xff000000 },
    { 0x100ad00, 0x00000000 },
    { 0x100ad01, 0xff000000 },
    { 0x1004100, 0xffffffff },
    { 0x1000850, 0xff000000 },
};
} // namespace

TEST (EuroColourTable, SetsEveryColourToItsValue)
{
    LookAndFeel_VlmEuro laf;
    // Must come before the loop, which indexes both lists up to euroColourCount; a shorter
    // expected list would be read past its end. An entry added to the table therefore needs one
    // here, at the same position.
    ASSERT_EQ (std::size (expectedColours), euroColourCount);

    for (std::size_t i = 0; i < euroColourCount; ++i)
    {
        const auto& expected = expectedColours[i];
        SCOPED_TRACE (juce::String ("entry ") + juce::String ((int) i) + " id 0x" + juce::String::toHexString (expected.colourId));
        // Checks the table itself, position by position; the two expectations after it ask the
        // constructed look instead.
        EXPECT_EQ (euroColourTable()[i].colourId, expected.colourId);
        // For an id without a colour, findColour falls back to opaque black, which would pass for
        // entries such as 0x1000203. This check tells a colour that was set from that fallback.
        EXPECT_TRUE (laf.isColourSpecified (expected.colourId));
        // Shows that the value reached the look, not just the table.
        EXPECT_EQ (laf.findColour (expected.colourId).getARGB(), expected.argb);
    }
}

TEST (EuroColourTable, IdsAreDistinct)
{
    // A set keeps one copy of equal ids, so its size falls below the entry count as soon as one
    // repeats. With a repeated id, the colour set later would replace the earlier one.
    std::set<int> ids;

    for (const auto& entry : euroColourTable())
        ids.insert (entry.colourId);

    EXPECT_EQ (ids.size(), euroColourCount);
}

TEST (EuroColourTable, ColoursItDoesNotNameKeepTheBaseValues)
{
    LookAndFeel_VlmEuro laf;
    // A plain framework look, for comparison with the values the Euro look leaves alone.
    juce::LookAndFeel_V3 base;

    // The id of the focused outline is not in the table. The literal pins the colour, and the
    // comparison on the next line shows that it is the framework's own.
    EXPECT_EQ (laf.findColour (juce::ComboBox::focusedOutlineColourId).getARGB(), 0xffeeeeffu);
    EXPECT_EQ (laf.findColour (juce::ComboBox::focusedOutlineColourId), base.findColour (juce::ComboBox::focusedOutlineColourId));
    // The slider thumb is id 0x1001300, so this value is the table's entry.
    EXPECT_EQ (laf.findColour (juce::Slider::thumbColourId).getARGB(), 0xff5e567fu);
    // The label background is id 0x1000280, whose table value 0x00121215 has no alpha and so
    // paints nothing.
    EXPECT_EQ (laf.findColour (juce::Label::backgroundColourId).getAlpha(), 0);
}
