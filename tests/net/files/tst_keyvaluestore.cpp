// Key/value records: the text form line by line, where reading stops, the binary form byte for
// byte, and the records carried by a data file.
#include "net/files/filestesthelpers.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>
#include <QTextStream>
#include <memory>

namespace tst_keyvaluestore {

class tst_KeyValueStore : public QObject
{
    Q_OBJECT

private:
    // Parses the text into the store and returns the result. The store comes in by value, so a
    // caller's own store changes only if the return value is assigned back to it.
    static cKeyValueStore ReadTextFrom(const QByteArray& text, cKeyValueStore store = {})
    {
        QByteArray bytes = text;
        QTextStream stream(&bytes, QIODevice::ReadOnly);
        // Has to be set before the first read. Under the UTF-8 default the bytes E9 FF of the
        // 8-bit row would be invalid and would not come back unchanged.
        stream.setEncoding(QStringConverter::Latin1);
        store.ReadText(stream);
        return store;
    }

private slots:
    void readText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<QByteArray>>("values");

        // The separator is " ::= " including its spaces, so "gain ::= 12" splits into "gain" and
        // "12". An entry needs exactly one separator on its line; either side of it may be empty.
        QTest::newRow("one entry") << QByteArray("gain ::= 12\n") << QStringList { "gain" }
                                   << QList<QByteArray> { "12" };
        QTest::newRow("empty key") << QByteArray(" ::= v\n") << QStringList { "" } << QList<QByteArray> { "v" };
        QTest::newRow("empty value") << QByteArray("k ::= \n") << QStringList { "k" } << QList<QByteArray> { "" };
        QTest::newRow("stops at a line without separator")
            << QByteArray("a ::= 1\nnoseparator\nb ::= 2\n") << QStringList { "a" } << QList<QByteArray> { "1" };
        // The line for b splits into three parts. It is not stored and it also ends the reading,
        // so c is never reached although its line is well formed.
        QTest::newRow("stops at two separators")
            << QByteArray("a ::= 1\nb ::= x ::= y\nc ::= 3\n") << QStringList { "a" } << QList<QByteArray> { "1" };
        QTest::newRow("stops at an empty line") << QByteArray("a ::= 1\n\nb ::= 2\n") << QStringList { "a" }
                                                << QList<QByteArray> { "1" };
        // The version line holds no separator, so reading ends before the first record. A file's
        // version line therefore has to be consumed before its records are read.
        QTest::newRow("version line first") << QByteArray("{START_VX_VERSION}1{END_VX_VERSION}\na ::= 1\n")
                                            << QStringList {} << QList<QByteArray> {};
        QTest::newRow("CR LF") << QByteArray("a ::= 1\r\nb ::= 2\r\n") << QStringList { "a", "b" }
                               << QList<QByteArray> { "1", "2" };
        QTest::newRow("8-bit value") << QByteArray("k ::= \xe9\xff\n") << QStringList { "k" }
                                     << QList<QByteArray> { "\xe9\xff" };
    }

