#include "processor/VisualiserPoints.h"

#include <algorithm>
#include <cmath>

namespace
{
    constexpr int spareColumns = 1; // on each side, for the anti-aliased edges and any scale

    // Each separate rectangle makes every fill of the frame clip against its edges, which
    // costs more than painting a narrow gap of unchanged columns again.
    constexpr int narrowestGapKept = 32;
}

juce::RectangleList<int> VisualiserPoints::changedArea (const std::vector<Channel>& before, const std::vector<Channel>& after,
                                                        juce::Rectangle<int> bounds)
{
    const auto sameLayout = before.size() == after.size()
                         && std::equal (before.begin(), before.end(), after.begin(), [] (const Channel& a, const Channel& b)
                                        { return a.area == b.area && a.levels.size() == b.levels.size(); });
    if (! sameLayout)
        return bounds;

    juce::SparseSet<int> columns;
    for (size_t c = 0; c < after.size(); ++c)
    {
        // The framework puts point i at x = i * width / points; its pixels lie between
        // its two neighbours. A level beyond full scale may reach any row.
        const auto& area = after[c].area;
        const auto points = (int) after[c].levels.size();
        const auto step = area.getWidth() / (float) points;

        for (int i = 0; i < points; ++i)
            if (before[c].levels[(size_t) i] != after[c].levels[(size_t) i])
                columns.addRange ({ (int) std::floor (area.getX() + step * (float) (i - 1)) - spareColumns,
                                    (int) std::ceil (area.getX() + step * (float) (i + 1)) + spareColumns });
    }

    juce::RectangleList<int> changed;
    for (int i = 0; i < columns.getNumRanges(); ++i)
    {
        auto range = columns.getRange (i);
        while (i + 1 < columns.getNumRanges() && columns.getRange (i + 1).getStart() - range.getEnd() < narrowestGapKept)
            range = range.getUnionWith (columns.getRange (++i));

        changed.add (bounds.getIntersection ({ range.getStart(), bounds.getY(), range.getLength(), bounds.getHeight() }));
    }
    return changed;
}
