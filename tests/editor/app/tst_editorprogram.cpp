// The program entry's start-up and restart loop, run in-process: the hardware set-up dialog at
// start, the main window of a run, restarts asked for by the preferences and by a restart record,
// the teardown order and what the event log says.
#include "editor/app/applicationutility.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editornotificationwidget.h"
#include "editor/app/editorprogram.h"
#include "editor/app/editortesthelpers.h"
#include "editor/app/kivapplication.h"
#include "editor/app/preferencesdialog.h"
#include "editor/app/restartrecord.h"
#include "net/core/systembuilder.h"
#include "net/discovery/findtexts.h"
#include "net/discovery/multiunitfinder.h"
#include "net/discovery/unitfinder.h"
#include "net/files/storenotice.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "net/transport/vxnettcpserver.h"
#include "resources/artworkresources.h"
#include "support/nopermissionoverride.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QNetworkProxy>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTcpSocket>
#include <functional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tst_editorprogram {

using editortest::EditorSettings;
using editortest::ClearEditorSettings;
using editortest::StoredSettingKeys;
using editortest::ReadEventLog;
using editortest::ClearEventLog;
using editortest::FreeLoopbackPort;
using editortest::WhenModalShown;
using editortest::Later;
using editortest::When;
using editortest::cRecordingSeams;
using editortest::cSeamsInstaller;

// The recall and reconnect tasks among the recorded seam calls, in their order.
QStringList RestartTasks(const QStringList& calls)
{
    QStringList tasks;
    for (const QString& call : calls)
        if (call.startsWith(QStringLiteral("Recall")) || call.startsWith(QStringLiteral("Reconnect")))
            tasks << call;
    return tasks;
}

// The main window's paints as they come: whether the application (and with it the model) existed
// at each, and the window's title then.
class cMainWindowPaints : public QObject
{
public:
    static int MenuCount(const QMainWindow& window)
    {
        const QMenuBar* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        return bar ? int(bar->actions().size()) : 0;
    }

    struct sPaint
    {
        bool mApplicationExisted = false;
        QString mTitle;
        int mMenus = 0;
    };

    QList<sPaint> mPaints;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* window = qobject_cast<cEditorMainWindow*>(watched))
                mPaints.append({ cKivApplication::ExistingInstance() != nullptr, window->windowTitle(),
                                 MenuCount(*window) });
        return QObject::eventFilter(watched, event);
    }
};

class tst_EditorProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setUpDialogCancelledEndsWithoutStoring();
    void setUpDialogDoNotAskAgainSkipsItNextTime();
    void mainWindowOfARun();
    void mainWindowPaintedBeforeTheModelIsBuilt();
    void theSurfaceWindowWaitsForTheEmbeddedFonts();
    void inputBeforeTheFirstRunIsDropped();
    void mainWindowClosedBeforeTheFirstRunEndsWithoutARun();
    void preferencesRestartInTheSameProcess_data();
    void preferencesRestartInTheSameProcess();
    void restartForUnitMixerConfigurationReconnectsAsSlave();
    void restartTasksRecallFirstThenReconnect_data();
    void restartTasksRecallFirstThenReconnect();
    void threeRestartCyclesTearDownInOrder();
    void uiManagersAreRebuiltByEveryRun();
    void aLinkedDataFolderIsRefusedBeforeAnyWrite();
    void aReadOnlyDataFolderIsSaidOnceAndTheRunGoesOn();
    void aStoreTheDiskDidNotTakeIsSaidInABox();
    void aReadOnlyPersistentDataFolderKeepsTheEventLogElsewhere();

private:
    // Runs the program with the recording seams; `onRun` is called as each run's loop starts.
    int RunProgram(const std::function<void(cEditorProgram&, int run)>& onRun);

    cRecordingSeams* mSeams = nullptr;
    cSeamsInstaller* mInstaller = nullptr;
    QStringList mFailures;
};

void tst_EditorProgram::init()
{
    ClearEditorSettings();
    ClearEventLog();
    GetRestartRecord().Reset();
    mFailures.clear();
    mSeams = new cRecordingSeams;
    mInstaller = new cSeamsInstaller(mSeams);
    // Nothing goes off the machine: the TCP server and the finders stay on loopback ports.
    qputenv("VX_TCP_PORT", QByteArray::number(FreeLoopbackPort()));
    qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");
    qputenv("VX_DISCOVERY_PORT", QByteArray::number(FreeLoopbackPort()));
}

void tst_EditorProgram::cleanup()
{
    delete mInstaller;
    delete mSeams;
    mInstaller = nullptr;
    mSeams = nullptr;
    GetRestartRecord().Reset();
}

int tst_EditorProgram::RunProgram(const std::function<void(cEditorProgram&, int run)>& onRun)
{
    cEditorProgram program;
    connect(&program, &cEditorProgram::RunStarted, &program, [&](int run) { onRun(program, run); });
    return program.Run();
}

