// The sliding popup base through a subclass that records its layer and open-state hooks and the
// signals, with a push-button handle on an 800 x 600 screen: clicks, drags in small steps, clamping,
// presses during animations, reversals, forced closes, outside presses, a disabled handle, the
// list selection popups closed with it and the external controller let go.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/formbase.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/popups/popupmenubase.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace tst_popupmenubase {

// Popup at (0, 100), 800 x 400: the menu is open at y 10 and closed at y 400; the handle at
// (700, 560) is open at y 170 and may be dragged between 160 and 560.
class cRecordingPopup : public cPopupMenuBase
{
    Q_OBJECT

public:
    explicit cRecordingPopup(QWidget* parent)
        : cPopupMenuBase(parent)
    {
        setGeometry(0, 100, 800, 400);
        mMenu = new QWidget(this);
        mMenu->setGeometry(0, 400, 800, 300);
        SetMenuWidget(mMenu);
        connect(this, &cPopupMenuBase::StoppedOpening, this, [this] { mLog << QStringLiteral("StoppedOpening"); });
        connect(this, &cPopupMenuBase::StoppedClosing, this, [this] { mLog << QStringLiteral("StoppedClosing"); });
        connect(this, &cPopupMenuBase::IsOpenHasChanged, this,
                [this](bool open) { mLog << QStringLiteral("IsOpen %1").arg(int(open)); });
        connect(this, &cPopupMenuBase::IsClosedHasChanged, this,
                [this](bool closed) { mLog << QStringLiteral("IsClosed %1").arg(int(closed)); });
    }
    QStringList TakeLog() { return std::exchange(mLog, {}); }
    using cPopupMenuBase::DragBy;

    QWidget* mMenu = nullptr;
    QStringList mLog;

protected:
    void EnteredOpenState() override { mLog << QStringLiteral("Entered"); }
    void LeftOpenState() override { mLog << QStringLiteral("Left"); }
    void AddPopupToLayer() override
    {
        mLog << QStringLiteral("Add");
        show();
    }
    void RemovePopupFromLayer() override
    {
        mLog << QStringLiteral("Remove");
        hide();
    }
};

const QStringList kOpened { QStringLiteral("Add"), QStringLiteral("IsClosed 0"), QStringLiteral("Entered"),
                            QStringLiteral("StoppedOpening"), QStringLiteral("IsOpen 1") };
const QStringList kClosedFromOpen { QStringLiteral("Left"), QStringLiteral("IsOpen 0"), QStringLiteral("StoppedClosing"),
                                    QStringLiteral("IsClosed 1"), QStringLiteral("Remove") };

struct sScreen
{
    sScreen()
    {
        mScreen.resize(800, 600);
        mHandle = new QPushButton(QStringLiteral("SETUP"), &mScreen);
        mHandle->setGeometry(700, 560, 80, 40);
        mPopup = new cRecordingPopup(&mScreen);
        mPopup->AttachHandleWidget(mHandle);
        mScreen.show();
    }
    // A mouse event on the handle at a global y (x fixed), as the finger gives it.
    bool Send(QEvent::Type type, int globalY, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPointF global(740, globalY);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, mHandle->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        return QApplication::sendEvent(mHandle, &event);
    }
    void Click()
    {
        Send(QEvent::MouseButtonPress, 580);
        Send(QEvent::MouseButtonRelease, 580, Qt::NoButton);
    }
    bool WaitUntilOpen() { return QTest::qWaitFor([this] { return mPopup->IsOpen(); }, 2000); }
    bool WaitUntilClosed() { return QTest::qWaitFor([this] { return mPopup->IsClosed(); }, 2000); }

    QWidget mScreen;
    QPushButton* mHandle = nullptr;
    cRecordingPopup* mPopup = nullptr;
};

// Installed for the life of the object.
class cExternalController : public cExternalControllerManagerBase
{
public:
    cExternalController() { Install(this); }
    ~cExternalController() override { Install(nullptr); }
    bool IsExternalControlAvailable() const override { return true; }
    const char* GetControllerObjectName() const override { return "Control Surface TFT Rotary"; }
};

class tst_PopupMenuBase : public QObject
{
    Q_OBJECT

private slots:
    void ClickOnTheHandleToggles()
    {
        sScreen screen;
        QCOMPARE(screen.mPopup->GetClosedPosition(), QPoint(700, 560));
        QVERIFY(screen.mPopup->isHidden());
        QSignalSpy clicks(screen.mHandle, &QPushButton::clicked);
        QTest::mouseClick(screen.mHandle, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1); // the handle gets its events as well
        QVERIFY(screen.mPopup->IsOpening());
        QVERIFY(screen.mPopup->isVisible());
        QVERIFY(screen.WaitUntilOpen());
        QCOMPARE(screen.mPopup->TakeLog(), kOpened);
        QCOMPARE(screen.mHandle->pos(), QPoint(700, 170));
        QCOMPARE(screen.mPopup->mMenu->pos(), QPoint(0, 10));

        QTest::mouseClick(screen.mHandle, Qt::LeftButton);
        QVERIFY(screen.mPopup->IsClosing());
        QVERIFY(screen.WaitUntilClosed());
        QCOMPARE(screen.mPopup->TakeLog(), kClosedFromOpen);
        QCOMPARE(screen.mHandle->pos(), QPoint(700, 560));
        QCOMPARE(screen.mPopup->mMenu->pos(), QPoint(0, 400));
        QVERIFY(screen.mPopup->isHidden());
    }

