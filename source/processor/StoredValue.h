#pragma once

#include <cmath>

namespace StoredValue
{
    /** A parameter's normalised value as read from a host state, preset or preferences
        file. Those come from outside: a number that is not a number reads as 0 and every
        value is held to 0..1, so no parameter (switches included) leaves its range. */
    inline float toNormalised (double stored) noexcept
    {
        if (std::isnan (stored))
            return 0.0f;

        return (float) (stored < 0.0 ? 0.0 : (stored > 1.0 ? 1.0 : stored));
    }
}
