// Settings accessors over the per-user store of this version: defaults of an empty store, values
// written and read back, and the store they use.
#include "net/services/editorsettings.h"
#include "net/services/editorversion.h"
#include "support/testregistry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <memory>

namespace tst_editorsettings {

// Each test drives the free Get, Set, Has, Is and Clear functions and then checks them through
// their own getters or through a second QSettings opened on the same organisation and application
// name. All tests share that one persistent store, so init() empties it before each of them and no
// test depends on the order they run in. The last two go beneath the accessors: one plants values
// of the wrong type, the other reads the file on disk.
class tst_EditorSettings : public QObject
{
    Q_OBJECT

private:
    // The caller owns the returned object; each use here wraps it in a unique_ptr, whose end also
    // writes out pending changes.
    static QSettings* OpenStore()
    {
        return new QSettings(QString::fromLatin1(kEditorOrganisationName), GetEditorApplicationName());
    }

private slots:
    void init()
    {
        std::unique_ptr<QSettings> store(OpenStore());
        // This removes real entries, so the run needs its private XDG_CONFIG_HOME. Without the
        // clearing, a ConsoleID of 3 left by one test would break the default of 2 expected by
        // another.
        store->clear();
        store->sync();
    }

    void applicationNameCarriesVersionDigits()
    {
        const QString version = QString::fromLatin1(kEditorVersionText);
        QVERIFY(version.startsWith(QLatin1Char('V')));
        QVERIFY(!GetEditorVersionDigits().isEmpty());
        // The comparison below would accept "VV12" split into "V" and "V12"; this line rules that
        // out.
        QVERIFY(!GetEditorVersionDigits().contains(QLatin1Char('V')));
        QCOMPARE(QStringLiteral("V") + GetEditorVersionDigits(), version);
        QCOMPARE(GetEditorApplicationName(), QStringLiteral("Dravo Editor ") + GetEditorVersionDigits());
    }

    void emptyStoreGivesDefaults()
    {
        QCOMPARE(GetAskConsoleIDOnStart(), true);
        QCOMPARE(GetConsoleID(), 2);
        QCOMPARE(GetUSBDriveLocation(), QStringLiteral("/"));
        QVERIFY(IsUSBDriveLocationDefault());
        QCOMPARE(GetDefaultUnitName(), QString());
        QCOMPARE(GetDefaultUnitIP(), QStringLiteral("192.168.1.1"));
        QCOMPARE(GetSurfaceWindowPosition(), QPoint(50, 50));
        QCOMPARE(GetTouchscreenWindowPosition(), QPoint(50, 50));
        // The getter answers (50, 50) both for an empty store and for a window really stored
        // there, so only the Has functions tell the two apart.
        QVERIFY(!HasSurfaceWindowPosition());
        QVERIFY(!HasTouchscreenWindowPosition());
        QCOMPARE(GetOpenProcessingOnSurfaceChannelSelect(), false);
    }

