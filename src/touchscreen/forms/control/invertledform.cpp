/*
 * Builds a fixed-size panel around a single latch switch, which itself holds the only state: the
 * getter and setter go straight to it, and its state signal is passed on as the panel's own.
 */
#include "touchscreen/forms/control/invertledform.h"

#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/switchstyle.h"
#include "ui/switches/switchwidget.h"

cInvertLEDForm::cInvertLEDForm(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cInvertLEDForm"));
    resize(100, 40);
    setWindowTitle(QString());
    mInvertLEDSwitch = new cSwitchWidget(this);
    mInvertLEDSwitch->setObjectName(QStringLiteral("mInvertLEDSwitch"));
    mInvertLEDSwitch->setGeometry(0, 0, 100, 40);
    QMetaObject::connectSlotsByName(this);

    mInvertLEDSwitch->SetStyle(GREEN_LATCH_KEY_STYLE);
    controlforms::SetButtonLabel(mInvertLEDSwitch, tr("Invert LED"));
    // Signal to signal, with no slot between: a listener that calls IsLEDInverted reads the switch
    // directly.
    connect(mInvertLEDSwitch, &cSwitchWidget::StateChangedSignal, this, &cInvertLEDForm::FormControlsChanged);
}

cInvertLEDForm::~cInvertLEDForm() = default;

bool cInvertLEDForm::IsLEDInverted() const
{
    return mInvertLEDSwitch->GetState() != 0;
}

void cInvertLEDForm::SetLEDInverted(UBYTE inverted)
{
    // Any non-zero value becomes state 1, so 5 and 1 give the same result.
    mInvertLEDSwitch->SetState(inverted != 0 ? 1 : 0);
}

void cInvertLEDForm::ResetControls()
{
    SetLEDInverted(0);
}
