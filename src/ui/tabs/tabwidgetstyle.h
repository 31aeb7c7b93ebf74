// The look of a tab bar, its tab buttons and the pane of a tab widget: one constant record per
// page look. Widgets keep a pointer to the record, so a record outlives every widget that uses it.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/graphicstypes.h"
#include "ui/constants/styles.h"

#include <Qt>

struct sTabWidgetStyle
{
    eWidgetType mTabType = TAB;                    // tab button backgrounds: TAB (17) or HANGING_TAB (18)
    eTabSubType mFirstTabSubType = TAB_FIRST;      // end shape of the first visible button
    eTabSubType mLastTabSubType = TAB_LAST;        // end shape of the last visible button
    const sFontAndColour* mNormalTextStyle = nullptr;
    const sFontAndColour* mSelectedTextStyle = nullptr;
    const sFontAndColour* mHighlightedTextStyle = nullptr; // wins over selected
    UWORD mTabLength = 0;  // length of one button along the bar; 0: the buttons share the bar
    UWORD mTabSpacing = 0; // pixels between buttons
    ULONG mFreeLength = 0; // non-zero: the bar never fixes its own length
    Qt::Orientation mOrientation = Qt::Horizontal; // vertical: a column with labels turned by -90 degrees
    eTabPaneDrawStyle mPaneDrawStyle = TAB_PANE_NONE;
    UBYTE mPageMargin = 0; // between the pane's edge and its pages, all four sides
};

// The looks the pages use.
// A tab widget with its own bar along the top.
inline constexpr sTabWidgetStyle kJoinedRowTabStyle {
    TAB, TAB_FIRST, TAB_LAST, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 0, 0, 0, Qt::Horizontal, TAB_PANE_JOINED, 5
};
// A tab widget with its own bar down the left side.
inline constexpr sTabWidgetStyle kJoinedColumnTabStyle {
    TAB, TAB_LAST, TAB_FIRST, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 0, 0, 0, Qt::Vertical, TAB_PANE_JOINED, 5
};
// Separate hanging tabs (a stand-alone bar, a meta tab widget); the pane draws nothing.
inline constexpr sTabWidgetStyle kSeparateTabStyle {
    HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
};
// The pane under a separate bar, with a background.
inline constexpr sTabWidgetStyle kSeparateTabPaneStyle {
    HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_ROUNDED, 0
};
