// The global preamp options on the real router and system builder, with a recording stand-in for
// the preamp option manager: confirmation before any request, one request per tick however often
// it was confirmed, trim before preamp in one tick, and "No" sending nothing.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/globalpreampoptions.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/switches/switchwidget.h"

#include <QApplication>
#include <QTest>

namespace tst_globalpreampoptions {

struct sOptions
{
    sOptions()
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mPage = new cGlobalPreAmpOptions(&mHolder);
        mRuntime.Drain();
    }
    ~sOptions()
    {
        delete mPage;
        cImageManager::DestroyInstance();
    }
    // Presses the button, then answers its popup with "Yes" (0) or "No" (1).
    void Confirm(cSwitchWidget* button, cPopupMessage* popup, bool yes)
    {
        emit button->Released();
        QVERIFY(popup->IsDisplayed());
        if (yes)
            popup->ReportPositiveAction();
        else
            popup->ReportNegativeAction();
    }
    // The methods and first bytes the manager received, in order.
    QStringList Received() const
    {
        QStringList received;
        for (const cVXNetMessage& message : mManager.Received()) {
            if (message.GetMethod() >= 256 && message.GetMethod() <= 257)
                received << QStringLiteral("%1:%2/%3").arg(message.GetMethod()).arg(message.GetUBYTE(0)).arg(message.GetLength());
        }
        return received;
    }

    vxtest::cTestRuntime mRuntime;
    vxtest::cRecordingProbe mManager { "PreAmp Option Manager", 48 };
    cFormBase mHolder;
    cGlobalPreAmpOptions* mPage = nullptr;
};

class tst_GlobalPreAmpOptions : public QObject
{
    Q_OBJECT

private slots:
    void RequestsGoOutOnTheTick()
    {
        sOptions f;
        cGlobalPreAmpOptions& page = *f.mPage;
        QCOMPARE(page.GetTrimOnSurfaceButton()->geometry(), QRect(30, 140, 150, 30));
        QCOMPARE(page.GetPreampOnSurfaceButton()->geometry(), QRect(30, 75, 150, 30));
        // "Yes" twice before a tick: one request, sent only on the tick.
        f.Confirm(page.GetTrimOnSurfaceButton(), page.GetTrimOnSurfacePopup(), true);
        f.Confirm(page.GetTrimOnSurfaceButton(), page.GetTrimOnSurfacePopup(), true);
        f.mRuntime.Drain();
        QCOMPARE(f.Received(), QStringList());
        f.mRuntime.TickPass();
        f.mRuntime.TickPass();
        QCOMPARE(f.Received(), QStringList({ "256:1/1" }));
        // Both confirmed before a tick: trim first, then preamp.
        f.mManager.Clear();
        f.Confirm(page.GetPreampOnSurfaceButton(), page.GetPreampOnSurfacePopup(), true);
        f.Confirm(page.GetTrimOnSurfaceButton(), page.GetTrimOnSurfacePopup(), true);
        f.mRuntime.TickPass();
        QCOMPARE(f.Received(), QStringList({ "256:1/1", "257:1/1" }));
        // "No" sends nothing; another popup's answer is ignored.
        f.mManager.Clear();
        f.Confirm(page.GetPreampOnSurfaceButton(), page.GetPreampOnSurfacePopup(), false);
        page.ActionPopupResult(nullptr, MESSAGE_RESULT_POSITIVE);
        f.mRuntime.TickPass();
        QCOMPARE(f.Received(), QStringList());
    }

    // Each question is made when its button is first released; the page comes up without them.
    void QuestionsAreMadeWhenFirstAsked()
    {
        sOptions f;
        cGlobalPreAmpOptions& page = *f.mPage;
        const auto questions = [&page] {
            QList<cPopupMessage*> popups;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* popup = qobject_cast<cPopupMessage*>(widget); popup && popup->GetForm() == &page)
                    popups << popup;
            return popups;
        };
        QVERIFY(questions().isEmpty());
        emit page.GetTrimOnSurfaceButton()->Released();
        const QList<cPopupMessage*> made = questions();
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0]->objectName(), QStringLiteral("Trim on Surface"));
        QVERIFY(made[0]->IsDisplayed());
        QCOMPARE(page.GetTrimOnSurfacePopup(), made[0]);
        made[0]->ReportNegativeAction();
        emit page.GetTrimOnSurfaceButton()->Released();
        QVERIFY(made[0]->IsDisplayed());
        QCOMPARE(questions(), made);
    }
};

VX_TEST_CLASS(tst_GlobalPreAmpOptions)

} // namespace tst_globalpreampoptions

#include "tst_globalpreampoptions.moc"
