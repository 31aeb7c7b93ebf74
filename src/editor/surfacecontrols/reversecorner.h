// The outside of a rounded corner filled in the surface's dark purple (47, 27, 54): the region
// below a quarter arc from the top-left corner to the bottom-right corner, so that two panels meeting
// at a right angle show a concave corner.
#pragma once

#include <QColor>
#include <QWidget>

class cReverseCorner : public QWidget
{
    Q_OBJECT
public:
    static QColor FillColour() { return QColor(47, 27, 54); }

    explicit cReverseCorner(QWidget* parent = nullptr);
    ~cReverseCorner() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
