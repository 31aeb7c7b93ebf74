// One play list of the scene pages: patch numbers by position, 0xFFFF for an empty position. Either
// every scene in order (1 to 500), or a cue list built from the play-list manager's table, whose
// entries are 0-based scene indexes (0 to 499, 0xFFFF empty): an index becomes its patch number by
// adding 1, and an index outside 0-499 becomes an empty position.
#pragma once

#include "net/core/vxtypes.h"

#include <array>
#include <vector>

class cPlaylist
{
public:
    static constexpr UWORD kEmpty = 0xFFFF;
    static constexpr int kLength = 500;

    // Every scene, 1 to 500.
    static cPlaylist AllScenes();
    // The cue list of the play-list manager's table.
    static cPlaylist FromCueList(const std::array<UWORD, kLength>& cues);

    // The entry at the position; 0xFFFF at or past the end.
    UWORD GetEntry(UWORD position) const;
    // The first position holding a patch; 0xFFFF when none does.
    UWORD GetFirstUsedIndex() const;
    // The first position after `position` holding a patch; `position` when there is none.
    UWORD GetNextUsedIndex(UWORD position) const;
    // The nearest position before `position` holding a patch; `position` when there is none;
    // 0 for position 0 and for a position at or past the end.
    UWORD GetPreviousUsedIndex(UWORD position) const;
    UWORD Size() const { return static_cast<UWORD>(mEntries.size()); }

private:
    std::vector<UWORD> mEntries;
};