void tst_EditorProgram::setUpDialogCancelledEndsWithoutStoring()
{
    bool dialogSeen = false;
    WhenModalShown(QStringLiteral("Dravo Editor Setup"), [&](QDialog* dialog) {
        dialogSeen = true;
        // Both console models offered, the 50-strip one preselected with empty settings.
        auto* fifty = dialog->findChild<QRadioButton*>(QStringLiteral("mDravo50RadioButton"));
        QVERIFY(fifty && fifty->isChecked());
        dialog->reject();
    }, &mFailures);

    bool runStarted = false;
    const int result = RunProgram([&](cEditorProgram&, int) {
        runStarted = true;
        QCoreApplication::exit(0);
    });

    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QVERIFY(dialogSeen);
    QCOMPARE(result, 0);
    QVERIFY(!runStarted);
    QVERIFY2(StoredSettingKeys().isEmpty(), qPrintable(StoredSettingKeys().join(QLatin1Char(' '))));
}

void tst_EditorProgram::setUpDialogDoNotAskAgainSkipsItNextTime()
{
    WhenModalShown(QStringLiteral("Dravo Editor Setup"), [&](QDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("mDoNotAskAgainCheckBox"))->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("mOKButton")), Qt::LeftButton);
    }, &mFailures);
    int runs = 0;
    QCOMPARE(RunProgram([&](cEditorProgram& program, int) {
                 ++runs;
                 Later(0, [&program] { program.GetMainWindow()->close(); });
             }),
             0);
    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(runs, 1);
    QCOMPARE(EditorSettings()->value(QStringLiteral("Setup/AskConsoleIDOnStart")).toBool(), false);
    QCOMPARE(EditorSettings()->value(QStringLiteral("Setup/ConsoleID")).toInt(), 2);

    // The next start goes straight to the main window.
    bool modalSeen = false;
    runs = 0;
    QCOMPARE(RunProgram([&](cEditorProgram& program, int) {
                 ++runs;
                 modalSeen = QApplication::activeModalWidget() != nullptr;
                 Later(0, [&program] { program.GetMainWindow()->close(); });
             }),
             0);
    QCOMPARE(runs, 1);
    QVERIFY(!modalSeen);
}

