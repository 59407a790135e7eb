/*
 * Restates the clipper's curves one sample at a time, as a yardstick for the optimised processor.
 * A caller takes the table from modes(), picks an entry and calls its shaper with a ClipperDSP,
 * from which the shaper reads knee, ceiling, bias or limits without changing them. The curves are
 * chains of gain, softClip and clampTo from the header. Results are compared bit by bit, so the
 * order of the stages, and the places where double is narrowed to float, are part of the
 * definition.
 */
#include "dsp/ClipperReference.h"

namespace reference
{
namespace
{
    // 10^(8 / 20), a level 8 dB above 1.
    constexpr float L = 2.5118864f;

    float tanhF (float v) { return juce::dsp::FastMathApproximations::tanh (v); }
    float sinhF (float v) { return juce::dsp::FastMathApproximations::sinh (v); }

    float layeredMode (const ClipperDSP& c, float e, float offset, float innerKnee,
                       double secondGain, double finalGain)
    {
        const auto u = clampTo (gain (12.0, e), -1.0f, 1.0f);
        // The clamp on u keeps u + 2.42 between 1.42 and 3.42, so the square stays on its rising
        // side and negative inputs do not fold back. Silence is not mapped to 0: u = 0 gives
        // 5.8564 / 3 - 1.72, about 0.232, before the offset is added.
        const auto square = static_cast<float> (std::pow (static_cast<double> (u + 2.42f), 2.0));
        const auto v = square * 0.33333334f - 1.72f + offset;
        const auto t = clampTo (softClip (v, innerKnee, 1.0f), -0.8f, 0.99995f);
        const auto w = gain (-6.0, t);
        auto o = clampTo (softClip (gain (secondGain, w), c.knee, L), -L, 2.42f);
        o = softClip (o, c.knee, c.ceiling);
        return clampTo (gain (finalGain, o), -c.ceiling, c.ceiling);
    }

    float silent (const ClipperDSP&, float) { return 0.0f; }
}

const std::vector<Mode>& modes()
{
    // Modes 0 to 14 sit at the index equal to their number, which lets a test write modes()[0] for
    // mode 0; new entries must keep that order.
    static const std::vector<Mode> table {
        { 0, [] (const ClipperDSP& c, float e) { return clampTo (softClip (e, c.knee, L), -L, c.bias); }, false },
        { 1, [] (const ClipperDSP& c, float e)
             {
                 auto v = clampTo (gain (-4.0, e), -1.0f, 1.0f) + c.bias;
                 v = v * v * 0.33333334f - 1.72f;
                 return clampTo (softClip (v, c.knee, L), -L, L);
             }, false },
        { 2, [] (const ClipperDSP& c, float e) { return clampTo (e, -c.ceiling, c.ceiling); }, true },
        { 3, [] (const ClipperDSP& c, float e) { return softClip (e, c.knee, c.ceiling); }, true },
        { 4, [] (const ClipperDSP& c, float e) { return clampTo (e, c.lowerLimit, c.upperLimit); }, false },
        { 5, [] (const ClipperDSP& c, float e)
             { return clampTo (softClip (e, c.knee, c.upperLimit), c.lowerLimit, c.upperLimit); }, false },
        { 6, [] (const ClipperDSP& c, float e)
             {
                 // At -100 dB and below the harmonic is exactly 0, not merely tiny. At -20 dB h is
                 // 0.1, so an unclipped 0.5 becomes 0.55 and -0.5 becomes -0.45.
                 const auto h = c.harmonicDb > -100.0f ? std::pow (10.0f, c.harmonicDb * 0.05f) : 0.0f;
                 return clampTo (softClip (e, c.knee, c.ceiling) + h * std::abs (e), -c.ceiling, c.ceiling);
             }, false },
        { 7, [] (const ClipperDSP& c, float e)
             {
                 const auto o = clampTo (softClip (e, c.knee, c.ceiling), -5.0f, 5.0f);
                 // The polynomial runs in double and narrows twice, once for each part. It inverts
                 // polarity: o = 1 gives about -0.037 - 0.256 = -0.293, which 9.6 dB raises to
                 // about -0.88.
                 const double od = o;
                 const auto first = static_cast<float> (0.07648 * std::abs (od) - 0.1135 * od);
                 const auto second = static_cast<float> (0.20716 * static_cast<double> (tanhF (o)) - 0.4135 * od);
                 return clampTo (gain (9.6, first + second), -c.ceiling, c.ceiling);
             }, false },
        { 8, [] (const ClipperDSP& c, float e)
             { return clampTo (softClip (e, c.knee, c.ceiling), -c.ceiling, c.ceiling); }, true },
        { 9, [] (const ClipperDSP& c, float e)
             {
                 // The tanh and sinh approximations are accurate between -5 and 5, so the argument
                 // is clamped before each call, including the nested ones.
                 const auto z = clampTo (e, -5.0f, 5.0f);
                 const auto w = clampTo (sinhF (z), -5.0f, 5.0f);
                 const auto z4 = static_cast<float> (std::pow (static_cast<double> (z), 4.0));
                 const auto y = z4 * (std::abs (z) * 0.0014224f) + sinhF (w);
                 return clampTo (tanhF (clampTo (y, -5.0f, 5.0f)), -c.ceiling, c.ceiling);
             }, true },
        { 10, [] (const ClipperDSP& c, float e)
              {
                  auto o = clampTo (softClip (e, c.knee, L), -L, c.bias);
                  o = softClip (o, c.knee, c.ceiling);
                  return clampTo (gain (0.2, o), -c.ceiling, c.ceiling);
              }, false },
        { 11, [] (const ClipperDSP& c, float e)
              {
                  auto o = clampTo (softClip (e, c.knee, L), -L, c.bias);
                  o = clampTo (softClip (o, c.knee, L), -L, c.bias);
                  o = softClip (o, c.knee, c.ceiling);
                  return clampTo (gain (1.5, o), -c.ceiling, c.ceiling);
              }, false },
        { 12, [] (const ClipperDSP& c, float e) { return layeredMode (c, e, 0.088f, 0.5f, 12.0, -13.0); }, false },
        { 13, [] (const ClipperDSP& c, float e) { return layeredMode (c, e, 0.14f, 1.0f, 24.0, -17.2); }, false },
        { 14, [] (const ClipperDSP& c, float e)
              {
                  // Below the knee and the bias the gains add up to 6 - 4 + 1 = 3 dB: 0.1 becomes
                  // 0.1995, then 0.1259, then 0.1413.
                  auto o = clampTo (softClip (e, c.knee, L), -L, c.bias);
                  o = clampTo (softClip (gain (6.0, o), c.knee, L), -L, c.bias);
                  o = softClip (gain (-4.0, o), c.knee, c.ceiling);
                  return clampTo (gain (1.0, o), -c.ceiling, c.ceiling);
              }, false },
        { 15, silent, false },
        { -1, silent, false },
    };

    return table;
}
}
