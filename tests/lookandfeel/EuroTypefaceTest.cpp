/*
 * Checks that the look-and-feel answers each font request with one shared Oxanium typeface.
 * Typeface pointers are compared, so equality means the same object, not just the same name. This
 * is tried across fonts, instances, a derived look and racing threads, and finally through the
 * framework's default look-and-feel.
 */
#include "lookandfeel/LookAndFeel_VlmDings.h"
#include "lookandfeel/LookAndFeel_VlmEuro.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST (EuroTypeface, OneOxaniumMediumForEveryFontAndInstance)
{
    LookAndFeel_VlmEuro first, second;
    LookAndFeel_VlmDings derived;

    const auto typeface = first.getTypefaceForFont (juce::Font (12.0f));
    ASSERT_NE (typeface, nullptr);
    EXPECT_TRUE (typeface->getName().contains ("Oxanium"));

    // Another family, height and style: none of them may change the answer.
    EXPECT_EQ (first.getTypefaceForFont (juce::Font ("Courier New", 30.0f, juce::Font::bold)), typeface);
    EXPECT_EQ (second.getTypefaceForFont (juce::Font (20.0f, juce::Font::plain).withTypefaceStyle ("Regular")), typeface);
    EXPECT_EQ (derived.getTypefaceForFont (juce::Font (13.0f)), typeface);
}

TEST (EuroTypeface, ThreadsAskingAtOnceGetOneObject)
{
    // Run on its own (as ctest does), this is the module's first request, so the
    // threads race to create the typeface.
    constexpr int threadCount = 8;
    std::vector<std::unique_ptr<LookAndFeel_VlmEuro>> looks;

    for (int i = 0; i < threadCount; ++i)
        looks.push_back (std::make_unique<LookAndFeel_VlmEuro>());

    std::vector<juce::Typeface::Ptr> seen (threadCount);
    // Serves as a starting gate: each thread counts itself off, then spins until the count is 0,
    // so the requests begin almost together.
    std::atomic<int> waiting { threadCount };
    std::vector<std::thread> threads;

    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back ([&, i]
        {
            --waiting;
            while (waiting.load() > 0) {}
            // The vector has its full size before the threads start and each writes its own slot,
            // so no lock is needed.
            seen[(size_t) i] = looks[(size_t) i]->getTypefaceForFont (juce::Font (14.0f));
        });

    for (auto& t : threads)
        t.join();

    ASSERT_NE (seen.front(), nullptr);

    for (const auto& typeface : seen)
        EXPECT_EQ (typeface, seen.front());
}

TEST (EuroTypeface, AsDefaultLookAndFeelItTypesEveryFontWithoutATypeface)
{
    // The framework caches typefaces by name and style; forget what earlier tests
    // resolved under the framework's own default.
    LookAndFeel_VlmEuro laf;
    juce::LookAndFeel::setDefaultLookAndFeel (&laf);
    juce::Typeface::clearTypefaceCache();

    const auto shared = laf.getTypefaceForFont ({});
    EXPECT_EQ (juce::Font (16.0f, juce::Font::plain).withTypefaceStyle ("Regular").getTypefacePtr(), shared);
    EXPECT_EQ (juce::Font ("Some Family", 13.0f, juce::Font::italic).getTypefacePtr(), shared);

    // Restores the framework's default and drops the typefaces cached meanwhile, so that later
    // tests do not get this one.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}
