// The page shown in a setup tab whose real page is not built yet: an empty page named after the
// class that will fill the tab, showing that name, and recording the calls the Setup page makes
// on it (activation, deactivation, the dimmer's brightness resend) in a shared log, so that the
// Setup page's behaviour can be observed until the real page takes the tab.
#pragma once

#include "ui/framework/formbase.h"

#include <QString>
#include <QStringList>

// The calls made on placeholder pages, oldest first, each "<class>::<operation>". GUI thread only.
QStringList GetSetupPlaceholderCalls();
void ClearSetupPlaceholderCalls();
// How many placeholder pages exist now.
int GetLiveSetupPlaceholderCount();

class cSetupPlaceholderPage : public cFormBase
{
    Q_OBJECT

public:
    cSetupPlaceholderPage(const QString& className, QWidget* parent = nullptr);
    ~cSetupPlaceholderPage() override;

    const QString& GetClassName() const { return mClassName; }

    void ActivateForm() override;
    void DeactivateForm() override;
    // The dimmer page's resend of the touch-screen brightness.
    void ResendTouchscreenBrightness();

private:
    void Record(const QString& operation) const;

    QString mClassName;
};
