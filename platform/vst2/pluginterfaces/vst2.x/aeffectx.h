// VST 2.4 extended definitions (events, time info, speaker arrangements).
// FST keeps them in the same header as the effect record.
#pragma once

#include "aeffect.h"
