// The page shown instead of every other page when the unit failed to start: the failure in words,
// "Retry" (restart) and "Power Down" (shut down), each behind a Yes/No question, and the
// "Diagnostics" (event log) and "Firmware" (firmware update) tabs. The reason is read once, at
// construction; a reason outside 1 to 7 is reported and shown as "Unhandled boot failure".
// GUI thread only.
#pragma once

#include "ui/framework/formbase.h"

class cPopupMessage;
class cTabGroup;

namespace Ui {
class cBootFailureForm;
}

class cBootFailureForm : public cFormBase
{
    Q_OBJECT

public:
    // `reason`: the unit's boot-failure code.
    cBootFailureForm(int reason, QWidget* parent);
    ~cBootFailureForm() override;

    // The fixed English text of a reason.
    static QString GetReasonText(int reason);

    Ui::cBootFailureForm* GetUi() const { return mUi; }
    cPopupMessage* GetRetryPopup() const { return mRetryPopup; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

public slots:
    void RetryButtonClicked();
    void PowerDownButtonClicked();

private:
    Ui::cBootFailureForm* mUi = nullptr;
    cPopupMessage* mRetryPopup = nullptr;
    cPopupMessage* mPowerDownPopup = nullptr;
};
