/*
 * Builds and searches a list of patch numbers by position; the two factories fill it to full
 * length, and the searches skip empty entries without changing it.
 */
#include "model/scenes/playlist.h"

cPlaylist cPlaylist::AllScenes()
{
    cPlaylist list;
    list.mEntries.resize(kLength);
    for (int i = 0; i < kLength; ++i)
        list.mEntries[static_cast<std::size_t>(i)] = static_cast<UWORD>(i + 1);
    return list;
}

cPlaylist cPlaylist::FromCueList(const std::array<UWORD, kLength>& cues)
{
    cPlaylist list;
    list.mEntries.reserve(kLength);
    // The range test comes before the addition: cue 499 becomes 500, while 0xFFFF plus 1 would
    // wrap to 0, which is not the empty mark.
    for (const UWORD cue : cues)
        list.mEntries.push_back(cue < kLength ? static_cast<UWORD>(cue + 1) : kEmpty);
    return list;
}

UWORD cPlaylist::GetEntry(UWORD position) const
{
    return position < mEntries.size() ? mEntries[position] : kEmpty;
}

UWORD cPlaylist::GetFirstUsedIndex() const
{
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i] != kEmpty)
            return static_cast<UWORD>(i);
    }
    return kEmpty;
}

UWORD cPlaylist::GetNextUsedIndex(UWORD position) const
{
    for (std::size_t i = std::size_t(position) + 1; i < mEntries.size(); ++i) {
        if (mEntries[i] != kEmpty)
            return static_cast<UWORD>(i);
    }
    return position;
}

UWORD cPlaylist::GetPreviousUsedIndex(UWORD position) const
{
    if (position == 0 || position >= mEntries.size())
        return 0;
    // The test precedes the decrement, so position 3 visits 2, 1 and 0, and the unsigned index
    // ends the loop cleanly.
    for (std::size_t i = position; i-- > 0;) {
        if (mEntries[i] != kEmpty)
            return static_cast<UWORD>(i);
    }
    return position;
}
