// A table header whose sections are buttons of the shared dark-grey switch style with centred text
// and, where the model says so, an icon; a tap on a section is reported as HeaderClicked(logical
// index) and never selects, moves or resizes. Every section has a fixed size: 110 pixels across a
// horizontal header, 40 down a vertical one.
//
// The model's header data (display role) per section is a string list: the text, and an integer
// written as text whose non-zero value shows the icon. Shorter data reads as "" and 0.
// GUI thread only.
#pragma once

#include <QHeaderView>
#include <QPixmap>

class cCustomHeader : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int kHorizontalSectionSize = 110;
    static constexpr int kVerticalSectionSize = 40;
    static constexpr QPoint kIconOffset { 2, 14 };

    // Icon choice 0: the scene-safe icon; any other: the recall-filter icon.
    cCustomHeader(int iconChoice, Qt::Orientation orientation, QWidget* parent = nullptr);
    ~cCustomHeader() override;

    // The text and icon flag of a section's header data.
    static void ReadSectionData(const QVariant& data, QString* text, int* flag);
    const QPixmap& GetSectionIcon() const { return mSectionIcon; }

    // A hook for subclasses; nothing calls it.
    virtual void CustomHeaderHook() {}

signals:
    void HeaderClicked(int index);

public slots:
    void SectionCountChanged(int oldCount, int newCount);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QPixmap mSectionIcon;
};
