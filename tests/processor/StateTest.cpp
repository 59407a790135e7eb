/*
 * Pins down how the processor's state leaves it and comes back, as an XML element and as the
 * host's binary block, which wraps the same element behind a magic number and a length. Writing
 * turns the registered values and the preset name into attributes; reading applies them and leaves
 * a reset pending if the element was accepted. The fixture moves three values and the name off
 * their defaults and keeps a snapshot, so a test names only the differences it expects and any
 * other change fails too. Tables of elements, blocks and factory presets supply the regular and
 * the damaged input.
 */
#include "processor/Tarvo3AudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace
{
    // writeInt stores the low byte first, so the bytes lie in the block as 56 43 32 21, which are
    // the four characters.
    constexpr juce::uint32 stateMagic = 0x21324356; // "VC2!"

    using Values = std::map<juce::String, float>;

    // Normalised values, keyed by parameter name. Preferences are not registered with the host, so
    // a change to one of them does not show in comparisons of these maps.
    Values registeredValues (Tarvo3AudioProcessor& processor)
    {
        Values values;
        for (auto* parameter : processor.getParameters())
            values[parameter->getName (256)] = parameter->getValue();
        return values;
    }

    // Takes a normalised value. A name that matches nothing is passed over silently, so a misspelt
    // one leaves the default in place and the test would run on the wrong premise.
    void setValue (Tarvo3AudioProcessor& processor, const juce::String& name, float value)
    {
        for (auto* parameter : processor.getParameters())
            if (parameter->getName (256) == name)
                parameter->setValue (value);
    }

    /** A processor on a temporary home, moved away from its defaults so that changes
        and their absence both show. */
    struct StateFixture : public ::testing::Test
    {
        // The snapshot is taken last so that it includes the three changes. It is read back from
        // the parameters rather than written out, because a ranged parameter may round what it is
        // given.
        StateFixture()
        {
            setValue (processor, "inGain", 0.25f);
            setValue (processor, "clipGuard", 0.0f);
            setValue (processor, "visualizerZoom", 0.75f);
            processor.presetName = "Before";
            before = registeredValues (processor);
        }

        // Order matters: the home has to exist before the processor looks for its folders and has
        // to outlive the processor's destructor.
        TemporaryHome home;
        Tarvo3AudioProcessor processor;
        Values before;
    };

    juce::MemoryBlock stateBlock (Tarvo3AudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    /** A block of header and bytes as they stand, without a terminating zero. */
    juce::MemoryBlock rawBlock (const char* bytes, juce::int32 lengthField)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) stateMagic);
        out.writeInt (lengthField);
        // strlen leaves out the terminating zero, so a block can end in the middle of a UTF-8
        // sequence. For the same reason the bytes cannot themselves contain a zero.
        out.write (bytes, std::strlen (bytes));
        return out.getMemoryBlock();
    }

    // The block is 4 bytes of magic, 4 bytes of length, the UTF-8 text and a zero. The length is
    // written as given and not computed, so a test can claim more or less than the text holds.
    juce::MemoryBlock wrap (const juce::String& text, juce::int32 lengthField, juce::uint32 magic = stateMagic)
    {
        juce::MemoryOutputStream out;
        out.writeInt ((int) magic);
        out.writeInt (lengthField);
        out.writeString (text); // with its terminating zero
        return out.getMemoryBlock();
    }
}

