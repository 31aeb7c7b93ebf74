// The title bar across the top of the main pages: the toolbar base with a dark shaded band whose
// bottom corners are rounded (radius 10) and whose top edge runs off the widget.
#pragma once

#include "ui/toolbars/toolbarwidget.h"

class cNorthToolbar : public cToolbarWidget
{
    Q_OBJECT

public:
    explicit cNorthToolbar(QWidget* parent = nullptr);
    ~cNorthToolbar() override;

protected:
    void RenderBackground() override;
    QPixmap GetBackgroundPixmap() const override { return mBackground; }

private:
    QPixmap mBackground;
};
