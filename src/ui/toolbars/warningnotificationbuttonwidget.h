// The 40 x 40 warning button of the toolbars: hidden until an error is written to the event log,
// shown by every logged error (from any thread, queued to the GUI thread), and hidden again by a
// press, which also takes the user to the event log: the Setup TFT switch pressed from the user
// interface, then SCREEN_STATE_DIAGNOSTICS (the setup page's "Diagnostics" tab). The host (the dialog
// and its TFT switch manager) is fixed, or found at each press where the dialog is rebuilt (the
// editor makes a new one at every connect and restart); without one a press only hides the button.
// GUI thread only.
#pragma once

#include "ui/switches/switchwidget.h"

#include <functional>
#include <memory>

class cBaseEventLogger;
class cSouthToolbarHostInterface;
class cSwitchImageFiles;

class cWarningNotificationButtonWidget : public cSwitchWidget
{
    Q_OBJECT

public:
    static constexpr char kPictureFile[] = ":/Buttons/WarningButton_40x40.png";

    // `logger` defaults to the running event logger (none: the button never shows by itself).
    explicit cWarningNotificationButtonWidget(QWidget* parent, cSouthToolbarHostInterface* host = nullptr,
                                              cBaseEventLogger* logger = nullptr);
    ~cWarningNotificationButtonWidget() override;

    // Returns the host in force at the moment of a press (may be null).
    using tHostFinder = std::function<cSouthToolbarHostInterface*()>;
    // Every later press asks `finder` for its host, in place of the one given at construction.
    void SetHostFinder(tHostFinder finder);

public slots:
    void ErrorEventSlot();
    void WarningButtonPressed();
    // Hides the button when the unit booted normally (boot-failure code 0).
    void OnEventLogChecked();

private:
    std::unique_ptr<cSwitchImageFiles> mWarningImages;
    tHostFinder mFindHost;
};
