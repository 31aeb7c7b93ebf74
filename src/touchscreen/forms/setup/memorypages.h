// What the show and library manager pages share: their panel look, popup icons and the way they
// label their buttons.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/switches/switchwidget.h"

#include <QString>

namespace memorypages {

inline constexpr int kPanelStyle = 8;
inline constexpr UBYTE kTitleHeight = 40;
inline constexpr int kWarningIcon = 0;
inline constexpr int kInformationIcon = 1;
inline constexpr int kQuestionIcon = 2;

// White, black and grey labels on a key of the given colour.
inline void SetUpButton(cSwitchWidget* button, const QString& label, eSwitchStyle style)
{
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    button->SetStyle(style);
}

} // namespace memorypages
