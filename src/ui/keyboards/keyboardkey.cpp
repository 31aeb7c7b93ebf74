#include "ui/keyboards/keyboardkey.h"

#include "ui/controls/textdisplay.h"

cKeyboardKey::cKeyboardKey(QWidget* parent)
    : cSwitchWidget(parent)
{
}

cKeyboardKey::~cKeyboardKey() = default;

char cKeyboardKey::CharAt(UBYTE position) const
{
    return mCharSetTable ? mCharSetTable->GetChar(mRow, mColumn, position) : 0;
}

void cKeyboardKey::Setup(eCharSet charSet, UBYTE row, UBYTE column, bool twoLegends, UBYTE legendMargin,
                         const sFontAndColour* singleLegendStyle, const sFontAndColour* doubleLegendStyle,
                         eSwitchStyle switchStyle)
{
    SetStyle(switchStyle);
    SetNumberOfStates(1);
    mCharSetTable = cKeyCharSets::GetCharSet(charSet);
    mRow = row;
    mColumn = column;
    mLegendMargin = legendMargin;

    delete mSingleLegend;
    delete mUpperLegend;
    delete mLowerLegend;
    mSingleLegend = mUpperLegend = mLowerLegend = nullptr;

    const auto makeLegend = [this](const sFontAndColour* style, char c) {
        auto* legend = new cTextDisplay(this);
        legend->SetFontAndColour(style);
        legend->SetAlignment(Qt::AlignCenter);
        legend->setAttribute(Qt::WA_TransparentForMouseEvents);
        legend->SetText(c ? QString(QChar::fromLatin1(c)) : QString());
        legend->show();
        return legend;
    };
    if (twoLegends || CharAt(0) != 0) {
        mUpperLegend = makeLegend(doubleLegendStyle, CharAt(0));
        mLowerLegend = makeLegend(doubleLegendStyle, CharAt(1));
    } else {
        mSingleLegend = makeLegend(singleLegendStyle, CharAt(1));
    }
    PlaceLegends();
}

char cKeyboardKey::GetKeyChar(bool capsOn, bool shiftOn) const
{
    char chosen = 0;
    if (capsOn && !shiftOn)
        chosen = CharAt(2);
    else if (shiftOn && !capsOn)
        chosen = CharAt(3);
    else if (capsOn && shiftOn && CharAt(1) == CharAt(2))
        chosen = CharAt(3); // a key that Caps leaves alone: Shift applies
    if (chosen != 0)
        return chosen;
    return CharAt(1) != 0 ? CharAt(1) : CharAt(0);
}

QString cKeyboardKey::GetKeyText(bool capsOn, bool shiftOn) const
{
    const char c = GetKeyChar(capsOn, shiftOn);
    return c ? QString(QChar::fromLatin1(c)) : QString();
}

void cKeyboardKey::UpdateLabel(bool capsOn, bool shiftOn)
{
    if (mSingleLegend)
        mSingleLegend->SetText(GetKeyText(capsOn, shiftOn));
}

void cKeyboardKey::PlaceLegends()
{
    const int h = height();
    if (mSingleLegend)
        mSingleLegend->setGeometry(0, 1, width(), h - 2);
    if (mUpperLegend && mLowerLegend) {
        const int half = (h - 2 * mLegendMargin) / 2;
        mUpperLegend->setGeometry(0, mLegendMargin, width(), half);
        mLowerLegend->setGeometry(0, mLegendMargin + half, width(), half);
    }
}

void cKeyboardKey::resizeEvent(QResizeEvent* event)
{
    PlaceLegends();
    cSwitchWidget::resizeEvent(event);
}
