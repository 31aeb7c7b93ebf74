// The compressor tile of both overview pages: the selected channel's side-chain filter curve,
// transfer curve, gain-reduction meter and the level after the compressor, under a title that
// names the compressor type ("Compressor Manual RMS" until the first type arrives). Graphs and
// the hidden type list are bound once to "Channel Selector", the meters to the fixed points of the
// metering repeater; a channel change (input or mix only) resets the meters and switches the
// output meter between mono and stereo. Both graphs are disabled and the type list hidden, so a
// press anywhere falls through to the tile. Network names begin with the page type. GUI thread.
#pragma once

#include "touchscreen/forms/dynamics/compressortypes.h"

#include <QString>
#include <QWidget>

class QHBoxLayout;
class cChannel;
class cCompressorGraphWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStyledPanel;

class cCompressorOverviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit cCompressorOverviewForm(QWidget* parent = nullptr);
    ~cCompressorOverviewForm() override;

    // Once, by the page, with "Input" or "Mix".
    void Setup(const QString& pageType);

    // The title of a type: "Compressor" and the type's name, "Compressor" outside the table.
    static QString TitleOfType(int type);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cParametricWidget* GetSCFGraph() const { return mSCFGraph; }
    cCompressorGraphWidget* GetCompressorGraph() const { return mCompressorGraph; }
    cMeterWidget* GetGRMeter() const { return mGRMeter; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mOutputMeter; }
    cListSelectionWidget* GetTypeSelector() const { return mTypeSelector; }

signals:
    void RequestUpdateAutoMode(eCompressType type);

public slots:
    void ChangeChannel(cChannel* channel);
    void UpdateAutoMode(eCompressType type);
    void CompressorTypeComboChanged(int row);

private:
    void CreateControls(const QString& pageType);
    void LinkControls();

    cChannel* mChannel = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cParametricWidget* mSCFGraph = nullptr;
    cCompressorGraphWidget* mCompressorGraph = nullptr;
    cMeterWidget* mGRMeter = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cListSelectionWidget* mTypeSelector = nullptr;
    cListboxControlDriverWrapper* mTypeDriver = nullptr;
};
