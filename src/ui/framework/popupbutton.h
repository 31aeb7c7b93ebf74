// The button of message popups until the switch widget is available to this library: a labelled
// key that emits Released() on a left release within its touch area, like a two-state switch
// widget of the grey key style. The popup gives it the definition's label and a fixed size.
#pragma once

#include <QString>
#include <QWidget>

class cPopupButton : public QWidget
{
    Q_OBJECT

public:
    cPopupButton(const QString& label, QWidget* parent);
    ~cPopupButton() override;

    QString GetLabelText() const { return mLabel; }

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString mLabel;
    bool mDown = false;
};
