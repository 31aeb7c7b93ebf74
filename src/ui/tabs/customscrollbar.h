// A scroll bar drawn as a slim groove with a rounded, shaded handle picture from the graphics
// factory; pressing, dragging and paging are the standard scroll bar's. The owner sets the
// orientation (or installs it on a scroll area). GUI thread only.
#pragma once

#include "net/core/vxtypes.h"

#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>

class cCustomScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    // The handle is length by thickness when horizontal, thickness by length otherwise; the end
    // margin is left free at each end of the groove.
    cCustomScrollBar(QWidget* parent, bool horizontal, UBYTE handleLength, UBYTE handleThickness, UBYTE endMargin);
    ~cCustomScrollBar() override;

    // Where the handle is drawn for the present value.
    QPoint GetHandlePosition() const;
    const QPainterPath& GetGroovePath() const { return mGroovePath; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mHandlePixmap;
    QPainterPath mGroovePath;
    UBYTE mEndMargin = 0;
};
