// The common base of the scene tables' cell delegates: every cell is one flag drawn as a button
// (100 x 26 inside a 110 x 30 cell); a mouse release anywhere over a cell writes the inverse of its
// value back through the model's setData, a press alone does nothing, no editor is ever made and
// no tooltip is shown. GUI thread only.
#pragma once

#include <QAbstractItemDelegate>
#include <QSize>

class QPainter;

class cAbstractSceneTableItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit cAbstractSceneTableItemDelegate(QObject* parent = nullptr);
    ~cAbstractSceneTableItemDelegate() override = default;

    bool event(QEvent* event) override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // A view asks its delegate for the tooltip of a cell: none is shown.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static QSize GetButtonSize() { return QSize(100, 26); }

protected:
    // The painter set up for a cell: high-quality hints and the 12-point button font.
    static void PreparePainter(QPainter* painter);
    // Draws the picture centred in the cell (sizes counted edge to edge) and the text over it.
    static void PaintButton(QPainter* painter, const QRect& cell, const QPixmap& pixmap, const QColor& textColour,
                            const QString& text);
};
