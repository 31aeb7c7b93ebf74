// Program entry of the editor. The application shell (settings, single instance, restart loop,
// main window) grows on top of the network object runtime started here.
#include "actiontickdriver.h"
#include "registryrouter.h"
#include "syscallthread.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    CreateRegistryRouterAndSystemBuilder(1);
    auto pump = std::make_unique<cSyscallThread>();
    std::unique_ptr<cActionTickDriver> tickDriver;
    {
        cRegistryLocker locker;
        tickDriver = std::make_unique<cActionTickDriver>(nullptr);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dravo-50 Editor Surface"));
    window.resize(1008, 730);
    window.setCentralWidget(new QLabel(QStringLiteral("Network object runtime running"), &window));

    pump->Start();
    tickDriver->Start();
    window.show();
    SetActionTicksEnabled(true);
    const int result = app.exec();
    SetActionTicksEnabled(false);

    pump->Stop();
    {
        cRegistryLocker locker;
        tickDriver.reset();
    }
    pump.reset();
    DestroyRegistryRouterAndSystemBuilder();
    return result;
}
