// Places two text displays of its widget side by side on one baseline (the value in a large font,
// its units in a smaller one): the pair is aligned left, centred or right in the layout's
// rectangle, the second display directly after the first, each at its size hint
// (cKivUIUtility::LayoutTwinTextDisplays). It holds only the two items that SetDisplays makes and
// ignores addItem. The displays must be children of the layout's widget and live as long as the
// layout; destroying the widget deletes its layout before its children, which keeps that order.
#pragma once

#include "ui/utility/kivuiutility.h"

#include <QLayout>

class QWidgetItem;
class cTextDisplay;

class cTwinTextLayout : public QLayout
{
public:
    // Becomes the parent's layout; no displays yet, margin 0, centred.
    explicit cTwinTextLayout(QWidget* parent);
    ~cTwinTextLayout() override;

    // Replaces the two items (deleting those held so far); neither reparents nor adds the displays.
    void SetDisplays(cTextDisplay* first, cTextDisplay* second, cKivUIUtility::eAlignment alignment);
    cKivUIUtility::eAlignment GetAlignment() const { return mAlignment; }

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    // The two minimum widths side by side by the larger minimum height, plus the contents margins;
    // as the minimum, a display that shrinks to its width counts with the two thirds it shrinks to.
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    QSize PairSize(bool smallest) const;

    cTextDisplay* mFirstDisplay = nullptr;
    cTextDisplay* mSecondDisplay = nullptr;
    QWidgetItem* mFirstItem = nullptr;
    QWidgetItem* mSecondItem = nullptr;
    cKivUIUtility::eAlignment mAlignment = cKivUIUtility::ALIGN_CENTRE;
};
