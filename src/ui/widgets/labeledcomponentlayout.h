// The two-item layout of a labelled component: the label centred above (position 0) or below
// (position 1) the component, with the spacing between them. An expanding component fills the rest
// of the rectangle but never shrinks below its size hint.
#pragma once

#include <QLayout>

class cLabeledComponentLayout : public QLayout
{
public:
    cLabeledComponentLayout(int spacing, int labelPosition, QWidget* parent = nullptr);
    ~cLabeledComponentLayout() override;

    void SetLabel(QWidget* label);
    void SetComponent(QWidget* component);

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rectangle) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

private:
    QSize LabelSize() const;
    QSize ComponentSize() const;

    int mLabelPosition = 0;
    QLayoutItem* mLabelItem = nullptr;
    QLayoutItem* mComponentItem = nullptr;
};
