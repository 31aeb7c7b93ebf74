// The main window on its own: the notice of a restart and how it follows the reconnection, the
// extra event loop it ends, the stored position, the question before closing while connected and
// Help > Manual on a machine whose viewer does not open the manual.
#include "editor/app/connectionstates.h"
#include "editor/app/editormainwindow.h"
#include "editor/app/editornotificationwidget.h"
#include "editor/app/editortesthelpers.h"
#include "net/services/editorsettings.h"
#include "support/testregistry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace tst_editormainwindow {

using editortest::ClearEditorSettings;
using editortest::WhenModalShown;
using editortest::cRecordingSeams;
using editortest::cSeamsInstaller;

class tst_EditorMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructionLayout();
    void menusAddedLaterMatchTheMenusMadeAtOnce();
    void restartNoticeEndsTheExtraLoop_data();
    void restartNoticeEndsTheExtraLoop();
    void noticeFollowsTheReconnection_data();
    void noticeFollowsTheReconnection();
    void storedPosition_data();
    void storedPosition();
    void closeWhileConnectedAsks_data();
    void closeWhileConnectedAsks();
    void manualSaysWhereItIs_data();
    void manualSaysWhereItIs();
};

void tst_EditorMainWindow::init()
{
    ClearEditorSettings();
}

void tst_EditorMainWindow::constructionLayout()
{
    cEditorMainWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Dravo Editor Surface"));
    QCOMPARE(window.size(), QSize(1008, 730));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.objectName(), QStringLiteral("cEditorMainWindow"));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.GetContentWidget()->geometry(), QRect(0, 0, 1008, 709));
    // The notice covers the whole surface.
    QCOMPARE(window.GetNotificationWidget()->geometry(), QRect(0, 0, 1008, 709));
    QVERIFY(window.GetNotificationWidget()->isHidden());
    // The content widget lies under the notice.
    const QObjectList siblings = window.GetContentWidget()->parentWidget()->children();
    QVERIFY(siblings.indexOf(window.GetContentWidget()) < siblings.indexOf(window.GetNotificationWidget()));
    QCOMPARE(window.GetPreferencesAction()->shortcut(), QKeySequence(QKeySequence::Preferences));
    QCOMPARE(window.GetExitAction()->shortcut(), QKeySequence(QKeySequence::Close));
}

