// The pan slider: the pan box with its scale and a red vertical marker that runs from the left
// end (position 0) to the right end (position 1), standing exactly in the centre over a band
// around the middle. No text. Adjusted by dragging like the value widget (270 pixels for the
// whole range, an eighth with Ctrl). SetPosition may come from the pump, as for the value widget.
#pragma once

#include "ui/controls/draggedusercontrol.h"

#include <QPixmap>

class cPanWidget : public cDraggedUserControl
{
    Q_OBJECT

public:
    explicit cPanWidget(QWidget* parent = nullptr);
    ~cPanWidget() override;

    void Setup();

    // Where the marker stands along the travel (0 to 1) for a position.
    static float MarkerFraction(float position);
    const QPixmap& GetSliderPixmap() const { return mSliderPixmap; }

    QSize sizeHint() const override { return QSize(70, 60); }
    QSize minimumSizeHint() const override { return QSize(70, 35); }

    void SetPositionFromUser(float position) override;
    void SetPosition(float position) override;
    // The pan widget has no text display.
    cTextDisplay* GetTextDisplay() override { return nullptr; }
    virtual void UpdateBackgroundPixmaps();

public slots:
    virtual void UpdateSliderPixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void HandleResize();

    QPixmap mNormalBackground;
    QPixmap mConnectedBackground;
    QPixmap mDisabledBackground;
    QPixmap mSliderPixmap;
};