void tst_EditorProgram::mainWindowOfARun()
{
    SetAskConsoleIDOnStart(false);
    const quint16 tcpPort = static_cast<quint16>(qEnvironmentVariableIntValue("VX_TCP_PORT"));

    QString title;
    QSize size;
    QStringList fileMenu;
    QStringList helpMenu;
    QString fileMenuTitle;
    QString helpMenuTitle;
    int menuCount = 0;
    int finders = 0;
    QStringList findTexts;
    bool connected = false;
    QImage shot;
    bool factoryInRun = false;
    // A proxy in the environment is not asked: units are reached on the local network directly.
    qputenv("all_proxy", "socks5://192.0.2.1:1080");
    qputenv("http_proxy", "http://192.0.2.1:3128");
    QList<QNetworkProxy::ProxyType> proxies;
    const int result = RunProgram([&](cEditorProgram& program, int) {
        cEditorMainWindow* window = program.GetMainWindow();
        // Checked once the run is up: the window is shown by the queued StartAndShow.
        Later(50, [&, window] {
            for (const QNetworkProxyQuery::QueryType type : { QNetworkProxyQuery::TcpSocket,
                                                              QNetworkProxyQuery::UdpSocket,
                                                              QNetworkProxyQuery::TcpServer }) {
                const QList<QNetworkProxy> found = QNetworkProxyFactory::proxyForQuery(
                    QNetworkProxyQuery(QStringLiteral("192.168.1.1"), 51321, QString(), type));
                proxies << (found.isEmpty() ? QNetworkProxy::DefaultProxy : found.first().type());
            }
            title = window->windowTitle();
            size = window->size();
            const QList<QAction*> menus = window->menuBar()->actions();
            menuCount = menus.size();
            if (menus.size() == 2) {
                fileMenuTitle = menus[0]->text();
                helpMenuTitle = menus[1]->text();
                for (QAction* action : menus[0]->menu()->actions())
                    fileMenu << (action->isSeparator() ? QStringLiteral("-") : action->text());
                for (QAction* action : menus[1]->menu()->actions())
                    helpMenu << action->text();
            }
            cKivApplication* application = cKivApplication::ExistingInstance();
            if (application && application->GetMultiUnitFinder()) {
                for (const auto* finder : application->GetMultiUnitFinder()->GetUnitFinders())
                    findTexts << finder->GetFindText();
                finders = application->GetMultiUnitFinder()->GetUnitFinders().size();
            }
            QTcpSocket socket;
            socket.connectToHost(QHostAddress(QHostAddress::LocalHost), tcpPort);
            connected = socket.waitForConnected(5000);
            socket.abort();
            shot = window->grab().toImage();
            // A row box drawn as a list widget of the run draws it.
            factoryInRun = !cGraphicsFactory::Instance()->GetListboxRowBox(QSize(40, 20)).isNull();
            // A picture of the window, kept beside the test's settings for a look by eye.
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            QDir().mkpath(folder);
            shot.save(folder + QStringLiteral("/editor-main-window.png"));
            window->close();
        });
    });

    qunsetenv("all_proxy");
    qunsetenv("http_proxy");
    QCOMPARE(result, 0);
    QCOMPARE(proxies, QList<QNetworkProxy::ProxyType>(3, QNetworkProxy::NoProxy));
    QCOMPARE(title, QStringLiteral("Dravo-50 Editor Surface"));
    QCOMPARE(size, QSize(1008, 730));
    QCOMPARE(menuCount, 2);
    QCOMPARE(fileMenuTitle, QStringLiteral("&File"));
    QCOMPARE(helpMenuTitle, QStringLiteral("&Help"));
    QCOMPARE(fileMenu, QStringList({ QStringLiteral("&Preferences"), QStringLiteral("&USB Drive"), QStringLiteral("-"),
                                     QStringLiteral("E&xit") }));
    QCOMPARE(helpMenu, QStringList({ QStringLiteral("&About"), QStringLiteral("&Manual") }));
    QCOMPARE(finders, 3);
    QCOMPARE(findTexts, QStringList({ QStringLiteral("Ostrane Stagebox Find"), QStringLiteral("Dravo Find"),
                                      QStringLiteral("WinTorv37 Find") }));
    // The program's finders are the declared kinds.
    QCOMPARE(findTexts, QStringList({ QLatin1String(sFindTexts::kStageBox), QLatin1String(sFindTexts::kConsole),
                                      QLatin1String(sFindTexts::kDesktopSimulator) }));
    QVERIFY2(connected, "the TCP server of the run does not accept object connections");
    // The window paints its dark gradient: lighter at the top than at the bottom.
    QVERIFY(!shot.isNull());
    const QColor top = shot.pixelColor(shot.width() / 2, 40);
    const QColor bottom = shot.pixelColor(shot.width() / 2, shot.height() - 3);
    QVERIFY2(top.red() > bottom.red() + 20, qPrintable(QStringLiteral("%1 / %2").arg(top.name(), bottom.name())));

    // The event log: the start of the application, then the start of the system.
    const QStringList events = ReadEventLog();
    const int started = events.indexOf(QStringLiteral("Editor Started - V1.0 - Rev. 1"));
    QVERIFY2(started >= 0, qPrintable(events.join(QLatin1Char('\n'))));
    QCOMPARE(events.indexOf(QStringLiteral("System Started")), started + 1);
    // The position of the window is kept for the next start.
    QVERIFY(EditorSettings()->contains(QStringLiteral("Interface/SurfaceWindowPosition")));
    // The pixmaps the widgets drew go with the program.
    QVERIFY(factoryInRun);
    QVERIFY(!cGraphicsFactory::ExistingInstance());
}

// The main window is on the screen, painted with the console's title, before the first run builds
// the application and its model; the run then starts as before (the window still shown).
void tst_EditorProgram::mainWindowPaintedBeforeTheModelIsBuilt()
{
    SetAskConsoleIDOnStart(false);
    cMainWindowPaints paints;
    qApp->installEventFilter(&paints);
    int paintsBeforeRun = -1;
    bool visibleAtRun = false;
    int menusAtRun = -1;
    const int result = RunProgram([&](cEditorProgram& program, int) {
        paintsBeforeRun = int(paints.mPaints.size());
        visibleAtRun = program.GetMainWindow()->isVisible();
        menusAtRun = cMainWindowPaints::MenuCount(*program.GetMainWindow());
        Later(0, [&program] { program.GetMainWindow()->close(); });
    });
    qApp->removeEventFilter(&paints);

    QCOMPARE(result, 0);
    QVERIFY2(paintsBeforeRun >= 1, "the main window was not painted before the run was built");
    const cMainWindowPaints::sPaint& first = paints.mPaints.first();
    QVERIFY(!first.mApplicationExisted);
    QCOMPARE(first.mTitle, QStringLiteral("Dravo-50 Editor Surface"));
    // The first frame is the window's background: the menu bar (its texts need the fonts, its
    // style icons the picture plugins) comes with the run: File and Help.
    QCOMPARE(first.mMenus, 0);
    QVERIFY(visibleAtRun);
    QCOMPARE(menusAtRun, 2);
}

// Notes at each surface window the run makes whether the embedded fonts were in by then: every
// family of the font table resolves to its substitute (set once the faces are added).
class cFontsAtSurfaceWindow : public cRecordingSeams
{
public:
    int mSurfaceWindows = 0;
    int mWithoutFonts = 0;

