// A bar meter built as a user control: shows a value that a driver wrapper sets as the control's
// position (0 to 1), drawn from two pictures of the widget's size, the "empty" one above the fill
// line and the "full" one below it. Top and bottom offsets keep the line inside the pictures'
// scale: position 0 fills `bottom` rows, position 1 the full picture's height less `top`. A
// non-zero style index shows the empty picture whole. Display only: no input.
//
// Threads: SetPosition comes from the driver on the message pump: it stores the position and the
// fill height (atomics) and repaints later only the rows between the old and the new fill line.
#pragma once

#include "ui/controls/usercontrol.h"

#include <QMutex>
#include <QPixmap>
#include <atomic>

class cUserControlMeter : public cUserControl
{
    Q_OBJECT

public:
    explicit cUserControlMeter(QWidget* parent = nullptr);
    ~cUserControlMeter() override;

    // The caller sizes the widget to the pictures. Takes effect at the next position.
    void SetPixmaps(const QPixmap& empty, const QPixmap& full, int top, int bottom);
    void SetPosition(float position) override;
    void SetPositionFromUser(float position) override;

    int GetFillHeight() const { return mFillHeight.load(); }
    int GetHighestFill() const { return mHighestFill.load(); }
    int GetLowestFill() const { return mLowestFill.load(); }
    int GetTravel() const { return mTravel.load(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetFillHeight(int height);

    std::atomic<int> mFillHeight { 0 };
    QPixmap mEmptyPixmap;
    QPixmap mFullPixmap;
    std::atomic<int> mHighestFill { 0 };
    std::atomic<int> mLowestFill { 0 };
    std::atomic<int> mTravel { 0 };
    // The size as the pump reads it for the repaint band.
    std::atomic<int> mWidth { 0 };
    std::atomic<int> mHeight { 0 };
};