    void readText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, keys);
        QFETCH(QList<QByteArray>, values);
        const cKeyValueStore store = ReadTextFrom(text);
        QCOMPARE(store.Count(), int(keys.size()));
        // Looks up through Values() because GetValue() would add an absent key. An absent key
        // gives an empty value here too, so the count check above is needed to tell an empty entry
        // from none.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(store.Values().value(keys.at(i)), values.at(i));
    }

    void readingKeepsEntriesNotNamedAndReplacesThoseNamed()
    {
        cKeyValueStore store;
        store.SetValue(QStringLiteral("keep"), "old");
        store.SetValue(QStringLiteral("replace"), "old");
        store = ReadTextFrom("replace ::= new\nadded ::= 1\n", store);
        QCOMPARE(store.Count(), 3);
        QCOMPARE(store.GetValue(QStringLiteral("keep")), QByteArray("old"));
        QCOMPARE(store.GetValue(QStringLiteral("replace")), QByteArray("new"));
    }

    void accessors()
    {
        cKeyValueStore store;
        // The explicit length keeps the embedded NUL and what follows it; the bare literal would
        // end at "ab". GetString() stops at that NUL.
        store.SetValue(QStringLiteral("z"), QByteArray("ab\0cd", 5));
        QCOMPARE(store.GetString(QStringLiteral("z")), QStringLiteral("ab"));
        store.SetString("name", "\xe9t\xe9");
        QCOMPARE(store.GetValue(QStringLiteral("name")), QByteArray("\xe9t\xe9"));
        QCOMPARE(store.GetString(QStringLiteral("name")), QStringLiteral("\u00e9t\u00e9"));

        // Asking for a missing key adds it with an empty value, which is then written.
        QVERIFY(store.GetValue(QStringLiteral("missing")).isEmpty());
        QVERIFY(store.Contains(QStringLiteral("missing")));
        QByteArray bytes;
        {
            // The text stream buffers its output, so the bytes are complete only once the inner
            // block has destroyed it.
            QTextStream out(&bytes, QIODevice::WriteOnly);
            out.setEncoding(QStringConverter::Latin1);
            cKeyValueStore single;
            // Called only for its side effect: like GetValue(), GetString() adds an absent key.
            single.GetString(QStringLiteral("missing"));
            single.WriteText(out);
        }
        QCOMPARE(bytes, QByteArray("missing ::= \n"));
    }

    void roundTripsInBothForms()
    {
        cKeyValueStore store;
        store.SetValue(QStringLiteral("gain"), "12");
        store.SetValue(QStringLiteral("name"), "Drums \xe9");
        store.SetValue(QStringLiteral("empty"), "");

        QByteArray text;
        {
            QTextStream out(&text, QIODevice::WriteOnly);
            out.setEncoding(QStringConverter::Latin1);
            store.WriteText(out);
        }
        // One line per entry. Counting lines and comparing the maps leaves the order of the
        // entries open.
        QCOMPARE(text.count('\n'), 3);
        QCOMPARE(ReadTextFrom(text).Values(), store.Values());

        QByteArray binary;
        {
            QDataStream out(&binary, QIODevice::WriteOnly);
            // The stream version fixes how strings and byte arrays are laid out, so writer and
            // reader have to set the same one.
            out.setVersion(QDataStream::Qt_4_6);
            store.WriteBinary(out);
        }
        QDataStream in(binary);
        in.setVersion(QDataStream::Qt_4_6);
        cKeyValueStore read;
        read.ReadBinary(in);
        QCOMPARE(read.Values(), store.Values());
    }

    void binaryFormBytes()
    {
        cKeyValueStore store;
        store.SetValue(QStringLiteral("k"), "ab");
        QByteArray binary;
        {
            QDataStream out(&binary, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            store.WriteBinary(out);
        }
        // Key: byte count 2, "k" as one big-endian UTF-16 unit; value: length 2, "ab".
        QCOMPARE(binary, QByteArray("\x00\x00\x00\x02\x00k\x00\x00\x00\x02" "ab", 12));

        // Cut short inside the value: the key still makes an entry, with an empty value.
        QDataStream in(binary.left(11));
        cKeyValueStore read;
        read.ReadBinary(in);
        // The value announces 2 bytes but only "a" is left. The count is checked first because the
        // lookup below gives an empty value for an absent key as well.
        QCOMPARE(read.Count(), 1);
        QVERIFY(read.Values().value(QStringLiteral("k")).isEmpty());
    }

    void fileCarriesItsRecordsAfterTheVersionLine()
    {
        vxfilestest::cTemporaryDataTree tree;
        QVERIFY(tree.IsValid());
        const QString path = GetDataFolder() + QStringLiteral("records.dat");
        // Only its address matters: it identifies the holder, and the same address goes to
        // GetFile() and ReleaseFile().
        int requester = 0;
        cFileManager* manager = cFileManager::Instance();

        cFile* file = manager->GetFile(sFileDef { path, false }, &requester);
        file->KeyValues().SetValue(QStringLiteral("level"), "-3");
        // Writing the records ends at position 0: cut behind the version line first.
        file->WriteVersion(2);
        file->Flush();
        file->Truncate();
        file->WriteKeyValues();
        manager->ReleaseFile(file, &requester);
        QCOMPARE(vxfilestest::ReadAll(path), QByteArray("{START_VX_VERSION}2{END_VX_VERSION}\nlevel ::= -3\n"));

        file = manager->GetFile(sFileDef { path, false }, &requester);
        // Starts at a value other than the expected 2, so a read that left it untouched would be
        // noticed.
        UBYTE version = 0;
        QVERIFY(file->ReadVersion(version));
        QCOMPARE(version, UBYTE(2));
        file->ReadKeyValues();
        QCOMPARE(file->KeyValues().GetValue(QStringLiteral("level")), QByteArray("-3"));
        manager->ReleaseFile(file, &requester);
    }
};

VX_TEST_CLASS(tst_KeyValueStore)

} // namespace tst_keyvaluestore

#include "tst_keyvaluestore.moc"