    static bool FontsIn()
    {
        for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
            if (QFont::substitute(row.mFamily).compare(row.mSubstitute, Qt::CaseInsensitive) != 0)
                return false;
        return true;
    }

    cEditorGUIDialog* CreateEditorGUIDialog(QWidget* parent) override
    {
        ++mSurfaceWindows;
        if (!FontsIn())
            ++mWithoutFonts;
        return cRecordingSeams::CreateEditorGUIDialog(parent);
    }
};

// Without the set-up dialog the embedded fonts are added on a worker while the first run builds
// the model; the run's surface window (and the touch-screen window after it) is made only once
// they are in, and a second run finds them in.
void tst_EditorProgram::theSurfaceWindowWaitsForTheEmbeddedFonts()
{
    SetAskConsoleIDOnStart(false);
    cApplicationUtility::RemoveApplicationFonts();
    for (const sArtworkFontSubstitute& row : ArtworkFontSubstitutes())
        QFont::removeSubstitutions(row.mFamily);
    QVERIFY(!cFontsAtSurfaceWindow::FontsIn());

    cFontsAtSurfaceWindow seams;
    cSeamsInstaller installer(&seams);
    vxtest::cReportCapture capture;
    const int result = RunProgram([&](cEditorProgram& program, int run) {
        if (run == 1) {
            When([&] { return seams.mSurfaceWindows == 1; },
                 [] {
                     GetRestartRecord().Reset();
                     GetRestartRecord().SetRestartReason(RESTART_REASON_CONSOLE_MODEL_CHANGED);
                     QCoreApplication::exit(0);
                 });
        } else {
            When([&] { return seams.mSurfaceWindows == 2; }, [&program] { program.GetMainWindow()->close(); });
        }
    });

    QCOMPARE(result, 0);
    QCOMPARE(seams.mSurfaceWindows, 2);
    QCOMPARE(seams.mWithoutFonts, 0);
    QVERIFY2(!capture.Errors().join(QLatin1Char('\n')).contains(QStringLiteral("Font could not be loaded")),
             qPrintable(capture.Errors().join(QLatin1Char('\n'))));
}

// User input is seen by the main window itself once a user event of each kind reaches it.
class cInputProbe : public QObject
{
public:
    QList<QEvent::Type> mSeen;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            mSeen.append(event->type());
        return false;
    }
};

// Sends a key press and a mouse press to the window as the window system would deliver them.
void SendUserInput(QWidget* window)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_P, Qt::AltModifier);
    QApplication::sendEvent(window, &key);
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &press);
}

// Calls `atPaint` at the first paint of the editor's main window (before the program sees it).
class cAtFirstMainWindowPaint : public QObject
{
public:
    explicit cAtFirstMainWindowPaint(std::function<void(cEditorMainWindow*)> atPaint)
        : mAtPaint(std::move(atPaint))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && mAtPaint)
            if (auto* window = qobject_cast<cEditorMainWindow*>(watched))
                std::exchange(mAtPaint, nullptr)(window);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(cEditorMainWindow*)> mAtPaint;
};

// Closes the editor's main window when the window system first exposes it, before its first paint.
class cAtFirstMainWindowExpose : public QObject
{
public:
    bool mClosed = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || mClosed)
            return false;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<cEditorMainWindow*>(widget); window && window->windowHandle() == watched) {
                mClosed = true;
                window->close();
                return true;
            }
        return false;
    }
};

// Input that comes while the first run is not built yet (its menus need the run) never reaches
// the window; once the run is built it does.
void tst_EditorProgram::inputBeforeTheFirstRunIsDropped()
{
    SetAskConsoleIDOnStart(false);
    cInputProbe beforeRun;
    bool applicationAtPaint = true;
    // Installed before the program's own filter: it sees the paint after the program does.
    cAtFirstMainWindowPaint atPaint([&](cEditorMainWindow* window) {
        applicationAtPaint = cKivApplication::ExistingInstance() != nullptr;
        window->installEventFilter(&beforeRun);
        SendUserInput(window);
        window->removeEventFilter(&beforeRun);
    });
    qApp->installEventFilter(&atPaint);
    cInputProbe inRun;
    const int result = RunProgram([&](cEditorProgram& program, int) {
        Later(0, [&program, &inRun] {
            cEditorMainWindow* window = program.GetMainWindow();
            window->installEventFilter(&inRun);
            SendUserInput(window);
            window->removeEventFilter(&inRun);
            window->close();
        });
    });
    qApp->removeEventFilter(&atPaint);

    QCOMPARE(result, 0);
    QVERIFY(!applicationAtPaint);
    QVERIFY2(beforeRun.mSeen.isEmpty(), "input before the first run reached the main window");
    QCOMPARE(inRun.mSeen, (QList<QEvent::Type> { QEvent::KeyPress, QEvent::MouseButtonPress }));
}

