// One row of a list box. The list box asks the row for its text and lets it paint itself into the
// row rectangle of the list's viewport; a row may take a press itself (a button drawn in the row)
// so that the list neither marks nor selects it. Rows tell the list that their text changed or
// that they need repainting through the two signals; the list repaints later.
//
// The own-background flag: when set the viewport draws no standard row background under the row.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QPainter;

class cAbstractListItem : public QObject
{
    Q_OBJECT

public:
    explicit cAbstractListItem(QObject* parent = nullptr);
    ~cAbstractListItem() override;

    // The row's text.
    virtual QString GetDescription() const = 0;
    // The default draws the description centred in the row with the painter's pen and font.
    virtual void Paint(QPainter* painter, const QRect& rowRect);
    // A press at x in row coordinates; true when the row consumed it. The default consumes nothing.
    virtual bool HandlePress(int x);

    bool HasOwnBackground() const { return mOwnBackground; }
    void SetOwnBackground(bool ownBackground) { mOwnBackground = ownBackground; }

signals:
    void DescriptionChanged();
    void NeedsRepaint();

private:
    bool mOwnBackground = false;
};
