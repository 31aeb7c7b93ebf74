// The character key of the on-screen keyboards: a switch that knows its place (row and column)
// in a keyboard character set and shows either one legend, which follows Caps and Shift, or two
// fixed legends (the upper character over the plain one).
//
// A key's characters are the four positions of its place in the set: 0 the upper legend, 1 the
// plain character, 2 the character with Caps, 3 the character with Shift; 0 means none.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/keycharsets.h"
#include "ui/constants/switchstyle.h"
#include "ui/switches/switchwidget.h"

#include <QString>

class cTextDisplay;
struct sFontAndColour;

class cKeyboardKey : public cSwitchWidget
{
    Q_OBJECT

public:
    explicit cKeyboardKey(QWidget* parent = nullptr);
    ~cKeyboardKey() override;

    // Places the key in a set and builds its legends. A key has two legends when `twoLegends` is
    // set or the set gives it an upper legend.
    void Setup(eCharSet charSet, UBYTE row, UBYTE column, bool twoLegends, UBYTE legendMargin,
               const sFontAndColour* singleLegendStyle, const sFontAndColour* doubleLegendStyle,
               eSwitchStyle switchStyle);

    // The character typed for the Caps and Shift states; 0 when the key types nothing.
    char GetKeyChar(bool capsOn, bool shiftOn) const;
    QString GetKeyText(bool capsOn, bool shiftOn) const;
    // Sets a single legend to the key's text for the states; two legends never change.
    void UpdateLabel(bool capsOn, bool shiftOn);

    UBYTE GetRow() const { return mRow; }
    UBYTE GetColumn() const { return mColumn; }
    cTextDisplay* GetSingleLegend() const { return mSingleLegend; }
    cTextDisplay* GetUpperLegend() const { return mUpperLegend; }
    cTextDisplay* GetLowerLegend() const { return mLowerLegend; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    char CharAt(UBYTE position) const;
    void PlaceLegends();

    const sCharSet* mCharSetTable = nullptr;
    UBYTE mRow = 0;
    UBYTE mColumn = 0;
    UBYTE mLegendMargin = 0;
    cTextDisplay* mSingleLegend = nullptr;
    cTextDisplay* mUpperLegend = nullptr;
    cTextDisplay* mLowerLegend = nullptr;
};