// A main window closed before the first run is built (here as soon as it is exposed) ends the program: no run is built or torn
// down, and the program returns.
void tst_EditorProgram::mainWindowClosedBeforeTheFirstRunEndsWithoutARun()
{
    SetAskConsoleIDOnStart(false);
    cAtFirstMainWindowExpose atExpose;
    qApp->installEventFilter(&atExpose);
    bool runStarted = false;
    bool runEnded = false;
    int runCount = -1;
    int result = -1;
    {
        cEditorProgram program;
        connect(&program, &cEditorProgram::RunStarted, &program, [&](int) {
            runStarted = true;
            program.GetMainWindow()->close();
        });
        connect(&program, &cEditorProgram::RunEnded, &program, [&](int) { runEnded = true; });
        result = program.Run();
        runCount = program.GetRunCount();
    }
    qApp->removeEventFilter(&atExpose);

    QVERIFY(atExpose.mClosed);
    QCOMPARE(result, 0);
    QVERIFY(!runStarted);
    QVERIFY(!runEnded);
    QCOMPARE(runCount, 0);
    QVERIFY(!cKivApplication::ExistingInstance());
    QVERIFY2(!ReadEventLog().contains(QStringLiteral("System Started")), qPrintable(ReadEventLog().join(QLatin1Char('\n'))));
}

void tst_EditorProgram::preferencesRestartInTheSameProcess_data()
{
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("Yes restarts") << true;
    QTest::newRow("No keeps the run") << false;
}

void tst_EditorProgram::preferencesRestartInTheSameProcess()
{
    QFETCH(bool, answerYes);
    SetAskConsoleIDOnStart(false);
    const qint64 pid = ::getpid();

    QStringList titles;
    bool preferencesAccepted = false;
    const int result = RunProgram([&](cEditorProgram& program, int run) {
        cEditorMainWindow* window = program.GetMainWindow();
        Later(20, [&, window, run] {
            titles << window->windowTitle();
            if (run > 1 || (!answerYes && titles.size() > 1)) {
                window->close();
                return;
            }
            // The dialogs open without event loops of their own: each step follows the last.
            WhenModalShown(QStringLiteral("Preferences"), [&, window](QDialog* preferences) {
                preferences->findChild<QRadioButton*>(QStringLiteral("mDravo140RadioButton"))->setChecked(true);
                WhenModalShown(QStringLiteral("Restart Application"), [&, window](QDialog* restart) {
                    auto* box = restart->findChild<QDialogButtonBox*>(QStringLiteral("mButtonBox"));
                    QTest::mouseClick(box->button(answerYes ? QDialogButtonBox::Yes : QDialogButtonBox::No), Qt::LeftButton);
                    if (!answerYes) {
                        titles << window->windowTitle();
                        window->close();
                    }
                }, &mFailures);
                QTest::mouseClick(preferences->findChild<QPushButton*>(QStringLiteral("mApplyButton")), Qt::LeftButton);
                preferencesAccepted = preferences->result() == QDialog::Accepted;
            }, &mFailures);
            window->GetPreferencesAction()->trigger();
        });
    });

    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(result, 0);
    QCOMPARE(::getpid(), pid);
    QVERIFY(preferencesAccepted);
    const QStringList events = ReadEventLog();
    if (answerYes) {
        QCOMPARE(titles, QStringList({ QStringLiteral("Dravo-50 Editor Surface"), QStringLiteral("Dravo-140 Editor Surface") }));
        QCOMPARE(GetConsoleID(), 3);
        QCOMPARE(events.count(QStringLiteral("System Started")), 2);
    } else {
        QCOMPARE(titles, QStringList({ QStringLiteral("Dravo-50 Editor Surface"), QStringLiteral("Dravo-50 Editor Surface") }));
        QCOMPARE(GetConsoleID(), 2);
        QCOMPARE(events.count(QStringLiteral("System Started")), 1);
    }
}