//==============================================================================
TEST_F (StateFixture, FreshElementHoldsVersionEmptyNameAndNormalisedValuesInHostOrder)
{
    // A home of its own for the second processor, declared first so that it outlives it.
    TemporaryHome freshHome;
    Tarvo3AudioProcessor fresh;
    const auto state = fresh.getStateAsXml (false);

    EXPECT_EQ (state.getTagName(), "TARVOSETTINGS");
    EXPECT_EQ (state.getNumChildElements(), 0);

    // The order is part of the check: version and name first, then the 11 registered parameters in
    // host order. Values are normalised, so a gain of 0 dB stands as (0 + 24) / 48 = 0.5. A
    // nullptr means that the text is examined separately below.
    const std::pair<const char*, const char*> expected[] = {
        { "pluginVersion", "3.5.2" }, { "presetName", "" }, { "inGain", "0.5" }, { "outGain", "0.5" },
        { "soften", "0.0" }, { "clipGuard", "1.0" }, { "gainLink", "0.0" }, { "pluginEnabled", "1.0" },
        { "delta", "0.0" }, { "visualizerZoom", nullptr }, { "displayEnabled", "1.0" },
        { "masterPresetLoaded", "0.0" }, { "masterPresetModified", "0.0" },
    };
    // Ends the test on a mismatch, because the loop uses the attribute index to read the expected
    // array.
    ASSERT_EQ (state.getNumAttributes(), (int) std::size (expected));

    for (int i = 0; i < state.getNumAttributes(); ++i)
    {
        SCOPED_TRACE (expected[i].first);
        EXPECT_EQ (state.getAttributeName (i), expected[i].first);
        if (expected[i].second != nullptr)
        {
            EXPECT_EQ (state.getAttributeValue (i), expected[i].second);
        }
    }

    // The zoom's default 5 sits at the centre of its skewed range, and its text reads
    // back as the very same float.
    const auto zoomText = state.getStringAttribute ("visualizerZoom");
    EXPECT_NEAR (zoomText.getDoubleValue(), 0.5, 1.0e-6);
    // The text carries the digits of a double; narrowing it must give the parameter's float bit
    // for bit, not merely a close one.
    EXPECT_EQ ((float) zoomText.getDoubleValue(), registeredValues (fresh)["visualizerZoom"]);

    // The flag for saving to a preset file makes no difference to the element. The false passed to
    // isEquivalentTo makes the order of attributes count.
    EXPECT_TRUE (fresh.getStateAsXml (true).isEquivalentTo (&state, false));
}

TEST_F (StateFixture, NumbersAreWrittenSoThatTheyReadBackAsTheSameFloat)
{
    setValue (processor, "soften", 0.2f);          // 20 %
    // (2 + 24) / 48 = 13 / 24.
    setValue (processor, "inGain", 13.0f / 24.0f); // +2 dB
    processor.presetName = "Mine";

    const auto state = processor.getStateAsXml (false);
    // The float nearest to 0.2 is written as the double it widens to, hence the long tail of
    // digits. Reading that double and narrowing it returns the same float.
    EXPECT_EQ (state.getStringAttribute ("soften"), "0.2000000029802322");
    EXPECT_EQ (state.getStringAttribute ("inGain"), "0.5416666865348816");
    EXPECT_EQ (state.getStringAttribute ("presetName"), "Mine");

    for (const auto& [name, value] : registeredValues (processor))
        EXPECT_EQ ((float) state.getStringAttribute (name).getDoubleValue(), value) << name;
}

//==============================================================================
struct ElementCase
{
    const char* name;
    const char* xml;       // nullptr: no element at all
    Values changes;        // against the fixture's values
    const char* presetName;
    // Whether a reset must be pending afterwards. An element with the right tag counts as applied
    // even if it changes no value.
    bool applied;
};

// Each row runs on a new fixture object, so no row sees values, a name or a pending reset left by
// another.
class StateElementTable : public StateFixture, public ::testing::WithParamInterface<ElementCase> {};

TEST_P (StateElementTable, AppliesWhatItShouldAndNothingElse)
{
    const auto& c = GetParam();
    const auto element = c.xml != nullptr ? juce::parseXML (c.xml) : nullptr;
    // Without this check, a typing error in a row's XML would produce a null element and pass
    // itself off as the case with no element.
    if (c.xml != nullptr)
    {
        ASSERT_NE (element, nullptr);
    }

    processor.setStateFromXml (element.get(), false);

    // Starting from the snapshot makes every registered value part of the comparison, including
    // those the row does not mention.
    auto expected = before;
    for (const auto& [name, value] : c.changes)
        expected[name] = value;

    EXPECT_EQ (registeredValues (processor), expected);
    EXPECT_EQ (processor.presetName, c.presetName);
    EXPECT_EQ (processor.hasPendingReset(), c.applied);
}

