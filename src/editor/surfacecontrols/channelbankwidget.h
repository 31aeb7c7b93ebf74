// One fader bank of the simulated surface window: its row of simulated channel strips, its layer
// panel to the right of them and a painted outline that frames the strips and bulges out around
// the layer panel (one separator line after every four strips). It keeps the strips showing the
// channels the surface assigns to the bank on the selected layer, follows the window's rotary
// function and, when the editor goes offline, re-reads the assignments and darkens the peak LEDs.
//
// GUI thread only; the bank switcher manager's change (possibly emitted on the pump) reaches it
// through the queued StripAssignmentsChangedSignal. A key list shorter than the strips leaves the
// remaining strips empty.
#pragma once

#include "editor/remote/remoteconnectionmanager.h"
#include "net/core/vxtypes.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"

#include <QList>
#include <QPainterPath>
#include <QWidget>

class cBankLayerButtons;
class cSimChannelStripBase;

class cChannelBankWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFixedHeight = 461;
    static constexpr int kStripPitch = 40;
    static constexpr int kFirstStripX = 3;
    static constexpr int kLayerButtonsY = 241;
    static constexpr int kFirstSeparatorX = 163;
    static constexpr int kSeparatorPitch = 160;
    // The bank before CreateStrips: none.
    static constexpr eBank kNoBank = eBank(3);

    explicit cChannelBankWidget(QWidget* parent = nullptr);
    ~cChannelBankWidget() override;

    // Registry lock taken while the strips are made.
    void CreateStrips(eBank bank, int count);
    void LinkToSurface(bool unlink);
    void UpdateStripAssignments();

    // Nothing here; a hook for a bank widget of another look.
    virtual void BankWidgetHook() {}

    eBank GetBank() const { return mBank; }
    int GetStripCount() const { return mStripCount; }
    int GetRightEdge() const { return mRightEdge; }
    int GetNumberOfSeparators() const { return mNumberOfSeparators; }
    const QPainterPath& GetOutline() const { return mOutline; }
    const QList<cSimChannelStripBase*>& GetStrips() const { return mStrips; }
    cBankLayerButtons* GetLayerButtons() const { return mLayerButtons; }

    // The outline for a strip row whose right edge is `rightEdge`.
    static QPainterPath BuildOutline(int rightEdge);

signals:
    void StripAssignmentsChangedSignal();

public slots:
    void BankLayerChanged(UBYTE layer);
    void RotaryFunctionChanged(UBYTE function);
    void StripAssignmentsChangedSlot();
    void MixerConfigChangedSlot();
    void ConnectionStateChanged(cRemoteConnectionManager::eState state);
    void BankConfigurationChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<cSimChannelStripBase*> mStrips;
    cBankLayerButtons* mLayerButtons = nullptr;
    eBank mBank = kNoBank;
    int mStripCount = 0;
    int mRightEdge = 0;
    QPainterPath mOutline;
    int mNumberOfSeparators = 0;
};
