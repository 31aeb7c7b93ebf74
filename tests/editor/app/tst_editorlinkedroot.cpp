// The real program as a child process (offscreen, headless refusal) in a private user and mount
// namespace where "/" is read-only and only the test's own folder can be written, with a base
// folder (data, persistent data, shows) that is a link to "/". A file-system trace of the child
// (strace) records every file it tries to create, truncate, rename or remove: none lies outside
// the test's folder, and the start is refused with the link named. Skipped where unprivileged
// namespaces or strace are not available.
#include "editor/app/filetracehelpers.h"
#include "net/services/datafolders.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

namespace tst_editorlinkedroot {

using filetracetest::BaseFolderUnder;
using filetracetest::PerUserEnvironment;
using filetracetest::WrittenPaths;

class tst_EditorLinkedRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside_data();
    void aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside();

private:
    filetracetest::sTraceTools mTools;
};

void tst_EditorLinkedRoot::initTestCase()
{
    mTools = filetracetest::FindTraceTools();
    QVERIFY2(QFile::exists(mTools.mProgram), qPrintable(mTools.mProgram));
    if (!mTools.mSkip.isEmpty())
        QSKIP(qPrintable(mTools.mSkip));
}

void tst_EditorLinkedRoot::aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("named");
    QTest::newRow("data folder") << "data" << "The data folder ";
    QTest::newRow("persistent data folder") << "persistent data" << "The persistent data folder ";
    QTest::newRow("shows folder") << "shows" << "The shows folder ";
}

void tst_EditorLinkedRoot::aBaseFolderLinkedToTheReadOnlyRootWritesNothingOutside()
{
    QFETCH(QString, which);
    QFETCH(QString, named);
    QTemporaryDir made;
    QVERIFY(made.isValid());
    const QString root = QFileInfo(made.path()).canonicalFilePath();
    for (const auto& [name, value] : PerUserEnvironment(root))
        QVERIFY(QDir().mkpath(value));
    QVERIFY(QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString linked = BaseFolderUnder(root, which);
    QVERIFY(linked.startsWith(root));
    QVERIFY(QDir().mkpath(QFileInfo(linked).path()));
    QVERIFY(QFile::link(QStringLiteral("/"), linked));
    // Straight to the main window were the start not refused (no set-up dialog to wait in).
    QVERIFY(QDir().mkpath(root + QStringLiteral("/home/.config/Vessmark")));
    {
        QFile settings(root + QStringLiteral("/home/.config/Vessmark/") + GetEditorApplicationName() + QStringLiteral(".conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Setup]\nAskConsoleIDOnStart=false\n");
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : PerUserEnvironment(root))
        environment.insert(name, value);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VX_HEADLESS_REFUSAL"), QStringLiteral("1"));
    environment.insert(QStringLiteral("VX_DISCOVERY_DESTINATION"), QStringLiteral("127.0.0.1"));
    // Only the test's folder stays writable: bound onto itself first, then "/" goes read-only and
    // the folder's own mount writable again.
    const QString script = QStringLiteral(
        "set -e; mount --bind \"$1\" \"$1\"; mount -o remount,bind,ro /; mount -o remount,bind,rw \"$1\"; cd \"$1\"; "
        "exec \"$2\" -f -qq -y -e trace=%file -e signal=none -o \"$1/trace\" -- \"$3\"");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), { "-rm", "--propagation", "private", "sh", "-c", script, "sh", root, mTools.mStrace,
                                             mTools.mProgram });
    QVERIFY(child.waitForStarted());
    // A start that is not refused runs on: it is ended, and its trace still read.
    const bool ended = child.waitForFinished(30000);
    if (!ended) {
        child.kill();
        child.waitForFinished(10000);
    }
    const QByteArray output = child.readAll();

    const QByteArray trace = [&] {
        QFile file(root + QStringLiteral("/trace"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY2(trace.contains("execve("), "no trace was written");
    QStringList outside;
    for (const auto& [path, line] : WrittenPaths(trace, root)) {
        // Writing to the null device writes no file.
        if (path.startsWith(root + QLatin1Char('/')) || path == QLatin1String("/dev/null"))
            continue;
        outside << path + QStringLiteral("  <-  ") + line;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(ended, "the refused start did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 1, output.constData());
    QVERIFY2(output.contains((named + linked + QStringLiteral(" is a link to /")).toLocal8Bit()), output.constData());
    // The trace sees the program's writes at all (its lock and settings in the test's folder).
    QVERIFY(!WrittenPaths(trace, root).isEmpty());
}

VX_TEST_CLASS(tst_EditorLinkedRoot)

} // namespace tst_editorlinkedroot

#include "tst_editorlinkedroot.moc"