namespace {

// The menu bar's menus as "Title: action, action, -, action" lines; none without a menu bar.
QStringList MenuLines(const QMainWindow& window)
{
    QStringList lines;
    const QMenuBar* bar = window.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return lines;
    for (const QAction* menu : bar->actions()) {
        QStringList items;
        for (const QAction* action : menu->menu()->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        lines << menu->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return lines;
}

} // namespace

// A window made without its menus (the program's first frame) has no menu bar and no icon until
// AddMenus; then it has the same menus, icon and layout as a window made with them, and a second
// AddMenus changes nothing.
void tst_EditorMainWindow::menusAddedLaterMatchTheMenusMadeAtOnce()
{
    cEditorMainWindow now;
    cEditorMainWindow later(nullptr, cEditorMainWindow::eMenus::Later);
    now.show();
    later.show();
    QVERIFY(QTest::qWaitForWindowExposed(&later));
    QVERIFY(MenuLines(later).isEmpty());
    QVERIFY(later.windowIcon().isNull());
    QCOMPARE(later.GetContentWidget()->geometry(), QRect(0, 0, 1008, 709));

    later.AddMenus();
    later.AddMenus();
    const QStringList expected { QStringLiteral("&File: &Preferences, &USB Drive, -, E&xit"),
                                 QStringLiteral("&Help: &About, &Manual") };
    QCOMPARE(MenuLines(now), expected);
    QCOMPARE(MenuLines(later), expected);
    QCOMPARE(later.menuBar()->objectName(), now.menuBar()->objectName());
    QVERIFY(!later.windowIcon().isNull());
    QTRY_COMPARE(later.centralWidget()->geometry(), now.centralWidget()->geometry());
    QCOMPARE(later.menuBar()->geometry(), now.menuBar()->geometry());
    QCOMPARE(later.GetContentWidget()->geometry(), QRect(0, 0, 1008, 709));
}

void tst_EditorMainWindow::restartNoticeEndsTheExtraLoop_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("notice");
    QTest::newRow("1: no notice") << 1 << QString();
    QTest::newRow("2") << 2 << QStringLiteral("Mixer configuration changed, reconnecting...");
    QTest::newRow("3") << 3 << QStringLiteral("Mixer configuration changed, reconnecting...");
    QTest::newRow("4") << 4 << QStringLiteral("Show recalled, reconnecting...");
    QTest::newRow("5") << 5 << QStringLiteral("Show recalled, reconnecting...");
}

void tst_EditorMainWindow::restartNoticeEndsTheExtraLoop()
{
    QFETCH(int, reason);
    QFETCH(QString, notice);
    cEditorMainWindow window;
    window.show();
    window.ShowRestartReason(reason);
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    limit.start(5000);
    // The loop the program entry runs after a restart ends by itself.
    QCOMPARE(QCoreApplication::exec(), 0);
    cEditorNotificationWidget* widget = window.GetNotificationWidget();
    QCOMPARE(widget->isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(widget->GetDisplayedText(), notice);
        QVERIFY(!widget->GetOKButton()->isVisible());
    }
}

void tst_EditorMainWindow::noticeFollowsTheReconnection_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("okVisible");
    const int connecting = kConnectionConnectingToHostState;
    QTest::newRow("reconnecting") << QList<int>({ connecting, 2, 3 }) << QStringLiteral("Show recalled, reconnecting...") << true << false;
    QTest::newRow("reconnected") << QList<int>({ connecting, kConnectionConnectedState }) << QStringLiteral("Show recalled, reconnected") << true << true;
    QTest::newRow("failed") << QList<int>({ connecting, kConnectionIdleState }) << QStringLiteral("Show recalled, failed to reconnect") << true << true;
    QTest::newRow("a second attempt removes it") << QList<int>({ connecting, kConnectionIdleState, connecting })
                                                 << QStringLiteral("Show recalled, failed to reconnect") << false << true;
    // The notice tells how the reconnection ended: the connection ended later (by the user, or
    // lost) does not turn it into a failure.
    QTest::newRow("a disconnect after the reconnect") << QList<int>({ connecting, 2, kConnectionConnectedState, kConnectionIdleState })
                                                      << QStringLiteral("Show recalled, reconnected") << true << true;
}

void tst_EditorMainWindow::noticeFollowsTheReconnection()
{
    QFETCH(QList<int>, states);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, okVisible);
    cRecordingSeams seams;
    cSeamsInstaller installer(&seams);
    cEditorMainWindow window;
    window.PrepareForRun();
    QCOMPARE(window.windowTitle(), QStringLiteral("Dravo-50 Editor Surface"));
    window.show();
    window.ShowRestartReason(4);
    for (int state : states)
        seams.EmitConnectionState(state);
    cEditorNotificationWidget* widget = window.GetNotificationWidget();
    QCOMPARE(widget->GetDisplayedText(), text);
    QCOMPARE(widget->isVisible(), visible);
    QCOMPARE(widget->GetOKButton()->isVisibleTo(widget), okVisible);
    if (visible && okVisible) {
        QTest::mouseClick(widget->GetOKButton(), Qt::LeftButton);
        QVERIFY(!widget->isVisible());
    }
    // Drain the queued end of the restart loop.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void tst_EditorMainWindow::storedPosition_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("moved");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("on the screen") << screen.topLeft() + QPoint(10, 20) << true;
    QTest::newRow("off every screen") << QPoint(screen.right() + 5000, screen.bottom() + 5000) << false;
}

