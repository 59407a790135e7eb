// VST 2.4 effect record and dispatcher, as JUCE's clients include it.
// The definitions come from Debian's FST header; this file only maps the include path.
#pragma once

#ifndef FST2VST
 #define FST2VST 1
#endif

#include <pluginterfaces/fst/fst.h>
