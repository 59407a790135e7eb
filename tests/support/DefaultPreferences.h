#pragma once

/** The preferences file the first construction writes, byte for byte: JUCE's header, an
    empty line and the element wrapped once a line passes 60 characters, with CR LF
    throughout. */
inline constexpr const char* defaultPreferencesText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "\r\n"
    "<TarvoNaughtPrefs pluginVersion=\"3.5.2\" visualizerRefreshRate=\"0.6363636255264282\"\r\n"
    "                  oversamplingOnline=\"0.2000000029802322\" oversamplingOffline=\"0.6000000238418579\"\r\n"
    "                  showTooltips=\"1\" useOpenGL=\"1\" visualiserIsEnabled=\"1\"/>\r\n";
