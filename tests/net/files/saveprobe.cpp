// A program that saves one data file again and again, as a user stores: generation n is the line
// "<n>" followed by 256 KiB of the byte n mod 256, written whole through the program's one way of
// replacing a file. After each save it prints "saved <n>", one line, and goes on until it is
// killed.
//
//   vxsaveprobe file
//
// Exit code 2 on bad arguments, 1 when a save fails.
#include "net/files/filemanager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vxsaveprobe file\n");
        return 2;
    }
    for (int generation = 0;; ++generation) {
        const QByteArray content = QByteArray::number(generation) + '\n'
            + QByteArray(256 * 1024, static_cast<char>(generation % 256));
        QString reason;
        if (!WriteWholeFile(arguments.at(1), content, &reason)) {
            std::fprintf(stderr, "save %d failed: %s\n", generation, qPrintable(reason));
            return 1;
        }
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}
