// The meter scale beside a strip layout row: "+10", "0", "-10" and "-20" placed at their levels on
// the scale of the strips' main meters (-30 dB at the bottom to +18 dB at the top over the label
// widget's height less 98 pixels).
#pragma once

#include <QList>
#include <QWidget>

class cTextDisplay;

class cStripLayoutRowLabels : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLabelWidth = 15;
    static constexpr int kLabelHeight = 20;

    explicit cStripLayoutRowLabels(QWidget* parent = nullptr);
    ~cStripLayoutRowLabels() override;

    void SetLabelAlignment(Qt::Alignment alignment);
    const QList<cTextDisplay*>& GetLabels() const { return mLabels; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceLabels();

    QList<cTextDisplay*> mLabels;
};