void tst_EditorProgram::restartForUnitMixerConfigurationReconnectsAsSlave()
{
    SetAskConsoleIDOnStart(false);
    QString notice;
    bool noticeVisible = false;
    bool okVisible = true;
    QString afterAttempts;
    const int result = RunProgram([&](cEditorProgram& program, int run) {
        cEditorMainWindow* window = program.GetMainWindow();
        if (run == 1) {
            // As the connection manager does when the unit's mixer configuration changes.
            Later(20, [] {
                cRestartRecord& record = GetRestartRecord();
                record.Reset();
                record.SetReconnect("Stage Left", "10.1.2.3", false);
                record.SetRestartReason(RESTART_REASON_UNIT_MIXER_CONFIGURATION_CHANGED);
                QCoreApplication::exit(0);
            });
            return;
        }
        cEditorNotificationWidget* widget = window->GetNotificationWidget();
        notice = widget->GetDisplayedText();
        noticeVisible = widget->isVisibleTo(window);
        okVisible = widget->GetOKButton()->isVisibleTo(window);
        // The reconnection runs once the start-up enquiries are complete (on a loaded machine that
        // takes a while); then the first attempt leaves the notice up, the end of it shows the
        // outcome.
        When([&] { return mSeams->CountCalls(QStringLiteral("ReconnectAfterRestart")) > 0; }, [&, window, widget] {
            mSeams->EmitConnectionState(1);
            mSeams->EmitConnectionState(14);
            afterAttempts = widget->GetDisplayedText() + (widget->isVisibleTo(window) ? QStringLiteral(" [shown]") : QString());
            window->close();
        });
    });

    QCOMPARE(result, 0);
    QCOMPARE(notice, QStringLiteral("Mixer configuration changed, reconnecting..."));
    QVERIFY(noticeVisible);
    QVERIFY(!okVisible);
    QCOMPARE(afterAttempts, QStringLiteral("Mixer configuration changed, reconnected [shown]"));
    QCOMPARE(mSeams->CountCalls(QStringLiteral("ReconnectAfterRestart")), 1);
    QVERIFY(mSeams->Calls().contains(QStringLiteral("ReconnectAfterRestart Stage Left 10.1.2.3 slave")));
    QCOMPARE(mSeams->CountCalls(QStringLiteral("RecallPatchZero")), 0);
}

void tst_EditorProgram::restartTasksRecallFirstThenReconnect_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("patchZero");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("recallSucceeds");
    QTest::addColumn<QStringList>("expected");
    const QString reconnect = QStringLiteral("ReconnectAfterRestart Unit 10.0.0.9 master");
    QTest::newRow("patch zero, then reconnect") << true << true << false << true
                                                << QStringList({ QStringLiteral("RecallPatchZero"), reconnect });
    QTest::newRow("patch zero wins over the show") << true << true << true << true
                                                   << QStringList({ QStringLiteral("RecallPatchZero"), reconnect });
    QTest::newRow("show, then reconnect") << true << false << true << true
                                          << QStringList({ QStringLiteral("RecallShow Gig"), reconnect });
    QTest::newRow("recall cannot start: reconnect all the same") << true << true << false << false
                                                              << QStringList({ QStringLiteral("RecallPatchZero"), reconnect });
    // Restarted offline: the recall, and no connection to an empty address afterwards.
    QTest::newRow("offline: patch zero only") << false << true << false << true
                                              << QStringList({ QStringLiteral("RecallPatchZero") });
    QTest::newRow("offline: show only") << false << false << true << true
                                        << QStringList({ QStringLiteral("RecallShow Gig") });
}

void tst_EditorProgram::restartTasksRecallFirstThenReconnect()
{
    QFETCH(bool, connected);
    QFETCH(bool, patchZero);
    QFETCH(bool, show);
    QFETCH(bool, recallSucceeds);
    QFETCH(QStringList, expected);
    SetAskConsoleIDOnStart(false);
    mSeams->mRecallSucceeds = recallSucceeds;

    const int result = RunProgram([&](cEditorProgram& program, int run) {
        if (run == 1) {
            Later(20, [&] {
                cRestartRecord& record = GetRestartRecord();
                record.Reset();
                if (connected)
                    record.SetReconnect("Unit", "10.0.0.9", true);
                record.SetRecallPatchZero(patchZero);
                if (show)
                    record.SetShowRecall(sRestartShow { QFileInfo(QStringLiteral("/shows/Gig.tar.bz2")), 1 });
                record.SetRestartReason(show && !patchZero ? RESTART_REASON_LOCAL_SHOW_RECALLED
                                                           : RESTART_REASON_LOCAL_MIXER_CONFIGURATION_CHANGED);
                QCoreApplication::exit(0);
            });
            return;
        }
        mSeams->ClearCalls();
        // Offline, the window stays a while after the recall, for a reconnection that must not come.
        When([&] { return RestartTasks(mSeams->Calls()).size() >= expected.size() && !GetSystemBuilder()->IsBusy(); },
             [&program, connected] { Later(connected ? 0 : 300, [&program] { program.GetMainWindow()->close(); }); });
    });

    QCOMPARE(result, 0);
    QCOMPARE(RestartTasks(mSeams->Calls()), expected);
}

