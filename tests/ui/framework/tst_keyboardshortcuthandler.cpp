// The application-wide Ctrl+Q shortcut: Control with Q alone runs the shutdown hook once and
// consumes the key press, even when a text field has the focus; every other combination and the
// key release pass through to the widget.
#include "support/testregistry.h"
#include "ui/framework/keyboardshortcuthandler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace tst_keyboardshortcuthandler {

// A text field that counts the presses and releases of Q and W it is given (the simulated
// modifier keys arrive as key events of their own and are not counted).
class cCountingLineEdit : public QLineEdit
{
public:
    int mPresses = 0;
    int mReleases = 0;

protected:
    static bool Counted(const QKeyEvent* event) { return event->key() == Qt::Key_Q || event->key() == Qt::Key_W; }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Counted(event))
            ++mPresses;
        QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (Counted(event))
            ++mReleases;
        QLineEdit::keyReleaseEvent(event);
    }
};

class tst_KeyboardShortcutHandler : public QObject
{
    Q_OBJECT

private slots:
    void controlQShutsDownOnceAndIsConsumed()
    {
        int shutDowns = 0;
        cCountingLineEdit field;
        field.show();
        field.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        cKeyboardShortcutHandler handler(nullptr, [&shutDowns] { ++shutDowns; });

        QTest::keyPress(&field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(shutDowns, 1);
        QCOMPARE(field.mPresses, 0);

        // The release of Ctrl+Q is no key press: it reaches the field.
        QTest::keyRelease(&field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(field.mReleases, 1);
        QCOMPARE(shutDowns, 1);
    }

    void otherCombinationsPassThrough_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Shift+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Q") << int(Qt::Key_Q) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }

    void otherCombinationsPassThrough()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        int shutDowns = 0;
        cCountingLineEdit field;
        field.show();
        field.setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        cKeyboardShortcutHandler handler(nullptr, [&shutDowns] { ++shutDowns; });

        QTest::keyPress(&field, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shutDowns, 0);
        QCOMPARE(field.mPresses, 1);
    }

    void destroyedHandlerNoLongerFilters()
    {
        int shutDowns = 0;
        cCountingLineEdit field;
        {
            cKeyboardShortcutHandler handler(nullptr, [&shutDowns] { ++shutDowns; });
        }
        QTest::keyPress(&field, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(shutDowns, 0);
        QCOMPARE(field.mPresses, 1);
    }
};

VX_TEST_CLASS(tst_KeyboardShortcutHandler)

} // namespace tst_keyboardshortcuthandler

#include "tst_keyboardshortcuthandler.moc"