    // Moves of 2 pixels: a step is taken once the distance exceeds 3, so 4 pixels every second move.
    void DragInSmallStepsAndReleaseInTheLastDirection()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        screen.Send(QEvent::MouseButtonPress, 580);
        int y = 580;
        QList<int> handleYs;
        for (int i = 0; i < 4; ++i) {
            y -= 2;
            QVERIFY(screen.Send(QEvent::MouseMove, y)); // filtered
            handleYs << screen.mHandle->y();
        }
        QCOMPARE(handleYs, (QList<int> { 560, 556, 556, 552 }));
        QCOMPARE(popup.mMenu->y(), 392);
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("Add"), QStringLiteral("IsClosed 0") }));
        QVERIFY(!popup.IsClosed() && !popup.IsOpen() && !popup.IsOpening() && !popup.IsClosing());

        // The last step went down: the release closes.
        screen.Send(QEvent::MouseMove, y + 5);
        QCOMPARE(screen.mHandle->y(), 557);
        screen.Send(QEvent::MouseButtonRelease, y + 5, Qt::NoButton);
        QVERIFY(popup.IsClosing());
        QVERIFY(screen.WaitUntilClosed());
        QCOMPARE(screen.mHandle->y(), 560);
        popup.TakeLog();

        // Clamped to the drag range; the last step up opens, from the open state the drag leaves it.
        screen.Send(QEvent::MouseButtonPress, 580);
        screen.Send(QEvent::MouseMove, 600);
        QCOMPARE(screen.mHandle->y(), 560);
        screen.Send(QEvent::MouseMove, 0);
        QCOMPARE(screen.mHandle->y(), 160);
        QCOMPARE(popup.mMenu->y(), 0);
        screen.Send(QEvent::MouseButtonRelease, 0, Qt::NoButton);
        QVERIFY(screen.WaitUntilOpen());
        QCOMPARE(screen.mHandle->y(), 170);
        popup.TakeLog();
        screen.Send(QEvent::MouseButtonPress, 300);
        screen.Send(QEvent::MouseMove, 310);
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("Left"), QStringLiteral("IsOpen 0") }));
        QCOMPARE(screen.mHandle->y(), 180);
    }

    void PressDuringAnAnimationStopsItAndAReleaseCarriesOn()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        popup.Open();
        QTest::qWait(100);
        screen.Send(QEvent::MouseButtonPress, 400);
        QVERIFY(!popup.IsOpening() && !popup.IsOpen() && !popup.IsClosed());
        QVERIFY(!popup.IsAnimating());
        const int stoppedAt = screen.mHandle->y();
        QVERIFY(stoppedAt < 560 && stoppedAt > 170);
        QTest::qWait(50);
        QCOMPARE(screen.mHandle->y(), stoppedAt);
        // No step: the release opens, from where it stands; no second Add.
        screen.Send(QEvent::MouseButtonRelease, 400, Qt::NoButton);
        QVERIFY(popup.IsOpening());
        QVERIFY(screen.WaitUntilOpen());
        QCOMPARE(popup.TakeLog(), kOpened);
        QCOMPARE(screen.mHandle->y(), 170);

        // A close reversed by an open runs on from the current positions.
        popup.Close();
        QTest::qWait(100);
        popup.Open();
        QVERIFY(popup.IsOpening() && !popup.IsClosing());
        QVERIFY(screen.WaitUntilOpen());
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("Left"), QStringLiteral("IsOpen 0"),
                                                 QStringLiteral("Entered"), QStringLiteral("StoppedOpening"),
                                                 QStringLiteral("IsOpen 1") }));
    }

    void OpenWhileOpenRepeatsAndToggleDoesNot()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        popup.Open();
        QVERIFY(screen.WaitUntilOpen());
        popup.TakeLog();
        popup.Open();
        QVERIFY(popup.IsOpening());
        QCOMPARE(screen.mHandle->y(), 170);
        QTRY_VERIFY(!popup.IsOpening());
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("Entered"), QStringLiteral("StoppedOpening"),
                                                 QStringLiteral("IsOpen 1") }));
        popup.ToggleDisplayState();
        QVERIFY(popup.IsClosing());
        popup.ToggleDisplayState();
        QVERIFY(popup.IsOpening());
        popup.ForceClose();
        QVERIFY(popup.IsClosed());
    }

    void OutsidePressesCloseAnOpenPopupOnly()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        popup.ExternalCloseRequest(QPoint(5, 50));
        QVERIFY(popup.IsClosed() && !popup.IsOpening());
        popup.Open();
        QVERIFY(screen.WaitUntilOpen());
        popup.ExternalCloseRequest(QPoint(0, 100)); // on the border: inside
        popup.ExternalCloseRequest(QPoint(799, 499));
        QVERIFY(popup.IsOpen());
        popup.ExternalCloseRequest(QPoint(5, 50));
        QVERIFY(popup.IsClosing());
    }

    void ForcedClose()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        // On a closed popup: the handle goes home and the closing notifications repeat.
        screen.mHandle->move(700, 300);
        popup.ForceClose();
        QCOMPARE(screen.mHandle->pos(), QPoint(700, 560));
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("StoppedClosing"), QStringLiteral("IsClosed 1"),
                                                 QStringLiteral("Remove") }));

        // During an opening: at once, without animation.
        popup.Open();
        QTest::qWait(50);
        popup.ForceClose();
        QVERIFY(popup.IsClosed() && !popup.IsAnimating());
        QCOMPARE(popup.mMenu->pos(), QPoint(0, 400));
        QCOMPARE(popup.TakeLog(), (QStringList { QStringLiteral("Add"), QStringLiteral("IsClosed 0"),
                                                 QStringLiteral("StoppedClosing"), QStringLiteral("IsClosed 1"),
                                                 QStringLiteral("Remove") }));

        // During an animated close: nothing; the close completes animated.
        popup.Open();
        QVERIFY(screen.WaitUntilOpen());
        popup.Close();
        QTest::qWait(50);
        popup.ForceClose();
        QVERIFY(popup.IsClosing() && popup.IsAnimating());
        QVERIFY(screen.mHandle->y() < 560);
        QVERIFY(screen.WaitUntilClosed());
        QCOMPARE(screen.mHandle->y(), 560);
    }

    void DisabledHandleIsIgnoredAndHandlesComeAndGo()
    {
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        screen.mHandle->setEnabled(false);
        screen.Send(QEvent::MouseButtonPress, 580);
        screen.Send(QEvent::MouseMove, 500);
        screen.Send(QEvent::MouseButtonRelease, 500, Qt::NoButton);
        QVERIFY(popup.IsClosed());
        QCOMPARE(screen.mHandle->y(), 560);

        // A second handle keeps the first one's closed position; detaching sends a handle home.
        screen.mHandle->setEnabled(true);
        auto* other = new QPushButton(&screen.mScreen);
        other->setGeometry(10, 500, 80, 40);
        popup.AttachHandleWidget(other);
        QCOMPARE(popup.GetClosedPosition(), QPoint(700, 560));
        QCOMPARE(popup.GetHandleWidget(), other);
        popup.DragBy(-100);
        QCOMPARE(other->pos(), QPoint(10, 400));
        popup.DetachHandleWidget();
        QCOMPARE(other->pos(), QPoint(700, 560));
        QVERIFY(popup.GetHandleWidget() == nullptr);
        // Without a handle a drag moves nothing and a close still works.
        popup.DragBy(-50);
        popup.ForceClose();
        QVERIFY(popup.IsClosed());

        // A deleted handle is forgotten.
        popup.AttachHandleWidget(screen.mHandle);
        delete screen.mHandle;
        screen.mHandle = nullptr;
        popup.Open();
        popup.ForceClose();
        QVERIFY(popup.GetHandleWidget() == nullptr);
    }

    void ClosingClosesListPopupsAndOpeningReleasesTheExternalController()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports; // the bare form has no holder to show the list on
        sScreen screen;
        cRecordingPopup& popup = *screen.mPopup;
        cFormBase form;
        auto* chooser = new cListSelectionWidget(&form);
        chooser->AddTextItem(QStringLiteral("Ip 1"), false);
        popup.AddListSelectionWidget(chooser);
        popup.AddListSelectionWidget(chooser);
        chooser->GetPopup()->Open();
        QVERIFY(chooser->GetPopup()->IsDisplayed());
        popup.ForceClose();
        QVERIFY(!chooser->GetPopup()->IsDisplayed());
        delete chooser; // a deleted chooser is skipped
        popup.ForceClose();

        cExternalController controller;
        QWidget rotaryTarget;
        controller.ConnectWidget(&rotaryTarget, "Ip 1 Gain Driver", 0x1000, 0, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
        QCOMPARE(controller.GetConnectedWidget(), &rotaryTarget);
        popup.Open();
        QVERIFY(controller.GetConnectedWidget() == nullptr);
        popup.ForceClose();
    }
};

VX_TEST_CLASS(tst_PopupMenuBase)
} // namespace tst_popupmenubase
#include "tst_popupmenubase.moc"
