// The soft-key page as the touch screen shows it (filled in below).
#include "support/testregistry.h"

#include <QTest>

namespace tst_softkeyscreenshots {

class TestSoftkeyScreenshots : public QObject
{
    Q_OBJECT
};

VX_TEST_CLASS(TestSoftkeyScreenshots)
} // namespace tst_softkeyscreenshots
#include "tst_softkeyscreenshots.moc"
