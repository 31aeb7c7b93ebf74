// The editor of one custom meter screen, inside the custom page's 780 x 503 "SETUP" popup: strips
// are dragged from the "Inputs", "FX" and "Mix/PAFL" source tabs and from the gap strip into at
// most 2 rows of 16; "Add Row" and "Remove Row" change the rows; "Apply" hands the arrangement to
// the screen's custom metering manager and closes, "Cancel" restores the saved arrangement and
// closes. "Apply" is enabled exactly while the arrangement differs from the saved one. Dragging
// works only while the popup is open. GUI thread.
#pragma once

#include "net/records/channelstripkey.h"
#include "ui/framework/formbase.h"

#include <QList>

class cChannel;
class cStripDragSourcesFrame;
class cStripLayoutManager;
class Ui_cCustomMeteringEditMenu;

class cCustomMeteringEditMenu : public cFormBase
{
    Q_OBJECT

public:
    cCustomMeteringEditMenu(UBYTE screenIndex, QWidget* parent = nullptr);
    ~cCustomMeteringEditMenu() override;

    // True exactly when the arrangement on screen equals the saved one.
    bool CanLeave() const;
    bool IsLeaveAllowed() override { return CanLeave(); }

    const Ui_cCustomMeteringEditMenu* GetLayout() const { return mUi; }
    cStripLayoutManager* GetDestinationRows() const { return mDestinationRows; }
    cStripDragSourcesFrame* GetInputSources() const { return mInputSources; }
    cStripDragSourcesFrame* GetFXSources() const { return mFXSources; }
    cStripDragSourcesFrame* GetMixSources() const { return mMixSources; }
    cStripDragSourcesFrame* GetExtrasWidget() const { return mExtrasWidget; }

signals:
    void RequestSaveChanges(QList<QList<sChannelStripKey>> rows);
    void RequestClose();

public slots:
    void IsOpenHasChanged(bool open);
    void SavedStateHasChanged(QList<QList<sChannelStripKey>> rows);
    void ValidateState();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void Apply();
    void Reset();

private:
    void Setup();
    void LoadRows(const QList<QList<sChannelStripKey>>& rows);
    QList<QList<sChannelStripKey>> SavedRows() const;
    cStripDragSourcesFrame* CreateSourceFrame();
    static void FillSourceFrame(const QList<cChannel*>& channels, int columns, int spacing,
                                cStripDragSourcesFrame* frame);
    void RefreshInputSources();
    void RefreshFXSources();
    void RefreshMixSources();

    Ui_cCustomMeteringEditMenu* mUi = nullptr;
    UBYTE mScreenIndex;
    cStripDragSourcesFrame* mInputSources = nullptr;
    cStripDragSourcesFrame* mFXSources = nullptr;
    cStripDragSourcesFrame* mMixSources = nullptr;
    cStripDragSourcesFrame* mExtrasWidget = nullptr;
    cStripLayoutManager* mDestinationRows = nullptr;
};