void tst_EditorProgram::threeRestartCyclesTearDownInOrder()
{
    SetAskConsoleIDOnStart(false);
    mSeams->mMakeTorvBox = true;
    mSeams->mMakeSurface = true;
    int runs = 0;
    const int result = RunProgram([&](cEditorProgram& program, int run) {
        runs = run;
        Later(run <= 3 ? 30 : 200, [&program, run] {
            if (run <= 3) {
                cRestartRecord& record = GetRestartRecord();
                record.Reset();
                record.SetRestartReason(RESTART_REASON_CONSOLE_MODEL_CHANGED);
                QCoreApplication::exit(0);
            } else {
                program.GetMainWindow()->close();
            }
        });
    });
    QCOMPARE(result, 0);
    QCOMPARE(runs, 4);
    QCOMPARE(ReadEventLog().count(QStringLiteral("System Started")), 4);
    QVERIFY(mSeams->TorvBoxTicks() > 0);

    // Each teardown: the pool is gone before the connection manager, the application after it
    // (simulated surface, UI managers, then the models in their order), the router last.
    const QStringList teardown = {
        QStringLiteral("DestroyRemoteConnectionManager pool=no router=yes"),
        QStringLiteral("DeleteEditorGUIDialog"),
        QStringLiteral("DestroyUIManagers"),
        QStringLiteral("DestroySurface"),
        QStringLiteral("DestroyMeteringRepeater"),
        QStringLiteral("DestroyTorvBox"),
        QStringLiteral("DestroySimSurfaceImages"),
    };
    QStringList seen;
    for (const QString& call : mSeams->Calls())
        if (teardown.contains(call))
            seen << call;
    QStringList expected;
    for (int i = 0; i < 4; ++i)
        expected << teardown;
    QCOMPARE(seen, expected);
    // Every run builds the engine box with the editor's option.
    QCOMPARE(mSeams->Calls().count(QStringLiteral("CreateTorvBox 1")), 4);
}

// Each run makes the UI manager holder with its second phase once the enquiries are complete and
// destroys it in its teardown; the next run makes a new one. (Run under the sanitizers, this shows
// that nothing of it is left behind.)
void tst_EditorProgram::uiManagersAreRebuiltByEveryRun()
{
    SetAskConsoleIDOnStart(false);
    int holdersDestroyed = 0;
    QList<int> runsWithUIManagers;
    const int result = RunProgram([&](cEditorProgram& program, int run) {
        auto* poll = new QTimer(&program);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        connect(poll, &QTimer::timeout, &program, [&, poll, run, clock] {
            cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
            if (!holder || !holder->IsPhaseTwoDone() || !holder->GetShowManager()) {
                if (clock->elapsed() > 10000) {
                    poll->deleteLater();
                    program.GetMainWindow()->close();
                }
                return;
            }
            poll->deleteLater();
            runsWithUIManagers << run;
            connect(holder, &QObject::destroyed, &program, [&] { ++holdersDestroyed; });
            if (run < 3) {
                GetRestartRecord().Reset();
                GetRestartRecord().SetRestartReason(RESTART_REASON_CONSOLE_MODEL_CHANGED);
                QCoreApplication::exit(0);
            } else {
                program.GetMainWindow()->close();
            }
        });
        poll->start(10);
    });
    QCOMPARE(result, 0);
    QCOMPARE(runsWithUIManagers, (QList<int> { 1, 2, 3 }));
    QCOMPARE(holdersDestroyed, 3);
    QVERIFY(!cKivUIManagerHolder::ExistingInstance());
    QCOMPARE(mSeams->CountCalls(QStringLiteral("DestroyUIManagers")), 3);
}

// Every file and folder below `root` (links listed, not followed), with its size.
QStringList TreeOf(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath().mid(root.size()) + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    entries.sort();
    return entries;
}

void tst_EditorProgram::aLinkedDataFolderIsRefusedBeforeAnyWrite()
{
    SetAskConsoleIDOnStart(false);
    // The data folder is a link to a folder elsewhere (standing in for "/").
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString data = GetDataFolder().chopped(1);
    const QString kept = data + QStringLiteral(".kept");
    QVERIFY(QDir().mkpath(QFileInfo(data).path()));
    if (QFileInfo::exists(data))
        QVERIFY(QDir().rename(data, kept));
    QVERIFY(QFile::link(outside.path(), data));
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    const QStringList dataBefore = TreeOf(dataHome);
    const QStringList cacheBefore = TreeOf(cacheHome);

    QString text;
    WhenModalShown(QStringLiteral("Data Folders"), [&](QDialog* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            text = box->text();
        dialog->accept();
    }, &mFailures);
    bool runStarted = false;
    const int result = RunProgram([&](cEditorProgram&, int) {
        runStarted = true;
        QCoreApplication::exit(0);
    });
    const QStringList dataAfter = TreeOf(dataHome);
    const QStringList cacheAfter = TreeOf(cacheHome);
    const QStringList outsideAfter = TreeOf(outside.path());
    QFile::remove(data);
    if (QFileInfo::exists(kept))
        QVERIFY(QDir().rename(kept, data));

    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(result, 1);
    QVERIFY(!runStarted);
    QVERIFY2(text.contains(QStringLiteral("The data folder ") + data + QStringLiteral(" is a link to ") + outside.path()),
             qPrintable(text));
    // Nothing was written where the link points, nor anywhere else in the data and cache trees.
    QVERIFY2(outsideAfter.isEmpty(), qPrintable(outsideAfter.join(QLatin1Char('\n'))));
    QCOMPARE(dataAfter, dataBefore);
    QCOMPARE(cacheAfter, cacheBefore);
}