// A missing attribute keeps its parameter's value, but the name is cleared unless
// masterPresetLoaded is on: 0.5 keeps Half, 0.0 drops Loud. Numbers are held to 0 to 1, so 7 gives
// 1 and -3 gives 0. Text that is no number reads as 0; the empty clipGuard does so too, but the
// fixture already has it at 0, so the row lists no change. Among the long exponents, the first
// value vanishes to 0, the second overflows and is held at 1, and 1e-0000000001 is simply 0.1.
INSTANTIATE_TEST_SUITE_P (
    State, StateElementTable,
    ::testing::Values (
        ElementCase { "NoElement", nullptr, {}, "Before", false },
        ElementCase { "OtherTag", R"(<OTHERSETTINGS inGain="1.0" masterPresetLoaded="1.0" presetName="X"/>)", {}, "Before", false },
        ElementCase { "EmptyElementKeepsValuesAndClearsName", "<TARVOSETTINGS/>", {}, "", true },
        ElementCase { "LowerCaseTag", R"(<tarvosettings inGain="1.0"/>)", { { "inGain", 1.0f } }, "", true },
        ElementCase { "AttributeNamesMatchInCase", R"(<TARVOSETTINGS INGAIN="1.0" ingain="1.0"/>)", {}, "", true },
        ElementCase { "EveryRegisteredParameter",
                      R"(<TARVOSETTINGS inGain="0.75" outGain="0.125" soften="0.5" clipGuard="1.0" gainLink="1.0"
                                        pluginEnabled="0.0" delta="1.0" visualizerZoom="1.0" displayEnabled="0.0"
                                        masterPresetLoaded="1.0" masterPresetModified="1.0" presetName="Loud"/>)",
                      { { "inGain", 0.75f }, { "outGain", 0.125f }, { "soften", 0.5f }, { "clipGuard", 1.0f },
                        { "gainLink", 1.0f }, { "pluginEnabled", 0.0f }, { "delta", 1.0f }, { "visualizerZoom", 1.0f },
                        { "displayEnabled", 0.0f }, { "masterPresetLoaded", 1.0f }, { "masterPresetModified", 1.0f } },
                      "Loud", true },
        ElementCase { "LoadedWithoutNameGivesEmptyName", R"(<TARVOSETTINGS masterPresetLoaded="1.0"/>)",
                      { { "masterPresetLoaded", 1.0f } }, "", true },
        ElementCase { "NotLoadedClearsNameItCarries", R"(<TARVOSETTINGS masterPresetLoaded="0.0" presetName="Loud"/>)",
                      {}, "", true },
        ElementCase { "UnknownAttributesAndVersionAreNotRead",
                      R"(<TARVOSETTINGS pluginVersion="9.9.9" threshold="0.3" visualizerRefreshRate="0.0" useOpenGL="0"/>)",
                      {}, "", true },
        ElementCase { "NonNumericTextReadsAsZero", R"(<TARVOSETTINGS inGain="loud" clipGuard="" outGain="x0.9"/>)",
                      { { "inGain", 0.0f }, { "outGain", 0.0f } }, "", true },
        ElementCase { "OutOfRangeNumbersAreHeldToTheRange",
                      R"(<TARVOSETTINGS inGain="7" outGain="-3" clipGuard="5" delta="-0.5" masterPresetLoaded="1e400"/>)",
                      { { "inGain", 1.0f }, { "outGain", 0.0f }, { "clipGuard", 1.0f }, { "masterPresetLoaded", 1.0f } },
                      "", true },
        ElementCase { "LongExponentsReadAsTheirValue",
                      R"(<TARVOSETTINGS inGain="5e-00000000000000012345678901" outGain="0.5e+98765432109876" soften="1e-0000000001"/>)",
                      { { "inGain", 0.0f }, { "outGain", 1.0f }, { "soften", 0.1f } }, "", true },
        ElementCase { "NotANumberReadsAsZeroAndInfinityIsHeld",
                      R"(<TARVOSETTINGS inGain="nan" visualizerZoom="NaN" clipGuard="inf" displayEnabled="-inf"/>)",
                      { { "inGain", 0.0f }, { "visualizerZoom", 0.0f }, { "clipGuard", 1.0f }, { "displayEnabled", 0.0f } },
                      "", true },
        ElementCase { "SwitchKeepsFractionInRange", R"(<TARVOSETTINGS gainLink="0.7" masterPresetLoaded="0.5" presetName="Half"/>)",
                      { { "gainLink", 0.7f }, { "masterPresetLoaded", 0.5f } }, "Half", true }),
    [] (const auto& caseInfo) { return std::string (caseInfo.param.name); });

//==============================================================================
TEST_F (StateFixture, HostBlockIsTheElementOnOneLineBehindMagicAndLength)
{
    const auto block = stateBlock (processor);
    // The header takes 8 bytes and the terminating zero one more, so anything not above 9 would
    // have no text. The reads below depend on this.
    ASSERT_GT (block.getSize(), 9u);

    const auto* bytes = static_cast<const char*> (block.getData());
    EXPECT_EQ (juce::String (bytes, 4), "VC2!");
    // The length counts only the text: the block less the 8 header bytes and the final zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto text = juce::String::fromUTF8 (bytes + 8);
    // A space stands between declaration and element where a line break would otherwise be, which
    // keeps the text on one line.
    EXPECT_TRUE (text.startsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <TARVOSETTINGS pluginVersion="3.5.2" presetName="Before" inGain="0.25")"));
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
}

