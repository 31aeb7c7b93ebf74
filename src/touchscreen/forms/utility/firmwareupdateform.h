// The firmware page (Setup, Utility group, console only; also the boot-failure page's "Firmware"
// tab): the versions of the firmware, the surface, DSP and motor-fader drivers, the help set and
// the operating system, read once from the UI manager holder's "UI Firmware Versions", and an
// "Update" button. Confirming the update leaves the empty marker file "update_requested" in the
// temporary folder and restarts the system; whatever starts the program again carries the update
// out. A marker that cannot be made is reported and nothing restarts. Without a boot failure the
// button needs the "Utility" permission. GUI thread only.
#pragma once

#include "ui/constants/popupbuttons.h"
#include "ui/framework/formbase.h"

#include <memory>
#include <optional>

class Ui_cFirmwareUpdateForm;
class cPermissionBlockingWidget;
class cPopupMessage;

class cFirmwareUpdateForm : public cFormBase
{
    Q_OBJECT

public:
    // `bootFailure`: whether the unit failed to boot; unset asks the discovery object.
    explicit cFirmwareUpdateForm(QWidget* parent = nullptr, std::optional<bool> bootFailure = {});
    ~cFirmwareUpdateForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    const Ui_cFirmwareUpdateForm* GetLayout() const { return mUi.get(); }
    cPopupMessage* GetUpdatePopup() const { return mUpdatePopup; }
    // Null after a boot failure.
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }

public slots:
    void UpdateButtonClicked();

private:
    std::unique_ptr<Ui_cFirmwareUpdateForm> mUi;
    cPopupMessage* mUpdatePopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
};
