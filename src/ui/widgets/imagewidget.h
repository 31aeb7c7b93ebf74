// A widget that shows one fixed picture: at its own size with the widget's minimum size fixed to
// it (mode 0), stretched over the whole widget (mode 1), or at its own size in the top-left corner
// whatever the widget's size (mode 2 and any other value). GUI thread only.
#pragma once

#include <QPixmap>
#include <QWidget>

class QImage;

class cImageWidget : public QWidget
{
    Q_OBJECT

public:
    enum eScalingMode : int
    {
        SCALE_FIXED_SIZE = 0,
        SCALE_STRETCH = 1,
        SCALE_TOP_LEFT = 2,
    };

    explicit cImageWidget(QWidget* parent = nullptr);
    ~cImageWidget() override;

    // A null picture changes nothing.
    void SetPixmap(const QPixmap& pixmap, int scalingMode = SCALE_TOP_LEFT);
    void SetImage(const QImage& image, int scalingMode = SCALE_TOP_LEFT);

    const QPixmap& GetPixmap() const { return mPixmap; }
    int GetScalingMode() const { return mScalingMode; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A hook for subclasses; nothing calls it.
    virtual void ImageWidgetHook() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mPixmap;
    int mScalingMode = SCALE_TOP_LEFT;
};
