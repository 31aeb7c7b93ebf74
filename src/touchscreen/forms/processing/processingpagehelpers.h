// What the processing sub-pages share: the name of the selected-channel relay behind the local
// unit's prefix, and the caption a page puts over one of its controls.
#pragma once

#include "net/records/channelstriptype.h"
#include "model/selection/channelselectorparameters.h"
#include "net/records/userprofile.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <optional>

class QWidget;
class cLabeledComponent;
class cPermissionBlockingWidget;

namespace processingpage {

// The popups' warning icon.
constexpr int kWarningIcon = 0;
// "Channel Selector" methods of the high-pass filter: frequency, in, filter type.
constexpr unsigned short kHPFFrequency = sChannelSelectorParameters::kHPFFrequency;
constexpr unsigned short kHPFIn = sChannelSelectorParameters::kHPFIn;
constexpr unsigned short kHPFType = sChannelSelectorParameters::kHPFType;

// The unit's object-name prefix (empty in the editor) followed by "Channel Selector".
QByteArray ChannelSelectorName();

// Wraps `control` in a labelled component that takes the control's place and geometry in its
// parent, the caption above it (12 point white, spacing 2); the control is fixed to `size`.
cLabeledComponent* Caption(QWidget* control, const QString& caption, QSize size);

// Auxes, mains and matrices: the mixes whose pages take the permissions of the "Mix" group.
bool IsAuxMainOrMatrix(eChannelStripType type);

// Guards the panels with `permission`, or lets every user in when there is none.
void GuardPanels(std::initializer_list<cPermissionBlockingWidget*> blockers,
                 std::optional<eUserPermissions> permission);

// Detaches the control on the external control (the touch-screen rotary) when it lies inside
// `page` and `blocker` now blocks it.
void DisconnectBlockedControl(QWidget* page, const cPermissionBlockingWidget* blocker);

} // namespace processingpage
