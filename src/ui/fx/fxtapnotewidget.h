// The note selector of the tap-tempo delays: shows the note value of one tap (a sixteenth-note
// triplet to a dotted whole note) as a picture and is adjusted by dragging across it (right or up
// raises it; 270 pixels cover the range, eight times as many with Ctrl; the pictures can turn the
// direction round). The notes at or above the longest one that still fits into the longest tap
// delay at the current tempo show their alternative picture.
//
// The widget keeps only the position 0 to 1; its driver turns it into the note parameter and back.
// The pictures and the state map come from a shared cFXTapNoteWidgetImages (not owned).
//
// Threads: SetPosition comes from the driver on the message pump; the position, the touched flag,
// the tempo and the alternative-picture flag are atomics and the state map is read under its lock,
// so the pump and the GUI thread may meet here. Everything else runs on the GUI thread. Before
// SetImages the operations only store what they are given.
#pragma once

#include "model/fx/fxprogramdefine.h"
#include "ui/controls/usercontrol.h"

#include <QPoint>
#include <atomic>
#include <optional>

class cFXTapNoteWidgetImages;

class cFXTapNoteWidget : public cUserControl
{
    Q_OBJECT

public:
    static constexpr int kDragPixelsPerRange = 270;
    static constexpr double kFineFactor = 0.125;

    explicit cFXTapNoteWidget(QWidget* parent);
    ~cFXTapNoteWidget() override;

    // Takes the shared pictures: the last state (position 1), the top tempo, no alternative
    // picture, not connected. With fitToImages the widget takes the overlay's size.
    void SetImages(cFXTapNoteWidgetImages* images, bool fitToImages);
    cFXTapNoteWidgetImages* GetImages() const { return mImages.load(); }
    void SetBPM(UWORD bpm);
    UWORD GetBPM() const { return mBPM.load(); }
    // The state map of the shared pictures from the bound parameter's type (the last call wins
    // for every widget that shares them).
    void SetParameterType(const sIFXDSPParameterType& type);
    void SetMouseDragEnabled(bool enabled) { mMouseDragEnabled = enabled; }

    // The state of the position, the picture painted for it, and where that picture comes from.
    UBYTE GetState() const;
    bool IsShowingAlternativeImage() const { return mShowAlternativeImage.load(); }
    QString GetShownImagePath() const;

    void SetPositionFromUser(float) override {}
    void SetPosition(float position) override;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

    // A hook for subclasses; nothing calls it.
    virtual void TapNoteHook() {}

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    UBYTE StateOf(float position) const;
    // Shows the alternative picture when the state reaches the longest note of the tempo; whether
    // that changed.
    bool UpdateAlternativeImage();

    std::atomic<cFXTapNoteWidgetImages*> mImages { nullptr };
    bool mMouseDragEnabled = true;
    QPoint mCursorPositionBeforeDrag;
    QPoint mLastMousePoint;
    std::atomic<UWORD> mBPM { 0 };
    std::atomic<bool> mShowAlternativeImage { false };
    std::optional<sIFXDSPParameterType> mPendingType;
};