TEST_F (StateFixture, HostStateOfAFreshProcessorChangesNothing)
{
    TemporaryHome freshHome;
    Tarvo3AudioProcessor fresh;
    const auto freshValues = registeredValues (fresh);
    const auto block = stateBlock (fresh);

    fresh.setStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (registeredValues (fresh), freshValues);
    EXPECT_EQ (fresh.presetName, "");
    // The reset follows from the state being accepted, not from a value having changed.
    EXPECT_TRUE (fresh.hasPendingReset());
}

TEST_F (StateFixture, HostStateCarriesEveryRegisteredValueAndTheLoadedName)
{
    TemporaryHome otherHome;
    Tarvo3AudioProcessor other;
    setValue (other, "outGain", 0.3125f);
    setValue (other, "delta", 1.0f);
    // Needed for the name to travel: with this switch off, reading would clear it.
    setValue (other, "masterPresetLoaded", 1.0f);
    other.presetName = "Carried";

    const auto block = stateBlock (other);
    processor.setStateInformation (block.getData(), (int) block.getSize());
    // The fixture's own changes are overwritten as well; inGain, for one, goes from 0.25 to the
    // other processor's default of 0.5.
    EXPECT_EQ (registeredValues (processor), registeredValues (other));
    EXPECT_EQ (processor.presetName, "Carried");
}

struct BlockCase
{
    const char* name;
    juce::MemoryBlock block;
    bool applied;
};