// A data folder that cannot be written (a read-only disk): the user is told once, in plain words,
// and the editor runs on what it can read.
void tst_EditorProgram::aReadOnlyDataFolderIsSaidOnceAndTheRunGoesOn()
{
    SetAskConsoleIDOnStart(false);
    const QString data = GetDataFolder().chopped(1);
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    QStringList texts;
    int boxes = 0;
    bool runStarted = false;
    int result = -1;
    {
        // The program's own thread obeys the folder's rights (tests run as root).
        vxtest::cNoPermissionOverride obeyPermissions;
        WhenModalShown(QStringLiteral("Data Folders"), [&](QDialog* dialog) {
            ++boxes;
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                texts << box->text();
            dialog->accept();
        }, &mFailures);
        result = RunProgram([&](cEditorProgram& program, int) {
            runStarted = true;
            // Closed once the box has been answered.
            When([&] { return boxes > 0 || !mFailures.isEmpty(); }, [&program] { program.GetMainWindow()->close(); });
        });
    }
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(result, 0);
    QVERIFY(runStarted);
    QCOMPARE(boxes, 1);
    QVERIFY2(texts.value(0).startsWith(QStringLiteral("The data folder ") + data + QStringLiteral(" cannot be written")),
             qPrintable(texts.value(0)));
}

// A store the disk did not take (said from any thread) opens a box over the main window with its
// title and text; a second notice of the same kind while the box is open opens no other.
void tst_EditorProgram::aStoreTheDiskDidNotTakeIsSaidInABox()
{
    SetAskConsoleIDOnStart(false);
    QStringList texts;
    int boxes = 0;
    WhenModalShown(QStringLiteral("Preferences Not Stored"), [&](QDialog* dialog) {
        ++boxes;
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            texts << box->text();
        // The second notice came while this box was open: no further box of the kind.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != dialog && widget->isVisible() && widget->windowTitle() == dialog->windowTitle())
                ++boxes;
        dialog->accept();
    }, &mFailures);
    const int result = RunProgram([&](cEditorProgram& program, int) {
        std::thread([] {
            cStoreNotice::Say(QStringLiteral("Preferences Not Stored"), QStringLiteral("first"));
            cStoreNotice::Say(QStringLiteral("Preferences Not Stored"), QStringLiteral("second"));
        }).join();
        When([&] { return boxes > 0 || !mFailures.isEmpty(); }, [&program] { program.GetMainWindow()->close(); });
    });
    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(result, 0);
    QCOMPARE(boxes, 1);
    QCOMPARE(texts, QStringList { QStringLiteral("first") });
}

// A persistent data folder that cannot be written: the event log is kept in the per-user cache
// folder instead, which the start message names once; nothing is written below the folder.
void tst_EditorProgram::aReadOnlyPersistentDataFolderKeepsTheEventLogElsewhere()
{
    SetAskConsoleIDOnStart(false);
    const QString persistent = GetPersistentDataFolder().chopped(1);
    QVERIFY(QDir().mkpath(persistent));
    const QString fallback = GetFallbackEventLogsFolder();
    QDir(fallback).removeRecursively();
    const QStringList persistentBefore = TreeOf(persistent);
    QVERIFY(QFile::setPermissions(persistent, QFile::ReadOwner | QFile::ExeOwner));
    QStringList texts;
    int result = -1;
    {
        // The program's threads obey the folder's rights (tests run as root); the logger's thread
        // is started from this one and keeps its rights.
        vxtest::cNoPermissionOverride obeyPermissions;
        WhenModalShown(QStringLiteral("Data Folders"), [&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                texts << box->text();
            dialog->accept();
        }, &mFailures);
        result = RunProgram([&](cEditorProgram& program, int) {
            When([&] { return !texts.isEmpty() || !mFailures.isEmpty(); }, [&program] { program.GetMainWindow()->close(); });
        });
    }
    QFile::setPermissions(persistent, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray log = vxtest::ReadAll(fallback + QStringLiteral("EventLog.log"));
    const QStringList persistentAfter = TreeOf(persistent);
    QDir(fallback).removeRecursively();

    QVERIFY2(mFailures.isEmpty(), qPrintable(mFailures.join(QLatin1Char('\n'))));
    QCOMPARE(result, 0);
    const QString said = QStringLiteral("The persistent data folder ") + persistent +
                         QStringLiteral(" cannot be written: the event log is kept in ") + fallback.chopped(1) +
                         QStringLiteral(" instead");
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.at(0).contains(said), qPrintable(texts.at(0)));
    QVERIFY2(log.contains("System Started"), log.constData());
    QVERIFY2(log.contains(said.toLocal8Bit()), log.constData());
    QCOMPARE(persistentAfter, persistentBefore);
}

VX_TEST_CLASS(tst_EditorProgram)

} // namespace tst_editorprogram

#include "tst_editorprogram.moc"