    void valuesAreStoredUnderTheirKeys()
    {
        SetAskConsoleIDOnStart(false);
        SetConsoleID(3);
        SetUSBDriveLocation(QStringLiteral("/media/user/STICK"));
        SetDefaultUnitName(QStringLiteral("FOH Left"));
        SetDefaultUnitIP(QStringLiteral("10.0.0.7"));
        SetSurfaceWindowPosition(QPoint(120, -4));
        // QPoint(0, 0) counts as null in Qt, yet it is a valid stored position:
        // HasTouchscreenWindowPosition() must go by the stored entry, not by the point's value.
        SetTouchscreenWindowPosition(QPoint(0, 0));
        SetOpenProcessingOnSurfaceChannelSelect(true);

        QCOMPARE(GetAskConsoleIDOnStart(), false);
        QCOMPARE(GetConsoleID(), 3);
        QCOMPARE(GetUSBDriveLocation(), QStringLiteral("/media/user/STICK"));
        QVERIFY(!IsUSBDriveLocationDefault());
        QCOMPARE(GetDefaultUnitName(), QStringLiteral("FOH Left"));
        QCOMPARE(GetDefaultUnitIP(), QStringLiteral("10.0.0.7"));
        QVERIFY(HasSurfaceWindowPosition());
        QCOMPARE(GetSurfaceWindowPosition(), QPoint(120, -4));
        QVERIFY(HasTouchscreenWindowPosition());
        QCOMPARE(GetTouchscreenWindowPosition(), QPoint(0, 0));
        QCOMPARE(GetOpenProcessingOnSurfaceChannelSelect(), true);

        // The keys other parts of the system read directly.
        std::unique_ptr<QSettings> store(OpenStore());
        QCOMPARE(store->value(QStringLiteral("Setup/AskConsoleIDOnStart")).toBool(), false);
        QCOMPARE(store->value(QStringLiteral("Setup/ConsoleID")).toInt(), 3);
        QCOMPARE(store->value(QStringLiteral("Setup/USBDriveLocation")).toString(), QStringLiteral("/media/user/STICK"));
        QCOMPARE(store->value(QStringLiteral("Connection/DefaultUnitName")).toString(), QStringLiteral("FOH Left"));
        QCOMPARE(store->value(QStringLiteral("Connection/DefaultUnitIP")).toString(), QStringLiteral("10.0.0.7"));
        QCOMPARE(store->value(QStringLiteral("Interface/SurfaceWindowPosition")).toPoint(), QPoint(120, -4));
        QCOMPARE(store->value(QStringLiteral("Interface/TouchscreenWindowPosition")).toPoint(), QPoint(0, 0));
        // The key ends in "ChannelSel", shorter than the accessor's name; changing it to match
        // would lose values already stored.
        QCOMPARE(store->value(QStringLiteral("Interface/OpenProcessingOnSurfaceChannelSel")).toBool(), true);
    }

    void clearingTheUSBDriveLocationMakesItDefault()
    {
        SetUSBDriveLocation(QStringLiteral("/media/user/STICK"));
        QVERIFY(!IsUSBDriveLocationDefault());
        ClearUSBDriveLocation();
        QVERIFY(IsUSBDriveLocationDefault());
        QCOMPARE(GetUSBDriveLocation(), QStringLiteral("/"));
        // Only "/" exactly is the default.
        SetUSBDriveLocation(QStringLiteral("//"));
        QVERIFY(!IsUSBDriveLocationDefault());
    }

    // Defaults stand in for missing keys only. "fifty" is present but does not convert, so toInt()
    // gives 0 rather than 2, and "left" gives a null point rather than (50, 50), while the Has
    // function still reports a position.
    void storedValueOfAnotherTypeReadsAsZero()
    {
        std::unique_ptr<QSettings> store(OpenStore());
        store->setValue(QStringLiteral("Setup/ConsoleID"), QStringLiteral("fifty"));
        store->setValue(QStringLiteral("Interface/SurfaceWindowPosition"), QStringLiteral("left"));
        store->sync();
        QCOMPARE(GetConsoleID(), 0);
        QVERIFY(HasSurfaceWindowPosition());
        QCOMPARE(GetSurfaceWindowPosition(), QPoint());
    }

    void storeIsPerVersionInThePrivateHome()
    {
        SetConsoleID(3);
        const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY2(!configHome.isEmpty(), "tests run with a private XDG_CONFIG_HOME");
        QVERIFY(configHome.startsWith(QDir::homePath()));
        // On Linux QSettings places the file at config home, organisation, application name plus
        // ".conf"; version digits of 12 would give "Dravo Editor 12.conf", so each version keeps
        // its own settings.
        const QString expected = configHome + QStringLiteral("/Vessmark/Dravo Editor ") + GetEditorVersionDigits()
            + QStringLiteral(".conf");
        std::unique_ptr<QSettings> store(OpenStore());
        QCOMPARE(store->fileName(), expected);
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // QFile bypasses QSettings' memory, so the setter's value must already be on disk. The INI
        // format puts the group in a section header, hence no "Setup/" before the key.
        QVERIFY(file.readAll().contains("ConsoleID=3"));
    }
};

VX_TEST_CLASS(tst_EditorSettings)

} // namespace tst_editorsettings

#include "tst_editorsettings.moc"
