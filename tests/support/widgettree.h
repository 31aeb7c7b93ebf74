// Checks of a generated widget tree: every listed widget exists with its class, its parent and
// (where given) its fixed place, and the siblings stand in the listed order, which is their
// creation order.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace vxtest {

struct sTreeRow
{
    const char* mName;
    const char* mClass;
    const char* mParent;
    QRect mGeometry; // null: placed by a layout
};

inline void CheckTree(QWidget* root, const QList<sTreeRow>& rows)
{
    QHash<QString, QStringList> order;
    for (const sTreeRow& row : rows) {
        auto* widget = root->findChild<QWidget*>(QString::fromLatin1(row.mName));
        QVERIFY2(widget != nullptr, row.mName);
        QCOMPARE(QByteArray(widget->metaObject()->className()), QByteArray(row.mClass));
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(row.mParent));
        if (!row.mGeometry.isNull())
            QCOMPARE(widget->geometry(), row.mGeometry);
        order[QString::fromLatin1(row.mParent)] << QString::fromLatin1(row.mName);
    }
    for (auto it = order.cbegin(); it != order.cend(); ++it) {
        QWidget* parent = it.key() == root->objectName() ? root : root->findChild<QWidget*>(it.key());
        QVERIFY2(parent != nullptr, qPrintable(it.key()));
        QStringList names;
        for (QObject* child : parent->children()) {
            if (child->isWidgetType() && it.value().contains(child->objectName()))
                names << child->objectName();
        }
        QCOMPARE(names, it.value());
    }
}

} // namespace vxtest
