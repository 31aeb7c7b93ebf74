// The list row of the show manager page: one show archive, its name after its location icon. A
// snapshot of the show's name and location; the show is not owned.
#pragma once

#include "ui/lists/abstractlistitem.h"

class cShow;

class cShowListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cShowListWidgetPainter(const cShow* show);
    ~cShowListWidgetPainter() override;

    QString GetDescription() const override { return mName; }
    void Paint(QPainter* painter, const QRect& rowRect) override;

    const cShow* GetShow() const { return mShow; }
    static bool LessThan(const cShowListWidgetPainter* first, const cShowListWidgetPainter* second);

private:
    const cShow* mShow;
    QString mName;
    int mLocation;
};
