// The "Audio Sync" page of the Setup page's audio group: where the audio clock comes from
// ("Internal" or "Slave Option Card", bound to the unit's "Audio Clock Source") and whether it is
// locked (a red cross or a green tick, bound to "PLL Locked Source"). Both components sit side by
// side, 30 pixels apart, centred. Guarded by the "Audio Settings" permission. GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

#include <QImage>
#include <utility>

class Ui_cAudioSyncForm;
class cLEDWidget;
class cLEDDriverQObject;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

class cAudioSyncForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cAudioSyncForm(QWidget* parent);
    ~cAudioSyncForm() override;

    cListSelectionWidget* GetClockSourceList() const { return mClockSourceList; }
    cLEDWidget* GetSyncLockLED() const { return mSyncLockLED; }
    QWidget* GetClockSourceComponent() const;
    QWidget* GetSyncLockComponent() const;

private:
    cListboxControlDriverWrapper* mClockSourceDriver = nullptr;
    // The lock LED's driver (a child of the page): its state goes queued to the LED.
    cLEDDriverQObject* mSyncLockDriver = nullptr;
    std::pair<QImage, QImage> mSyncLockImages;
    Ui_cAudioSyncForm* mUi;
    cListSelectionWidget* mClockSourceList = nullptr;
    cLEDWidget* mSyncLockLED = nullptr;
};