void tst_EditorMainWindow::storedPosition()
{
    QFETCH(QPoint, stored);
    QFETCH(bool, moved);
    SetSurfaceWindowPosition(stored);
    cEditorMainWindow window;
    QCOMPARE(window.pos() == stored, moved);
}

void tst_EditorMainWindow::closeWhileConnectedAsks_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("closed");
    QTest::newRow("idle: no question") << false << false << true;
    QTest::newRow("connected, No") << true << false << false;
    QTest::newRow("connected, Yes") << true << true << true;
}

void tst_EditorMainWindow::closeWhileConnectedAsks()
{
    QFETCH(bool, connected);
    QFETCH(bool, answerYes);
    QFETCH(bool, closed);
    cRecordingSeams seams;
    seams.mConnectionIdle = !connected;
    cSeamsInstaller installer(&seams);
    cEditorMainWindow window;
    window.show();
    window.move(30, 40);
    QStringList failures;
    bool asked = false;
    if (connected) {
        WhenModalShown(QStringLiteral("Warning"), [&](QDialog* box) {
            asked = true;
            auto* message = qobject_cast<QMessageBox*>(box);
            QVERIFY(message);
            QCOMPARE(message->text(), QStringLiteral("Editor is currently connected, are you sure you want to exit the application?"));
            QCOMPARE(message->defaultButton(), message->button(QMessageBox::No));
            QTest::mouseClick(message->button(answerYes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
        }, &failures);
    }
    // While connected the question opens without an event loop of its own: the close waits for
    // the answer.
    QCOMPARE(window.close(), !connected);
    QTRY_VERIFY2(asked == connected || !failures.isEmpty(), "the question was not asked");
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    QTRY_COMPARE(window.isVisible(), !closed);
    QCOMPARE(HasSurfaceWindowPosition(), closed);
    if (closed)
        QCOMPARE(GetSurfaceWindowPosition(), window.pos());
}

// Help > Manual through the desktop's own opener, an xdg-open of the test's that exits with the
// status given (3: no program for the file, as on a machine without a PDF viewer), or with the
// manual missing: a notice naming where the manual is comes up unless a viewer took it.
void tst_EditorMainWindow::manualSaysWhereItIs_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("openerExit");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no viewer") << true << 3 << QStringLiteral("No program on this computer opened the manual");
    QTest::newRow("viewer opens it") << true << 0 << QString();
    QTest::newRow("manual missing") << false << 0 << QStringLiteral("The manual is missing. It belongs at:");
}

void tst_EditorMainWindow::manualSaysWhereItIs()
{
    QFETCH(bool, present);
    QFETCH(int, openerExit);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString manual = folder.filePath(QStringLiteral("Dravo Editor Help.pdf"));
    if (present) {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4\n") > 0);
    }
    const QString ran = folder.filePath(QStringLiteral("opened"));
    QFile opener(folder.filePath(QStringLiteral("xdg-open")));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n").arg(ran).arg(openerExit).toUtf8());
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder.path()) + ':' + path);

    cEditorMainWindow window;
    window.OpenManualFile(manual);
    qputenv("PATH", path);
    // The opener has run and its end is handled (the window's process is gone).
    QTRY_VERIFY(window.findChildren<QProcess*>().isEmpty());
    QCOMPARE(QFile::exists(ran), present);
    if (notice.isEmpty()) {
        QVERIFY(window.GetManualNotice() == nullptr);
        return;
    }
    QVERIFY(window.GetManualNotice() != nullptr && window.GetManualNotice()->isVisible());
    const QString text = window.GetManualNotice()->text();
    QVERIFY2(text.startsWith(notice), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(manual)), qPrintable(text));
    QVERIFY(window.GetManualNotice()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

VX_TEST_CLASS(tst_EditorMainWindow)

} // namespace tst_editormainwindow

#include "tst_editormainwindow.moc"
