// A container pairing one component with a caption (a text display by default) above or below it,
// laid out by cLabeledComponentLayout. The label is named after the container with " Label".
#pragma once

#include <QString>
#include <QWidget>

struct sFontAndColour;

class cLabeledComponent : public QWidget
{
    Q_OBJECT

public:
    explicit cLabeledComponent(QWidget* parent = nullptr);
    cLabeledComponent(const QString& labelText, const sFontAndColour* style, QWidget* component, QWidget* parent);
    cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent);
    ~cLabeledComponent() override;

    QWidget* Setup(const QString& labelText, const sFontAndColour* style, QWidget* component, int spacing,
                   int labelPosition);
    QWidget* LayOut(QWidget* label, QWidget* component, int spacing, int labelPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
};
