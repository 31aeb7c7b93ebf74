// What the compressor and gate pages share: the page prefix of their graph and meter names, the
// text style of their labels and fields, the permission their overlays guard and the translation of
// the common processing labels.
#pragma once

#include "net/core/vxtypes.h"
#include "net/records/userprofile.h"
#include "ui/constants/styles.h"

#include <QCoreApplication>
#include <QString>

namespace dynamicspages {

inline constexpr const char* kProcessing = "Processing";
inline constexpr const sFontAndColour* kWhite = &FC_SWIS_BLKCN_12_255_255_255;
inline constexpr const sFontAndColour* kBlack = &FC_SWIS_BLKCN_12_0_0_0;
inline constexpr const sFontAndColour* kGrey = &FC_SWIS_BLKCN_12_128_128_128;
// Inputs and groups ("Dynamics"); auxes, mains and matrices ("Compressor").
inline constexpr eUserPermissions kDynamicsPermission = eUserPermissions(13);
inline constexpr eUserPermissions kCompressorPermission = eUserPermissions(20);
// The meter-state parameter of a meter's network object.
inline constexpr UWORD kMeterState = 0x101;

// "IN", "SEL", "Attack", ... in the shared context.
inline QString CommonText(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

} // namespace dynamicspages
