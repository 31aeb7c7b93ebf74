// The plain Qt program the start benchmark measures the editor against: one label in a window of
// its own, nothing else. Built with the benchmarks, with the same build type as the editor.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Plain Qt window"));
    label.resize(320, 120);
    label.show();
    return application.exec();
}
