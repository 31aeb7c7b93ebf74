/*
 * Collects test factories in a map while static initialisers run, then main builds one
 * QApplication and runs the selected classes in turn, adding up their failures. Without a name,
 * classes run in the map's alphabetical order. The exit code is 0 for success, 1 for failures and
 * 2 for an unknown name.
 */
#include "support/testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtGlobal>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {
namespace {

// A function-local static is built on first use, so registrations from other sources work whatever
// their initialisation order.
std::map<std::string, tTestFactory>& Registry()
{
    static std::map<std::string, tTestFactory> registry;
    return registry;
}

} // namespace

bool RegisterTestClass(const char* sourceFile, tTestFactory factory)
{
    // For example, "tests/net/ringtest.cpp" becomes "ringtest"; a second file with that base name
    // would replace the first one's factory.
    const std::string name = QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName().toStdString();
    Registry()[name] = std::move(factory);
    return true;
}

int RunRegisteredTests(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin on construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // ctest gives each test its own runtime folder; Qt wants it to exist and be private.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && !QDir(runtimeDir).exists()) {
        QDir().mkpath(runtimeDir);
        QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QApplication app(argc, argv);

    std::vector<std::string> selected;
    // QTest::qExec skips the first argument as the program name, so argv[0] stays in front.
    std::vector<char*> passOn { argv[0] };
    int i = 1;
    if (argc > 1 && argv[1][0] != '-') {
        selected.emplace_back(argv[1]);
        i = 2;
    }
    for (; i < argc; ++i)
        passOn.push_back(argv[i]);

    if (selected.empty())
        for (const auto& [name, factory] : Registry())
            selected.push_back(name);

    int failures = 0;
    for (const auto& name : selected) {
        auto it = Registry().find(name);
        if (it == Registry().end()) {
            std::fprintf(stderr, "no test class registered for '%s'\n", name.c_str());
            return 2;
        }
        std::unique_ptr<QObject> test(it->second());
        failures += QTest::qExec(test.get(), static_cast<int>(passOn.size()), passOn.data());
    }
    return failures == 0 ? 0 : 1;
}

} // namespace vxtest

int main(int argc, char** argv)
{
    return vxtest::RunRegisteredTests(argc, argv);
}
