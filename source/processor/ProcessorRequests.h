#pragma once

#include <atomic>

/** What the message thread asks of the audio objects; the next block carries it out. */
struct ProcessorRequests
{
    /** restartGainRamps was called. */
    std::atomic<bool> gainRestart { false };
    /** A preset was loaded or a state applied: refresh the parameters, then reset. */
    std::atomic<bool> refreshAndReset { false };

    /** Returns true once for each time the flag was raised. */
    static bool take (std::atomic<bool>& flag) noexcept { return flag.exchange (false, std::memory_order_acq_rel); }
};
