// What every effect front panel builds the same way: the receive-point name display (following the
// unit's routing), the library scroller with its unlinked driver, and the binding of one control to
// one parameter slot of the unit's loaded program (driver "<form> FXUnit <unit> ParamControl
// <slot + 1>", range linked before value, switches given the state map of their stepped parameter,
// fixed slots closed to the external controller on controls that honour them).
//
// GUI thread only; the wrappers take the registry lock themselves while they link.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "net/core/vxtypes.h"
#include "ui/controls/usercontrol.h"

#include <QByteArray>
#include <QSize>
#include <QVariant>
#include <QWidget>

class cFXControlUnitBase;
class cRotaryWidget;
class cSwitchImages;
struct sRotaryImages;
class cFXImages;
class cImageWidget;
class cValueWidget;
class QImage;
class cFXLibraryScroller;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
struct sFontAndColour;
struct sValueLookupTable;

// The three widgets every panel starts with.
struct sFXPanelHeader
{
    cTextDisplay* mRecievePointName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryScrollerDriver = nullptr;
};

class cFXPanelAnatomy
{
public:
    cFXPanelAnatomy() = delete;

    static constexpr UWORD kLibraryScrollerUpperBound = 256;

    // The effect pictures: the store handed to SetImages, else the UI manager holder's.
    static cFXImages* Images();
    // A host without the holder (a tool, a test) hands its own store (not owned; null to use the
    // holder's again).
    static void SetImages(cFXImages* images);

    // The receive-point name display (centred, following FirstRecievePointNameChanged), the
    // library scroller of the unit's FX type and its driver "<form> FX Unit Library Scroller Driver
    // <unit>" (bounds 0 and 256, delta, not linked).
    static sFXPanelHeader CreateHeader(cFXControlUnitBase* panel, const sFontAndColour* nameStyle,
                                       const sFontAndColour* scrollerStyle);

    // A rotary on the panel sized to its pictures.
    static cRotaryWidget* CreateRotary(QWidget* panel, const sRotaryImages* images);
    // A switch of the picture set with a fixed size and, when given, symmetric picture margins.
    static cUserControlSwitch* CreateSwitch(QWidget* panel, cSwitchImages* images, QSize fixedSize,
                                            int horizontalMargin = 0, int verticalMargin = 0);

    // A picture at its own size that lets touches through to what lies below (shades, fades,
    // marks).
    static cImageWidget* CreatePicture(QWidget* panel, const QImage& image);
    // A threshold box with its focused meter at its right edge from x meterX: the value and its
    // units side by side, centred in the box left of the meter with a gap to it, and drawn
    // smaller only where they would reach it.
    static void KeepTextsLeftOfMeter(cValueWidget* box, int meterX);
    // "<form> FXUnit <unit> ParamControl <slot + 1><suffix>".
    static QByteArray ControlDriverName(const cFXControlUnitBase* panel, UWORD slot, const char* suffix = "");

    // The slot's parameter row and its type row in the unit's loaded program.
    static sIFXCCParameter SlotParameter(const cFXControlUnitBase* panel, UWORD slot);
    static sIFXDSPParameterType SlotType(const cFXControlUnitBase* panel, UWORD slot);

    // Binds the control to the slot: a wrapper of the slot type's format and bounds, range link,
    // then value link. A fixed-aware control whose slot is fixed is closed to the external
    // controller; a cUserControlSwitch gets the state map of the slot's type.
    static cUserControlDriverWrapper* BindControl(cFXControlUnitBase* panel, cUserControl* control, UWORD slot,
                                                  bool fixedAware,
                                                  eControlRepresentation representation = eControlRepresentation::LINEAR,
                                                  const char* nameSuffix = "");
    // The same over a lookup table (a non-linear driver): value link only, as such a driver has no
    // range.
    static cUserControlDriverWrapper* BindNonLinearControl(cFXControlUnitBase* panel, cUserControl* control,
                                                           UWORD slot, bool fixedAware,
                                                           const sValueLookupTable* table);
    // Links a wrapper made elsewhere (a data representer, ...) to the slot: the range first when
    // asked, then the value. Nothing for a slot the unit cannot name.
    static void LinkToSlot(const cFXControlUnitBase* panel, cUserControlDriverWrapper* wrapper, UWORD slot,
                           bool withRange);
    // BindControl with the driver named after a control number ("... ParamControl <number>"), for
    // panels that bind several controls to one slot.
    static cUserControlDriverWrapper* BindNumberedControl(cFXControlUnitBase* panel, cUserControl* control, UWORD slot,
                                                          int controlNumber, bool fixedAware,
                                                          eControlRepresentation representation);
    // Re-applies what depends on the loaded program to a bound control (the fixed flag and, for a
    // switch, the state map), for panels that serve several programs.
    static void ApplyProgram(cFXControlUnitBase* panel, cUserControl* control, UWORD slot, bool fixedAware);

    // A parameter name without its leading channel ("Ch1 Reduction", "Chan 2 Attack"): the legend
    // of a control that stands for both channels of a linked pair.
    static QString WithoutChannel(const QString& parameterName);
    // Prints on the panel's plain plate the name of the loaded program's parameter of each control
    // bound here, as tall as its ink: below the control where the plate is free there, else above,
    // left or right of it, else flush with one of its edges, else below or above slid aside by up
    // to half its width; in the smaller size where the larger finds no place. A control with no
    // free place nearby, on a backdrop widget, stacked with another shown control, in a component
    // with a label of its own, a switch whose caption is the name or names its states or a control
    // marked as named by its pictures or the picture labels beside it gets none.
    // Again after a change of program within the panel's type and when the panel shows or hides a
    // bound control.
    static void PrintPlateLegends(cFXControlUnitBase* panel);
    // A see-through picture over the plate (a shade) is no backdrop: the controls under it and their
    // legends stay on the plate, which shows through it. So is a press area, which draws nothing;
    // the widgets in either still take their places.
    static void MarkSeeThrough(QWidget* picture) { picture->setProperty(kSeeThrough, true); }
    static bool IsSeeThrough(const QWidget* widget);
    static constexpr const char* kSeeThrough = "plateShowsThrough";
    // A control whose pictures carry its caption ("LINK", "1", "ABOVE"), or that the picture labels
    // beside it name (a tap delay's "L TAP", "1/4"), needs none written on it: no legend is
    // printed for it.
    static void MarkCaptionInPicture(QWidget* key) { key->setProperty(kCaptionInPicture, true); }
    static constexpr const char* kCaptionInPicture = "captionInPicture";

    // Hides or disables a control; one that is going out of reach is first released from the
    // external controller.
    static void SetControlVisible(cUserControl* control, bool visible);
    static void SetControlEnabled(cUserControl* control, bool enabled);

private:
    static cUserControlDriverWrapper* BindNamedControl(cFXControlUnitBase* panel, cUserControl* control, UWORD slot,
                                                       const QByteArray& driverName, bool fixedAware,
                                                       eControlRepresentation representation);
};
