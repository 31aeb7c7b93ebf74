// The framed panel behind popups: a rounded rectangle with a vertical gradient fill and a border.
// It stands in for the styled panel of the lists library, which the popups take once it exists
// (the default look for message popups, look 3 for list popups).
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class cPopupPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cPopupPanel(QWidget* parent = nullptr);
    ~cPopupPanel() override;

    void SetGradient(const QColor& top, const QColor& bottom, double bottomStop);
    void SetBorderColour(const QColor& colour);
    void SetCornerRadius(int radius);

    // The panel of the given size as a pixmap.
    QPixmap Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Paint(QPainter& painter, QSize size) const;

    QColor mTop { 100, 100, 100 };
    QColor mBottom { 40, 40, 40 };
    double mBottomStop = 1.0;
    QColor mBorder { 0, 0, 0 };
    int mCornerRadius = 9;
};
