// A start of the program as far as battery-backed state goes: opens the audio core store on its
// data file, takes regions of 1, 2, 3 and 15,600 bytes, and either writes 0xAB into the third
// region ("write") or prints the third region's bytes in hex ("read"), one line.
//
//   vxsramprobe write|read [file]
//
// The file defaults to the audio core store's data file. Exit code 0 on success, 2 on bad
// arguments.
#include "net/files/batterybackedsrammanager.h"
#include "net/services/datafolders.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || (arguments.at(1) != QLatin1String("write") && arguments.at(1) != QLatin1String("read"))) {
        std::fprintf(stderr, "usage: vxsramprobe write|read [file]\n");
        return 2;
    }
    const QString file = arguments.size() > 2 ? arguments.at(2) : GetAudioCoreSRAMFile();
    constexpr ULONG kAudioCoreSRAMSize = 524288;

    cBatteryBackedSRAMManager store(file, kAudioCoreSRAMSize, false);
    store.AllocateBBSRAM(1);
    store.AllocateBBSRAM(2);
    auto* third = static_cast<UBYTE*>(store.AllocateBBSRAM(3));
    store.AllocateBBSRAM(15600);

    if (arguments.at(1) == QLatin1String("write")) {
        std::memset(third, 0xAB, 3);
    } else {
        std::printf("%02x %02x %02x\n", third[0], third[1], third[2]);
        std::fflush(stdout);
    }
    return 0;
}
