// One simulated channel strip of the surface window, 40 x 458: the LCD (type, name, DCA and Safe
// marks), Pre and On keys, the strip rotary, peak LED, meter, Mute with its DCA-mute LED, Sel, Mix,
// PAFL and the motor fader. The strip keeps no model values: each control has a driver object
// named "ChannelStrip Bank <b> Strip <s> <control>", linked to its bank's bank switcher (display
// items, Pre/On, modes, peak LED) and to the surface channel's objects (Mute, Sel, Mix, PAFL,
// DCA-mute LED, rotary children, motor fader), so a mouse action reaches the model as a press
// on the console does and the model's state shows on the strip.
//
// A click on the LCD acts on Sel; a right click there opens the "Channel" menu. The strip paints
// a marker while it is frozen in layers.
//
// GUI thread. Every driver is created and deleted under the registry lock. Register makes the
// bank widget build these strips.
#pragma once

#include "editor/surfacecontrols/simchannelstrip.h"
#include "net/records/metertype.h"

#include <memory>
#include <string>

namespace Ui {
class cSimChannelStripWidget;
}
class cChannelTitleRightClick;
class cCopyPasteResetActionObject;
class cCopyPasteResetRightClick;
class cDecoupledSwitchLEDDriver;
class cLEDDriverQObject;
class cMouseRightClickListener;
class cSafeFreezeInLayersRightClick;
class cSafesFreezeInLayersActionObject;
class cSimStripLEDDriver;
class cStringDriverQObject;
class cSwitchControlDriverWrapper;
class cSwitchWidgetDriver;
class cUserControlCCDriver;

class cSimChannelStripWidget : public cSimChannelStripBase
{
    Q_OBJECT
public:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 458;
    static constexpr int kNameCharacters = 5;
    static constexpr int kTypeCharacters = 6;

    cSimChannelStripWidget(eBank bank, UBYTE stripIndex, QWidget* parent);
    ~cSimChannelStripWidget() override;

    // Makes the bank widget build strips of this kind (registry lock taken here).
    static void Register();

    void SetChannel(cChannel* channel) override;
    void SetRotaryFunction(UBYTE function) override;
    void LinkToSurface(bool unlink) override;
    void SwitchPeakLEDOff() override;

    // The shared copy/paste clipboard of both copy/paste/reset menus (LinkToSurface hands them the
    // application's).
    void SetClipboard(const std::shared_ptr<cCopyPasteResetActionObject>& clipboard);

    const std::string& GetNamePrefix() const { return mNamePrefix; }
    int GetSurfaceChannel() const { return mSurfaceChannel; }
    Ui::cSimChannelStripWidget* GetUi() const { return mUi.get(); }
    // The meter point the meter is linked to (type none: unlinked).
    sMeterPoint GetLinkedMeterPoint() const { return mLinkedMeterPoint; }
    cMouseRightClickListener* GetChannelMenuListener() const { return mChannelListener; }
    cSafesFreezeInLayersActionObject* GetActionObject() const { return mActionObject.get(); }

signals:
    // Declared for the strip's users; nothing emits it.
    void NameAndColourChangedSignal();

public slots:
    void StripTextChanged(std::string text);
    void ChannelStripTypeChanged(UBYTE type);
    void StripColourChanged(UBYTE colour);
    void InDCAGroupChanged(UBYTE state);
    void SafeChanged(UBYTE state);
    void PrePostModeChanged(UBYTE mode);
    void OnModeChanged(UBYTE mode);
    void LowerDisplayTypeChanged(UBYTE type);
    void SelButtonPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetupControls();
    void CreateDrivers();
    void CreateContextMenus();
    std::string Name(const char* suffix) const;
    std::string SurfaceObject(const char* format) const;
    cSwitchWidgetDriver* CreateStateDriver(const char* suffix, void (cSimChannelStripWidget::*slot)(UBYTE));
    void UnlinkMeter();

    std::unique_ptr<Ui::cSimChannelStripWidget> mUi;
    int mSurfaceChannel = 0;
    std::string mNamePrefix;
    std::string mBankSwitcherName;
    sMeterPoint mLinkedMeterPoint;

    cStringDriverQObject* mStripTextDriver = nullptr;
    cSwitchWidgetDriver* mStripTypeDriver = nullptr;
    cSwitchWidgetDriver* mColourDriver = nullptr;
    cLEDDriverQObject* mDCAIconDriver = nullptr;
    cLEDDriverQObject* mSafeIconDriver = nullptr;
    std::unique_ptr<cDecoupledSwitchLEDDriver> mPreSwitchDriver;
    cSwitchWidgetDriver* mPrePostModeDriver = nullptr;
    std::unique_ptr<cDecoupledSwitchLEDDriver> mOnSwitchDriver;
    cSwitchWidgetDriver* mOnModeDriver = nullptr;
    cSimStripLEDDriver* mPeakLEDDriver = nullptr;
    cSwitchWidgetDriver* mLowerDisplayTypeDriver = nullptr;
    cSwitchControlDriverWrapper* mMuteWrapper = nullptr;
    cSimStripLEDDriver* mDCAMuteLEDDriver = nullptr;
    cSwitchControlDriverWrapper* mSelWrapper = nullptr;
    cSwitchControlDriverWrapper* mMixWrapper = nullptr;
    cSwitchControlDriverWrapper* mPAFLWrapper = nullptr;
    cUserControlCCDriver* mFaderDriver = nullptr;
    cUserControlCCDriver* mRotaryDrivers[4] = {};

    std::shared_ptr<cSafesFreezeInLayersActionObject> mActionObject;
    cCopyPasteResetRightClick* mChannelCopyPaste = nullptr;
    cCopyPasteResetRightClick* mMixAssignmentsCopyPaste = nullptr;
    cChannelTitleRightClick* mChannelTitle = nullptr;
    cSafeFreezeInLayersRightClick* mSafeFreeze = nullptr;
    cMouseRightClickListener* mChannelListener = nullptr;
    cMouseRightClickListener* mMixListener = nullptr;
};
