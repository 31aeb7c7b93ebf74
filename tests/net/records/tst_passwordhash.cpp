#include "net/records/passwordhash.h"
#include "support/testregistry.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <cstring>
#include <memory>
#include <string_view>

namespace tst_passwordhash {

// The hash of the password's bytes, exactly as long as they are (no terminator is read).
ULONG PasswordHashOf(const QByteArray& password)
{
    return HashPassword(std::string_view(password.constData(), static_cast<std::size_t>(password.size())));
}

// True when a word is a packed field-wise product: every residue below its modulus and the
// spare bit 19 clear.
bool PasswordHashIsPackedProduct(ULONG word)
{
    if (word & (1u << vxpasswordhash::kParityFlagBit))
        return false;
    for (const vxpasswordhash::sResidueField& field : vxpasswordhash::kResidueFields) {
        const ULONG value = (word >> field.mShift) & ((1u << field.mWidth) - 1u);
        if (value >= field.mModulus)
            return false;
    }
    return true;
}

class tst_PasswordHash : public QObject
{
    Q_OBJECT

private slots:
    // Units compare these values with their own: they must never change.
    void pinnedValues_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<ULONG>("hash");
        QTest::newRow("blank") << QByteArray() << ULONG(0x367E9E02);
        QTest::newRow("ab") << QByteArray("ab") << ULONG(0x05AACD98);
        QTest::newRow("password") << QByteArray("password") << ULONG(0xD9A4B400);
        QTest::newRow("16 characters") << QByteArray("Dravo-Console-16") << ULONG(0x8D0029A4);
    }

    // The text is padded inside, whatever follows it in memory: its copy on the heap with a
    // byte other than space after it, padded by hand, and cut at 16 characters.
    void pinnedValues()
    {
        QFETCH(QByteArray, password);
        QFETCH(ULONG, hash);
        const std::unique_ptr<char[]> heap(new char[static_cast<std::size_t>(password.size()) + 1]);
        std::memcpy(heap.get(), password.constData(), static_cast<std::size_t>(password.size()));
        heap[static_cast<std::size_t>(password.size())] = 'x';
        QCOMPARE(HashPassword(std::string_view(heap.get(), static_cast<std::size_t>(password.size()))), hash);
        QCOMPARE(PasswordHashOf(password.leftJustified(vxpasswordhash::kPasswordLength, ' ')), hash);
        QCOMPARE(PasswordHashOf(password.leftJustified(vxpasswordhash::kPasswordLength, ' ') + "tail"), hash);
    }

    void blankPasswordHash()
    {
        QCOMPARE(GetBlankPasswordHash(), HashPassword(std::string_view("                ")));
        QCOMPARE(GetBlankPasswordHash(), HashPassword(std::string_view()));
    }

    // The hash sees only the sums of byte pairs: exchanging the two bytes of a pair collides.
    void pairExchangeCollides_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("ab/ba") << QByteArray("ab") << QByteArray("ba");
        QTest::newRow("secret/esrcet") << QByteArray("secret") << QByteArray("esrcet");
        QTest::newRow("third pair") << QByteArray("mixer42") << QByteArray("mixe4r2");
    }

    void pairExchangeCollides()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QCOMPARE(PasswordHashOf(first), PasswordHashOf(second));
    }

    void differentPasswordsMostlyDiffer()
    {
        const QByteArray passwords[] = {"", "a", "b", "ab", "abc", "admin", "Admin", "1234",
                                        "4321x", "password", "letmein", "FOH", "monitor", "zzzzzzzzzzzzzzzz"};
        QSet<ULONG> hashes;
        for (const QByteArray& password : passwords)
            hashes.insert(PasswordHashOf(password));
        QCOMPARE(hashes.size(), int(std::size(passwords)));
    }

    void reverseMixingUndoesTheMixing()
    {
        QRandomGenerator random(20240611);
        int checked = 0;
        while (checked < 2000) {
            const ULONG product = random.generate();
            if (!PasswordHashIsPackedProduct(product))
                continue;
            QCOMPARE(UnmixPasswordHash(MixPasswordHash(product)), product);
            ++checked;
        }
        // A real hash unmixes to a packed product.
        for (const char* password : {"", "ab", "password", "Dravo-Console-16"})
            QVERIFY(PasswordHashIsPackedProduct(UnmixPasswordHash(PasswordHashOf(password))));
    }
};

VX_TEST_CLASS(tst_PasswordHash)

} // namespace tst_passwordhash

#include "tst_passwordhash.moc"
