#include "ui/widgets/labeledcomponent.h"

#include "ui/controls/textdisplay.h"
#include "ui/widgets/labeledcomponentlayout.h"

cLabeledComponent::cLabeledComponent(QWidget* parent)
    : QWidget(parent)
{
}

cLabeledComponent::cLabeledComponent(const QString& labelText, const sFontAndColour* style, QWidget* component,
                                     QWidget* parent)
    : QWidget(parent)
{
    Setup(labelText, style, component, 2, 0);
}

cLabeledComponent::cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    LayOut(label, component, 2, 0);
}

cLabeledComponent::~cLabeledComponent() = default;

QWidget* cLabeledComponent::Setup(const QString& labelText, const sFontAndColour* style, QWidget* component,
                                  int spacing, int labelPosition)
{
    if (objectName().isEmpty())
        setObjectName(labelText);
    auto* label = new cTextDisplay(labelText, style, this);
    return LayOut(label, component, spacing, labelPosition);
}

QWidget* cLabeledComponent::LayOut(QWidget* label, QWidget* component, int spacing, int labelPosition)
{
    if (label != nullptr)
        label->setObjectName(objectName() + QStringLiteral(" Label"));
    delete layout();
    auto* layout = new cLabeledComponentLayout(spacing, labelPosition);
    layout->SetLabel(label);
    layout->SetComponent(component);
    setLayout(layout);
    return label;
}

void cLabeledComponent::paintEvent(QPaintEvent*)
{
}