// The blocks with a readable element all ask for inGain 1.0, so that one value shows whether a
// block was applied. The rows marked true sit next to refused ones and show where the boundary
// runs.
TEST_F (StateFixture, HostBlocksThatAreRefusedChangeNothing)
{
    const juce::String goodText (R"(<?xml version="1.0" encoding="UTF-8"?> <TARVOSETTINGS inGain="1.0"/>)");
    const auto goodLength = (juce::int32) goodText.getNumBytesAsUTF8();
    const auto good = wrap (goodText, goodLength);
    constexpr int nestingDepth = 100000;
    const auto deeplyNested = "<TARVOSETTINGS inGain=\"1.0\">" + juce::String::repeatedString ("<a>", nestingDepth)
                              + juce::String::repeatedString ("</a>", nestingDepth) + "</TARVOSETTINGS>";

    // Eight bytes are a header without text. A length of zero or less is refused, but one beyond
    // the block is not: with 1000 too many, the complete text is still read. The cut block keeps
    // 50 bytes of text, which are 38 of declaration, a space and then only "<TARVOSETTI", so there
    // is no element to read.
    const BlockCase cases[] = {
        { "Empty", {}, false },
        { "EightBytes", juce::MemoryBlock (good.getData(), 8), false },
        { "OtherMagic", wrap (goodText, goodLength, stateMagic + 1), false },
        { "ZeroLength", wrap (goodText, 0), false },
        { "NegativeLength", wrap (goodText, -1), false },
        { "LengthPastTheEndOfACompleteText", wrap (goodText, goodLength + 1000), true },
        { "LengthPastTheEndOfACutText", juce::MemoryBlock (wrap (goodText, goodLength).getData(), 8 + 50), false },
        { "NotXml", wrap ("this is no state", 16), false },
        { "OtherTag", wrap ("<STATE inGain=\"1.0\"/>", 21), false },
        // JUCE's decoder would step past the end of these; they are refused instead.
        { "NotUtf8AtTheEnd", rawBlock ("<TARVOSETTINGS inGain=\"1.0\" presetName=\"\xF0", 1000), false },
        { "NotUtf8Inside", rawBlock ("<TARVOSETTINGS inGain=\"1.0\" presetName=\"\xFF\"/>", 1000), false },
        // JUCE's parser of element content hangs on the first and overflows the stack on
        // the second; the content of the state element is not read at all.
        { "ContentWithAProcessingInstruction", wrap ("<TARVOSETTINGS inGain=\"1.0\"><?x?>b</TARVOSETTINGS>", 52), true },
        { "DeeplyNestedContent", wrap (deeplyNested, (juce::int32) deeplyNested.getNumBytesAsUTF8()), true },
        { "Good", good, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TemporaryHome caseHome;
        // A new processor for each case, since an applied block would otherwise leave its values
        // and its pending reset to the next one.
        Tarvo3AudioProcessor target;
        setValue (target, "inGain", 0.25f);
        target.presetName = "Kept";

        target.setStateInformation (c.block.getData(), (int) c.block.getSize());
        EXPECT_EQ (registeredValues (target)["inGain"], c.applied ? 1.0f : 0.25f);
        // None of the accepted elements has masterPresetLoaded, so applying one clears the name.
        EXPECT_EQ (target.presetName, c.applied ? "" : "Kept");
        EXPECT_EQ (target.hasPendingReset(), c.applied);
    }

    // A host that hands over no data at all, whatever size it claims.
    processor.setStateInformation (nullptr, 100);
    EXPECT_EQ (registeredValues (processor), before);
    EXPECT_FALSE (processor.hasPendingReset());
}

//==============================================================================
TEST_F (StateFixture, LogLinesNameTheFlag)
{
    // Returns everything the action writes to standard error. The comparisons take the whole text,
    // so one additional line fails them.
    const auto logOf = [] (auto&& action)
    {
        ::testing::internal::CaptureStderr();
        action();
        return ::testing::internal::GetCapturedStderr();
    };

    EXPECT_EQ (logOf ([this] { processor.getStateAsXml (true); }),
               "Calling Processor: getStateAsXml - isSavingToPresetFile? 1\n");
    EXPECT_EQ (logOf ([this] { juce::MemoryBlock b; processor.getStateInformation (b); }),
               "Calling Processor: getStateAsXml - isSavingToPresetFile? 0\n");
    // The line is written even though there is no element to apply; below, an empty block from the
    // host gets as far as the same line.
    EXPECT_EQ (logOf ([this] { processor.setStateFromXml (nullptr, true); }),
               "Calling Processor: getStateAsXml - isLoadingFromPresetFile? 1\n");
    EXPECT_EQ (logOf ([this] { processor.setStateInformation ("", 0); }),
               "Calling Processor: getStateAsXml - isLoadingFromPresetFile? 0\n");
}

//==============================================================================
struct FactoryPresetCase
{
    // The file name without its extension, which is also the preset name expected after loading.
    // The numbers that follow are normalised.
    const char* file;
    float inGain, outGain, clipGuard, gainLink;
};

TEST_F (StateFixture, FactoryPresetSetsItsNineParametersAndItsName)
{
    // 13 / 24 is +2 dB and 11 / 24 is -2 dB, from (-2 + 24) / 48.
    const FactoryPresetCase cases[] = {
        { "Init", 0.5f, 0.5f, 0.0f, 0.0f },
        { "Master - Light Clipping", 13.0f / 24.0f, 11.0f / 24.0f, 1.0f, 1.0f },
        { "Master - Safety", 0.5f, 0.5f, 1.0f, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file);
        // The first two are not among the nine parameters a factory preset sets and must survive
        // the loading. The third is one of the nine and must return to 0. All are set again for
        // each case, as the processor is shared.
        setValue (processor, "pluginEnabled", 0.0f);
        setValue (processor, "visualizerZoom", 0.875f);
        setValue (processor, "masterPresetModified", 1.0f);
        // Read back instead of assumed to be 0.875, because the skewed range may return a slightly
        // different float.
        const auto zoom = registeredValues (processor)["visualizerZoom"];

        // The processor itself put these files there when the fixture constructed it in an empty
        // home.
        const auto file = processor.presetFolder.getChildFile (juce::String (c.file) + ".xml");
        const auto element = juce::XmlDocument (file).getDocumentElement();
        ASSERT_NE (element, nullptr);
        EXPECT_EQ (element->getNumAttributes(), 56);

        processor.setStateFromXml (element.get(), true);
        auto values = registeredValues (processor);
        // The two gains may pick up rounding on their way through the range, so they are compared
        // with a small tolerance; the remaining values come through exactly.
        EXPECT_FLOAT_EQ (values["inGain"], c.inGain);
        EXPECT_FLOAT_EQ (values["outGain"], c.outGain);
        EXPECT_EQ (values["soften"], 0.0f);
        EXPECT_EQ (values["clipGuard"], c.clipGuard);
        EXPECT_EQ (values["gainLink"], c.gainLink);
        EXPECT_EQ (values["delta"], 0.0f);
        EXPECT_EQ (values["displayEnabled"], 1.0f);
        EXPECT_EQ (values["masterPresetLoaded"], 1.0f);
        EXPECT_EQ (values["masterPresetModified"], 0.0f);
        EXPECT_EQ (values["pluginEnabled"], 0.0f);
        EXPECT_EQ (values["visualizerZoom"], zoom);
        EXPECT_EQ (processor.presetName, c.file);
    }
}
