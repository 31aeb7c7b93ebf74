/*
 * Gives widgets that the pages have already made a common look and wiring, and builds the prefixed
 * names of the unit's objects. Caption and ContainerOf work as a pair: the first wraps a control
 * in a labelled component, the second finds that component again, so a caller can treat control
 * and caption as one. The two name functions return the same text and differ only in whether a
 * missing discovery object is reported.
 */
#include "touchscreen/forms/audio/audiopagehelpers.h"

#include "net/core/errorreport.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"

#include <atomic>

namespace audiopage {

cLabeledComponent* Caption(QWidget* control, const QString& caption, QSize size)
{
    // Parent and geometry are read before the control is resized and handed over, as both steps
    // can change them. A control of 80 x 60 at (100, 50) captioned with size 60 x 30 becomes 60 x
    // 30, while the component takes the full 80 x 60 at (100, 50).
    QWidget* parent = control->parentWidget();
    const QRect place = control->geometry();
    auto* component = new cLabeledComponent(parent);
    component->setObjectName(control->objectName() + QStringLiteral(" Component"));
    control->setFixedSize(size);
    component->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, control, 2, 0);
    component->setGeometry(place);
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    component->show();
    return component;
}

QWidget* ContainerOf(QWidget* control)
{
    // Looks at the direct parent only; the cast also gives null for a control without a parent,
    // which is then returned itself.
    auto* container = qobject_cast<cLabeledComponent*>(control->parentWidget());
    return container != nullptr ? static_cast<QWidget*>(container) : control;
}

void SetupPanel(cStyledPanel* panel, int style, const QString& title)
{
    panel->SetStyle(style, true);
    // Tests for null, not empty: the default argument leaves the title alone, while an empty but
    // non-null string still sets the band.
    if (!title.isNull())
        panel->SetTitle(title, kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
}

void SetupOptionLabel(cTextDisplay* label, const QString& text)
{
    label->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
    label->SetText(text);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SetupOnOffSwitch(cSwitchWidget* button)
{
    button->SetStyle(GREEN_LATCH_KEY_STYLE);
    button->SetLabel(cUICommonTr::tr("OFF", "Button label"), cUICommonTr::tr("ON", "Button label"),
                     &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

void SetupValue(cValueWidget* field, int orientation)
{
    field->Setup(&FC_SWIS_BLKCN_12_255_255_255, orientation);
}

cUserControlDriverWrapper* CreateValueDriver(cValueWidget* field, const char* name, sVXCCFormat format, UWORD lower,
                                             UWORD upper, int rangeFlag)
{
    auto* wrapper = new cUserControlDriverWrapper(format, field, name, lower, upper, rangeFlag,
                                                  cExternalControllerManagerBase::GetInstalled(),
                                                  eControlRepresentation::LINEAR);
    // A wrapper without an interpreter is still returned; the field is then not connected to one.
    if (wrapper->GetValueInterpreter() != nullptr)
        field->ConnectValueInterpreter(wrapper->GetValueInterpreter());
    return wrapper;
}

QByteArray PrefixedName(const char* name)
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // The first operand must be a QByteArray, since two char pointers cannot be added. A prefix
    // "A:" and the name "Clock" give "A:Clock".
    return QByteArray(discovery != nullptr ? discovery->GetNamePrefix() : "") + name;
}

QByteArray PrefixedNameReported(const char* name)
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    if (discovery == nullptr) {
        static std::atomic<bool> reported { false };
        // exchange returns the old value, so only the first call sees false and reports. The flag
        // is shared by all names and never reset, so the report names just the first object asked
        // for.
        if (!reported.exchange(true))
            VX_REPORT_ERROR("No discovery object: \"%s\" and the other unit objects are named without a prefix", name);
        return QByteArray(name);
    }
    return QByteArray(discovery->GetNamePrefix()) + name;
}

} // namespace audiopage
