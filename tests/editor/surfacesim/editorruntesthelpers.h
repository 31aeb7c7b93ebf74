// Running the editor program in-process for a test: the start-up environment (loopback ports of
// the test's own, no console question) and the seams the program registers; then one run whose start
// hands the program to a check, after which the main window is closed to end the run.
#pragma once

#include "editor/app/editormainwindow.h"
#include "editor/app/editorprogram.h"
#include "editor/program/programseams.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/tabs/helpviewer.h"
#include "support/freeport.h"
#include "ui_editorguidialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace editorruntest {

// The program's own seams; without the surface window the application makes the touch-screen
// window itself.
inline void PrepareEditorRun(eProgramSurfaceWindow surface = eProgramSurfaceWindow::NO_SURFACE_WINDOW)
{
    SetAskConsoleIDOnStart(false);
    qputenv("VX_TCP_PORT", QByteArray::number(vxtest::FreeLoopbackPort()));
    qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");
    qputenv("VX_DISCOVERY_PORT", QByteArray::number(vxtest::FreeLoopbackPort()));
    RegisterProgramSeams(surface);
}

// The help section that the help key opens on the page `dialog` shows, resolved in the help set
// of `helpFolder` (the program's, built beside it) as the help popup resolves it:
// "page.html#anchor", or "page.html" for a page's top.
inline QString HelpSectionOf(cUserInterfaceDialog* dialog, const QString& helpFolder)
{
    cHelpViewer viewer(nullptr, helpFolder);
    viewer.ShowHelpPath(dialog->GetHelpPath());
    const QUrl source = viewer.GetSource();
    return source.fragment().isEmpty() ? source.fileName() : source.fileName() + QLatin1Char('#') + source.fragment();
}

// Opens the running program's touch-screen window as the user does, with the TFT key `key` of the
// surface window's small strip (the window is made once the start-up enquiries are complete). The
// window once it is shown, or null when none came within 20 s.
inline cTouchScreenSimFormWindow* OpenTouchScreenWithTFTKey(eTFTSwitchStates key)
{
    const auto made = [] {
        const cEditorGUIDialog* surface = cEditorGUIDialog::Current();
        return surface && surface->GetTouchScreenWindow();
    };
    if (!QTest::qWaitFor(made, 20000))
        return nullptr;
    cEditorGUIDialog* surface = cEditorGUIDialog::Current();
    QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[key], Qt::LeftButton);
    cTouchScreenSimFormWindow* window = surface->GetTouchScreenWindow();
    return window->isVisible() ? window : nullptr;
}

// A home of the test's own: the program's settings, shows and libraries never touch the user's.
inline bool UsePrivateHome(const QTemporaryDir& home)
{
    if (!home.isValid())
        return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    return true;
}

// With VX_SCREENSHOT_DIR set (the Xvfb runs), writes the widget's picture there as `fileName` (a
// name under a folder of its own, "tour/...", makes that folder) once its last paints are in; true
// when written or not asked for.
inline bool SaveShot(QWidget* widget, const QString& fileName, int settleMs = 200)
{
    const QString folder = qEnvironmentVariable("VX_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    QTest::qWait(settleMs);
    const QString path = QDir(folder).filePath(fileName);
    return QDir().mkpath(QFileInfo(path).path()) && widget->grab().save(path);
}

// The first widget under `root` of the class (or a class derived from it), else nullptr.
template <typename tWidget>
tWidget* FindIn(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<tWidget*>(widget))
            return found;
    return nullptr;
}

// The error lines of the program's event log ("EventLog.log" in the event-logs folder), without
// their time stamps; read after the run has ended.
inline QStringList EventLogErrors()
{
    QFile log(GetEventLogsFolder() + QStringLiteral("EventLog.log"));
    QStringList errors;
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return errors;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const int at = line.indexOf("ERROR:");
        if (at >= 0)
            errors << QString::fromLatin1(line.mid(at)).trimmed();
    }
    return errors;
}

// Runs the program once; `check` runs when the run has started. True when the check was reached.
inline bool RunEditorWith(const std::function<void(cEditorProgram&)>& check)
{
    cEditorProgram program;
    bool reached = false;
    QObject::connect(&program, &cEditorProgram::RunStarted, &program, [&](int) {
        QTimer::singleShot(0, &program, [&] {
            check(program);
            reached = true;
            program.GetMainWindow()->close();
        });
    });
    program.Run();
    return reached;
}

} // namespace editorruntest
