// A rectangle filled with one colour (alpha adjustable) that can report left-button presses, moves
// and releases; also the press-to-close backdrop of the layered widget layout.
#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

class cColouredWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)

public:
    explicit cColouredWidget(QWidget* parent = nullptr, const QColor& colour = QColor(0, 0, 0));
    ~cColouredWidget() override;

    void SetColour(const QColor& colour);
    QColor GetColour() const { return mColour; }
    void SetAlpha(int alpha);
    int GetAlpha() const { return mColour.alpha(); }
    void SetMouseEventsEnabled(bool enabled) { mMouseSignalsEnabled = enabled; }
    bool IsPressed() const { return mPressed; }

    // A hook for subclasses; nothing calls it.
    virtual void ColouredWidgetHook() {}

signals:
    void Pressed(QPoint position);
    void Released(QPoint position);
    void Moved(QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColour;
    bool mMouseSignalsEnabled = false;
    bool mPressed = false;
};
