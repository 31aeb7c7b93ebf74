// The buttons of popup messages and on-screen keyboards: the ten shared button definitions and the
// six shared rows of four that message popups are given. A row is read from its start up to the
// first entry equal to BUTTON_DEF_NONE in all four fields (CountPopupButtons).
//
// The definitions and rows are built before the first use in any translation unit that includes
// this header (inline variables are initialised in definition order, ahead of whatever follows),
// so a page's own constants may copy them. They never change afterwards.
#pragma once

#include "ui/constants/switchstyle.h"

#include <QMetaType>
#include <QString>

// What a popup reports when a button is pressed (32-bit).
enum eMessageResult : int
{
    MESSAGE_RESULT_POSITIVE = 0,
    MESSAGE_RESULT_NEGATIVE = 1,
    MESSAGE_RESULT_NO_ACTION = 2,
    MESSAGE_RESULT_CUSTOM = 3,
};

Q_DECLARE_METATYPE(eMessageResult)

// One button, copied by value. The label is the untranslated source text ("Button Labels").
struct sPopupButtonDef
{
    QString mLabel;
    eMessageResult mResult = MESSAGE_RESULT_NO_ACTION;
    int mWidth = 0; // pixels; keyboards use it as it is, popups pick one of their width classes
    eSwitchStyle mSwitchStyle = GREY_KEY_STYLE; // keyboards only; popups draw GREY_KEY_STYLE

    bool operator==(const sPopupButtonDef& other) const = default;
};

inline constexpr int kPopupButtonsPerRow = 4;

inline const sPopupButtonDef BUTTON_DEF_NONE { QString(), MESSAGE_RESULT_NO_ACTION, 0, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_CANCEL { QStringLiteral("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, RED_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_RETURN { QStringLiteral("Return"), MESSAGE_RESULT_NO_ACTION, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_OK { QStringLiteral("OK"), MESSAGE_RESULT_POSITIVE, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_CLOSE { QStringLiteral("Close"), MESSAGE_RESULT_NEGATIVE, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_APPLY { QStringLiteral("Apply"), MESSAGE_RESULT_POSITIVE, 80, GREEN_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_DISCARD { QStringLiteral("Discard"), MESSAGE_RESULT_NEGATIVE, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_ENTER { QStringLiteral("Enter"), MESSAGE_RESULT_CUSTOM, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_YES { QStringLiteral("Yes"), MESSAGE_RESULT_POSITIVE, 80, GREY_KEY_STYLE };
inline const sPopupButtonDef BUTTON_DEF_NO { QStringLiteral("No"), MESSAGE_RESULT_NEGATIVE, 80, GREY_KEY_STYLE };

// The shared rows, each four copies; popups are handed a row as a pointer to its first button.
inline const sPopupButtonDef BUTTONS_NONE[kPopupButtonsPerRow] = {
    BUTTON_DEF_NONE, BUTTON_DEF_NONE, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
inline const sPopupButtonDef BUTTONS_OK[kPopupButtonsPerRow] = {
    BUTTON_DEF_OK, BUTTON_DEF_NONE, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
inline const sPopupButtonDef BUTTONS_OK_CANCEL[kPopupButtonsPerRow] = {
    BUTTON_DEF_OK, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
inline const sPopupButtonDef BUTTONS_YES_NO[kPopupButtonsPerRow] = {
    BUTTON_DEF_YES, BUTTON_DEF_NO, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};
inline const sPopupButtonDef BUTTONS_APPLY_DISCARD_CANCEL[kPopupButtonsPerRow] = {
    BUTTON_DEF_APPLY, BUTTON_DEF_DISCARD, BUTTON_DEF_CANCEL, BUTTON_DEF_NONE
};
inline const sPopupButtonDef BUTTONS_DISCARD_RETURN[kPopupButtonsPerRow] = {
    BUTTON_DEF_DISCARD, BUTTON_DEF_RETURN, BUTTON_DEF_NONE, BUTTON_DEF_NONE
};

// The number of buttons of a set of `capacity` places: the places before the first one that
// equals BUTTON_DEF_NONE. A null set has none.
int CountPopupButtons(const sPopupButtonDef* buttons, int capacity = kPopupButtonsPerRow);
