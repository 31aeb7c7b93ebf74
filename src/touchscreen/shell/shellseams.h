// The pages the shell makes when no processing or outputs page maker is registered: a shell of a
// test, built without the page libraries (the program registers the real pages,
// RegisterProgramSeams). They carry the names and the parts of the interfaces the shell uses: the
// processing page (its tab jumps, screen state and memory release) and the outputs page. Each names
// itself after its class and records every call made on it in the shared stand-in log, so that the
// shell's behaviour can be observed on its own.
#pragma once

#include "net/core/vxtypes.h"
#include "touchscreen/shell/outputspageinterface.h"
#include "touchscreen/shell/processingpageinterface.h"
#include "ui/constants/screenstates.h"
#include "ui/framework/formbase.h"

#include <QString>
#include <QStringList>

class cChannel;

// The calls made on the stand-ins, oldest first, each "<class>::<operation>[ <argument>]".
// GUI thread only.
QStringList GetStandInCalls();
void ClearStandInCalls();
void RecordStandInCall(const QString& call);
// How many stand-in pages exist now.
int GetLiveStandInPageCount();

// The part every stand-in page shares: its object name, help link and the record of its life.
class cStandInPage : public cFormBase
{
    Q_OBJECT

public:
    cStandInPage(const char* className, const QString& helpLink, QWidget* parent);
    ~cStandInPage() override;

    void ActivateForm() override;
    void DeactivateForm() override;

protected:
    void Record(const QString& operation) const;

private:
    QString mClassName;
};

// The processing page's stand-in (recorded as "cProcessingForm"), made while no processing page
// maker is registered (processingpageinterface.h).
class cProcessingFormStandIn : public cStandInPage, public cProcessingPageInterface
{
    Q_OBJECT

public:
    explicit cProcessingFormStandIn(QWidget* parent = nullptr);

    cFormBase* GetPage() override { return this; }
    void ShowCurrentTabPage() override { Record("ShowCurrentTabPage"); }
    void SetScreenState(eScreenState state) override { Record(QStringLiteral("SetScreenState %1").arg(int(state))); }
    void ReleaseMemory() override { Record("ReleaseMemory"); }
    // The tab jumps of the surface's select switches.
    void ShowPreampTab() override { Record("Preamp"); }
    void ShowExtInTab() override { Record("Ext In"); }
    void ShowGateTab() override { Record("Gate"); }
    void ShowPEQTab() override { Record("PEQ"); }
    void ShowCompTab() override { Record("Comp"); }
    void ShowRoutingTab() override { Record("Routing"); }
};

// The outputs page's stand-in (recorded as "cOutputsForm"), made while no outputs page maker is
// registered (outputspageinterface.h).
class cOutputsFormStandIn : public cStandInPage, public cOutputsPageInterface
{
    Q_OBJECT

public:
    explicit cOutputsFormStandIn(QWidget* parent = nullptr);

    cFormBase* GetPage() override { return this; }
    void SetScreenState(eScreenState state) override
    {
        Record(QStringLiteral("SetScreenState %1").arg(int(state)));
    }
};

