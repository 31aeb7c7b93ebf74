// Fixtures of the keyboard tests: a tap on a switch, and a key of a keyboard by its place in the
// character set.
#pragma once

#include "ui/keyboards/keyboardkey.h"

#include <QList>
#include <QTest>

namespace keyboardtest {

// A press and a release in the middle of the switch (switches act on press).
inline void Tap(cSwitchWidget* button)
{
    QVERIFY(button != nullptr);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

inline cKeyboardKey* KeyAt(const QList<cKeyboardKey*>& keys, int row, int column)
{
    for (cKeyboardKey* key : keys)
        if (key->GetRow() == row && key->GetColumn() == column)
            return key;
    return nullptr;
}

inline QStringList ObjectNames(const QList<cKeyboardKey*>& keys)
{
    QStringList names;
    for (const cKeyboardKey* key : keys)
        names << key->objectName();
    return names;
}

} // namespace keyboardtest
