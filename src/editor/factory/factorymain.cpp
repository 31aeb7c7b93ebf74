// dravo-factory: makes the factory show, the factory libraries and the help manual of the editor
// at build time.
//
//   dravo-factory OUTPUT-FOLDER HELP-FOLDER
//
// Runs the editor program offline (no window shown, loopback ports of its own, a private home
// removed at exit) and lets cFactoryDataMaker save and store everything through the program's own
// model, and prints the help set of HELP-FOLDER into "Dravo Editor Help.pdf". Exit status 0 when
// "Factory Shows", "Factory Libraries" and the manual were written into the folder, 1 with a
// message on the error output otherwise, 2 for bad arguments.
#include "editor/app/editormainwindow.h"
#include "editor/app/editorprogram.h"
#include "editor/factory/factorydatamaker.h"
#include "editor/factory/helpmanual.h"
#include "editor/program/programseams.h"
#include "net/services/datafilenames.h"
#include "net/services/editorsettings.h"

#include <QApplication>
#include <QDir>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <cstdio>

namespace {

// The build's output keeps the warnings and errors of the run, not its progress notes.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

quint16 FreeLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: dravo-factory OUTPUT-FOLDER HELP-FOLDER\n");
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString help = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();

    // A home of its own: the settings, shows and libraries of the run never touch the user's.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dravo-factory-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "dravo-factory: no temporary folder\n");
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath(QStringLiteral("documents"))));
    const QString runtime = home.filePath(QStringLiteral("run"));
    if (QDir().mkpath(runtime)
        && QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VX_DISCOVERY_DESTINATION", "127.0.0.1");

    qInstallMessageHandler(QuietMessages);
    QApplication application(argc, argv);
    QString manualError;
    if (!WriteHelpManual(help, output + QLatin1Char('/') + QLatin1String(DataFileNames::kHelpManual), &manualError)) {
        std::fprintf(stderr, "dravo-factory: %s\n", manualError.toLocal8Bit().constData());
        return 1;
    }
    qputenv("VX_TCP_PORT", QByteArray::number(FreeLoopbackPort()));
    qputenv("VX_DISCOVERY_PORT", QByteArray::number(FreeLoopbackPort()));
    SetAskConsoleIDOnStart(false);
    RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW);

    cEditorProgram program;
    cFactoryDataMaker maker(output);
    bool success = false;
    QObject::connect(&program, &cEditorProgram::RunStarted, &maker, [&](int run) {
        if (run == 1)
            maker.Start();
    });
    QObject::connect(&maker, &cFactoryDataMaker::Finished, &program, [&](bool ok) {
        success = ok;
        if (!ok)
            std::fprintf(stderr, "dravo-factory: %s\n", maker.GetError().toLocal8Bit().constData());
        program.GetMainWindow()->close();
    });
    program.Run();
    if (success)
        std::printf("dravo-factory: wrote %s\n", QFile::encodeName(output).constData());
    return success ? 0 : 1;
}
