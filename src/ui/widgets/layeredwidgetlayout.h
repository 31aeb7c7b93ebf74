// The stack of the touch screen: widgets in eight numbered layers over one fixed rectangle, higher
// layers above lower ones and, within a layer, later entries above earlier ones. A modal entry
// sits on a semi-transparent grey backdrop over the whole rectangle; a press on the backdrop goes
// to the widget's ExternalCloseRequest(QPoint) slot. The layout neither sizes nor moves widgets.
//
// A detail with a layer outside 0-7 is refused with a report. A widget deleted while it is in a
// layer is taken out of it (and its backdrop deleted), so no entry is left dangling.
#pragma once

#include <QLayout>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <array>

class cColouredWidget;

struct sLayeredWidgetDetail
{
    QWidget* mWidget = nullptr;
    QRect mGeometry;
    int mLayer = 0;
    bool mModal = false;
};

Q_DECLARE_METATYPE(sLayeredWidgetDetail)

class cLayeredWidgetLayout : public QLayout
{
    Q_OBJECT

public:
    static constexpr int kLayerCount = 8;

    cLayeredWidgetLayout(const QRect& rectangle, QWidget* parent);
    ~cLayeredWidgetLayout() override;

    void AddWidgetToLayer(const sLayeredWidgetDetail& detail);
    void RemoveWidgetFromLayer(QWidget* widget);
    void SetBaseWidget(QWidget* widget);

    // The layer that holds the widget, or -1.
    int FindLayerOf(QWidget* widget) const;
    // The backdrop of a modal entry of the widget, or null.
    cColouredWidget* GetBackdropOf(QWidget* widget) const;
    QRect GetRectangle() const { return mRectangle; }

    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;

private:
    struct sEntry
    {
        QWidget* mWidget;
        QLayoutItem* mItem;
        cColouredWidget* mBackdrop;
    };

    void Restack();
    void WidgetDestroyed(QObject* object);

    QRect mRectangle;
    std::array<QList<sEntry>, kLayerCount> mLayers;
};
