// What the audio setup pages share: the captioned controls, the titled panels, the two-state
// option switches ("OFF"/"ON"), the value fields and the names of the unit's prefixed objects.
//
// GUI thread only.
#pragma once

#include "model/scenes/scenesafeparameters.h"
#include "net/core/vxtypes.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/valueformat.h"
#include "net/records/mixerparameters.h"

#include <QByteArray>
#include <QSize>
#include <QString>

class QWidget;
class cLabeledComponent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

namespace audiopage {

inline constexpr int kPanelShown = 8;
inline constexpr int kPanelPlain = 6;
inline constexpr int kPanelHidden = 3;
inline constexpr UBYTE kTitleBand = 32;
inline constexpr const char* kSceneSafeManager = sSceneSafeManagerParameters::kSceneSafeManagerName;
inline constexpr const char* kChannelMapper = sChannelMapperParameters::kObjectName;
inline constexpr const char* kMonitorMixer = sMonitorMixerParameters::kObjectName;

// Puts `control` into a labelled component captioned `caption` that takes the control's place in
// its parent; the control is fixed at `size`.
cLabeledComponent* Caption(QWidget* control, const QString& caption, QSize size);
// The labelled component holding `control`, or the control itself when it has none.
QWidget* ContainerOf(QWidget* control);
// Panel look, and (when `title` is not null) a 32-pixel horizontal title band, centred.
void SetupPanel(cStyledPanel* panel, int style, const QString& title = QString());
// A label left-aligned and vertically centred in the white 12-point style.
void SetupOptionLabel(cTextDisplay* label, const QString& text);
// Switch style 34 with "OFF" and "ON".
void SetupOnOffSwitch(cSwitchWidget* button);
// A value field in the white 12-point style, laid out in `orientation`.
void SetupValue(cValueWidget* field, int orientation);
// A linear value driver over the field with its interpreter feeding the field's texts; the
// external-controller manager is the installed one.
cUserControlDriverWrapper* CreateValueDriver(cValueWidget* field, const char* name, sVXCCFormat format, UWORD lower,
                                             UWORD upper, int rangeFlag);
// The unit's name prefix followed by `name`.
QByteArray PrefixedName(const char* name);
// The same, where a missing discovery object is a fault worth one report in the run: the name then
// takes the editor's empty prefix.
QByteArray PrefixedNameReported(const char* name);

} // namespace audiopage
