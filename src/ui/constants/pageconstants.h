// Constants that only some pages use: the screen geometry and the lock-screen background, the
// common popup message texts, the keyboard button sets and rectangles, the delay unit table and
// the texts of the parametric-EQ band widths.
//
// Built like the shared constants: compile-time values, or inline variables built in the order of
// this header before any later definition in a translation unit that includes it (the button sets
// copy the shared button definitions, the delay units copy the predefined value formats). None
// changes afterwards. The popup texts are translated in the context "Common Popup Messages" and
// the delay unit names in "Delay Units" where a page shows them; the width texts never are.
#pragma once

#include "net/records/valueformat.h"
#include "ui/constants/popupbuttons.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

// Screen geometry and background ----------------------------------------------------------------
// The smallest size hint of a channel strip widget that asks for it.
inline constexpr QSize kMinimumStripSize { 38, 38 };
// The south toolbar along the bottom of the 800 x 600 touch screen: 790 x 40 at (5, 560).
inline constexpr QRect kSouthToolbarRect { QPoint(5, 560), QPoint(794, 599) };
// The full-screen background of the surface lock, the log-in overlay and the power-off screen.
inline const QString kLockBackgroundPath = QStringLiteral(":/Backgrounds/NoisyBackground.png");

// Common popup messages ("Common Popup Messages") ------------------------------------------------
inline const QString kPleaseWaitText = QString::fromLatin1(QT_TRANSLATE_NOOP("Common Popup Messages", "Please wait..."));
inline const QString kRestartConfirmText =
    QString::fromLatin1(QT_TRANSLATE_NOOP("Common Popup Messages", "This will restart the desk.\nContinue?"));
inline const QString kShutDownConfirmText =
    QString::fromLatin1(QT_TRANSLATE_NOOP("Common Popup Messages", "Shut down the desk.\nContinue?"));
inline const QString kEmptyNameTitle = QString::fromLatin1(QT_TRANSLATE_NOOP("Common Popup Messages", "Empty Name"));
inline const QString kEnterNameText =
    QString::fromLatin1(QT_TRANSLATE_NOOP("Common Popup Messages", "Please enter a name"));
// The buttons of the restart and shut-down confirmations.
inline const sPopupButtonDef kConfirmButtons[kPopupButtonsPerRow] = {
    BUTTON_DEF_YES, BUTTON_DEF_NO, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};

// Keyboards --------------------------------------------------------------------------------------
// The button sets of the on-screen keyboards, three places each, read up to the first empty one.
inline constexpr int kKeyboardButtonsPerSet = 3;
inline const sPopupButtonDef kKeyboardButtonsNone[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_NONE, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
// The channel name editor's keyboard.
inline const sPopupButtonDef kKeyboardButtonsApply[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_APPLY, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
inline const sPopupButtonDef kKeyboardButtonsClose[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_CLOSE, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
// The text keyboards of the library, scene, play-list, USB audio, network, user-profile and show
// pages and the home screen's log-in keyboard.
inline const sPopupButtonDef kKeyboardButtonsApplyCancel[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_APPLY, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE
};
inline const sPopupButtonDef kKeyboardButtonsEnterApplyClose[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_ENTER, BUTTON_DEF_APPLY, BUTTON_DEF_CLOSE
};
inline const sPopupButtonDef kKeyboardButtonsEnter[kKeyboardButtonsPerSet] = {
    BUTTON_DEF_ENTER, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
// Where the pages open their text keyboards (734 x 327).
inline constexpr QRect kKeyboardRect { QPoint(40, 155), QPoint(773, 481) };
// Where the home screen opens its log-in password keyboard and the user-profile page its keyboard
// (734 x 347).
inline constexpr QRect kLoginKeyboardRect { QPoint(40, 135), QPoint(773, 481) };

// Delay units ("Delay Units") --------------------------------------------------------------------
// Row n is delay unit number n: its name and the format delay times are shown in.
struct sDelayUnit
{
    QString mName;
    sVXCCFormat mFormat;
};

inline constexpr int kDelayUnitCount = 4;
inline const sDelayUnit kDelayUnits[kDelayUnitCount] = {
    { QString::fromLatin1(QT_TRANSLATE_NOOP("Delay Units", "Milliseconds (ms)")), kCCFormatSamplesAsMilliseconds },
    { QString::fromLatin1(QT_TRANSLATE_NOOP("Delay Units", "Metres (m)")), kCCFormatSamplesAsMetres },
    { QString::fromLatin1(QT_TRANSLATE_NOOP("Delay Units", "Feet (ft)")), kCCFormatSamplesAsFeet },
    { QString::fromLatin1(QT_TRANSLATE_NOOP("Delay Units", "Samples (S)")), kCCFormatSamples },
};

// The row of a delay unit number; null for a number outside the table.
inline const sDelayUnit* FindDelayUnit(int unitNumber)
{
    return unitNumber >= 0 && unitNumber < kDelayUnitCount ? &kDelayUnits[unitNumber] : nullptr;
}

// Parametric-EQ band widths ----------------------------------------------------------------------
// Width index i has the text of entry i; the texts are the same in every language.
struct sPEQWidthText
{
    const char* mText;
    int mIndex;
};

inline constexpr int kPEQWidthCount = 25;
inline constexpr sPEQWidthText kPEQWidthTexts[kPEQWidthCount] = {
    { "1.5", 0 },   { "1.4", 1 },   { "1.3", 2 },  { "1.2", 3 },  { "1.1", 4 },  { "1", 5 },
    { "0.95", 6 },  { "0.9", 7 },   { "0.85", 8 }, { "0.8", 9 },  { "3/4", 10 }, { "0.7", 11 },
    { "2/3", 12 },  { "0.6", 13 },  { "0.55", 14 }, { "0.5", 15 }, { "0.45", 16 }, { "0.4", 17 },
    { "1/3", 18 },  { "0.3", 19 },  { "1/4", 20 }, { "0.2", 21 }, { "1/6", 22 }, { "0.13", 23 },
    { "1/9", 24 },
};
