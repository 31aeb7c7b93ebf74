// Loaded into a program the start benchmark starts (LD_PRELOAD, the editor and the plain Qt window
// alike): once the application object exists it watches the events of the GUI thread and, at the
// first exposure of a window, writes "VX exposed <ns>" to the standard error, <ns> read from the
// monotonic clock as the window becomes exposed. The program itself is unchanged; on the offscreen
// platform this is the only sign that its window would be on the screen.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class cExposureReport : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !mReported) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                mReported = true;
                timespec now {};
                clock_gettime(CLOCK_MONOTONIC, &now);
                char line[64];
                const int length = std::snprintf(line, sizeof line, "VX exposed %lld\n",
                                                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, static_cast<size_t>(length));
                // Removed from the next turn of the event loop: the filter list is being walked.
                deleteLater();
            }
        }
        return false;
    }

private:
    bool mReported = false;
};

void InstallExposureReport()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new cExposureReport(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallExposureReport)
