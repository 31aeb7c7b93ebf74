#include "net/core/vxnetmessage.h"
#include "net/records/passwordhash.h"
#include "net/records/userprofile.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QByteArray>
#include <QTest>

namespace tst_userprofile {

// A payload from raw bytes.
cVXNetMessage UserProfilePayload(const QByteArray& bytes)
{
    cVXNetMessage message(UWORD(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
        message.SetUBYTE(UBYTE(bytes[i]), UWORD(i));
    return message;
}

QByteArray UserProfileBytes(const cVXNetMessage& message)
{
    QByteArray bytes;
    for (UWORD i = 0; i < message.GetLength(); ++i)
        bytes.append(char(message.GetUBYTE(i)));
    return bytes;
}

cUserProfile SampleProfile()
{
    cUserProfile profile;
    profile.SetName("Front of House");
    profile.SetComment("Engineer; may not touch the monitors");
    profile.SetPasswordHash(0xDEADBEEF);
    profile.SetActive(true);
    profile.SetLoginScene(0x1234);
    profile.SetPermission(false, PERMISSION_SHOW_MANAGER);
    profile.SetPermission(false, PERMISSION_AMM);
    return profile;
}


class tst_UserProfile : public QObject
{
    Q_OBJECT

private slots:
    void blankAndAdminProfiles()
    {
        const cUserProfile blank;
        QCOMPARE(QByteArray(blank.GetName()), QByteArray());
        QVERIFY(!blank.IsActive());
        QCOMPARE(blank.GetPasswordHash(), HashPassword(std::string_view()));
        QCOMPARE(int(blank.GetLoginScene()), 0);

        cUserProfile admin = SampleProfile();
        admin.MakeAdminProfile();
        QCOMPARE(QByteArray(admin.GetName()), QByteArray("Admin"));
        QCOMPARE(QByteArray(admin.GetComment()), QByteArray());
        QVERIFY(admin.IsActive());
        QCOMPARE(admin.GetPasswordHash(), GetBlankPasswordHash());
        QCOMPARE(int(admin.GetLoginScene()), 0);
        for (int p = 0; p < cUserProfile::kNumberOfPermissions; ++p) {
            QVERIFY(admin.HasPermission(eUserPermissions(p)));
            QVERIFY(blank.HasPermission(eUserPermissions(p)));
        }
    }

    void adminMessageForm()
    {
        cUserProfile admin;
        admin.MakeAdminProfile();
        cVXNetMessage message;
        admin.ToMessage(message);
        QCOMPARE(int(message.GetLength()), 54);

        const ULONG hash = GetBlankPasswordHash();
        QByteArray expected("Admin", 6); // with its terminator
        expected.append(char(hash >> 24)).append(char(hash >> 16)).append(char(hash >> 8)).append(char(hash));
        expected.append(char(1));             // active
        expected.append(char(0));             // empty comment
        expected.append(char(0)).append(char(0)); // login scene
        expected.append(QByteArray(40, char(1)));
        QCOMPARE(UserProfileBytes(message), expected);
    }

    void roundTrip_data()
    {
        QTest::addColumn<cUserProfile>("profile");
        cUserProfile admin;
        admin.MakeAdminProfile();
        QTest::newRow("admin") << admin;
        QTest::newRow("sample") << SampleProfile();

        cUserProfile full = SampleProfile();
        full.SetName("ABCDEFGHIJKLMNOP");
        full.SetComment(QByteArray(154, 'c').constData());
        full.SetActive(false);
        for (int p = 0; p < cUserProfile::kNumberOfPermissions; p += 3)
            full.SetPermission(false, eUserPermissions(p));
        QTest::newRow("longest texts, inactive") << full;
    }

    void roundTrip()
    {
        QFETCH(cUserProfile, profile);
        cVXNetMessage message;
        profile.ToMessage(message);
        QCOMPARE(int(message.GetLength()),
                 int(qstrlen(profile.GetName()) + qstrlen(profile.GetComment()) + 49));
        cUserProfile read;
        QVERIFY(read.FromMessage(message));
        QVERIFY(read == profile);
    }

    void longTextsAreCutButFollowingFieldsStillRead()
    {
        QByteArray bytes("ABCDEFGHIJKLMNOPQRST", 21); // 20 characters and the terminator
        bytes.append("\x01\x02\x03\x04", 4);
        bytes.append(char(1));
        const QByteArray comment(160, 'x');
        bytes.append(comment).append(char(0));
        bytes.append("\x00\x07", 2);
        bytes.append(QByteArray(40, char(0)));
        const cVXNetMessage message = UserProfilePayload(bytes);

        cUserProfile read;
        QVERIFY(read.FromMessage(message));
        QCOMPARE(QByteArray(read.GetName()), QByteArray("ABCDEFGHIJKLMNOP"));
        QCOMPARE(read.GetPasswordHash(), ULONG(0x01020304));
        QVERIFY(read.IsActive());
        QCOMPARE(QByteArray(read.GetComment()), QByteArray(154, 'x'));
        QCOMPARE(int(read.GetLoginScene()), 7);
        for (int p = 0; p < cUserProfile::kNumberOfPermissions; ++p)
            QVERIFY(!read.HasPermission(eUserPermissions(p)));
    }

    void badPayloadsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("payload");

        cVXNetMessage message;
        SampleProfile().ToMessage(message);
        const QByteArray valid = UserProfileBytes(message);
        // Every truncation of a valid payload.
        for (int length = 0; length < valid.size(); ++length)
            QTest::addRow("truncated to %d", length) << valid.left(length);
        QTest::newRow("name without terminator") << QByteArray(60, 'n');
        QByteArray noCommentEnd("Bob", 4);
        noCommentEnd.append(QByteArray(5, char(1))).append(QByteArray(80, 'c'));
        QTest::newRow("comment without terminator") << noCommentEnd;
    }

    void badPayloadsAreRefused()
    {
        QFETCH(QByteArray, payload);
        vxtest::cReportCapture capture;
        const cUserProfile original = SampleProfile();
        cUserProfile profile = original;
        QVERIFY(!profile.FromMessage(UserProfilePayload(payload)));
        QVERIFY(profile == original);
        // One refusal, and no read past the payload on the way.
        QCOMPARE(capture.Errors().size(), 1);
        QVERIFY(capture.HasError("User profile message too short"));
    }

    void flagBytesOtherThanZeroOrOneReadAsTrue()
    {
        cUserProfile profile;
        profile.SetName("Op");
        profile.SetPermission(false, PERMISSION_MIDI);
        cVXNetMessage message;
        profile.ToMessage(message);
        const UWORD activeOffset = 3 + 4;
        const UWORD midiOffset = 3 + 4 + 1 + 1 + 2 + PERMISSION_MIDI;
        message.SetUBYTE(2, activeOffset);
        message.SetUBYTE(0x80, midiOffset);

        vxtest::cReportCapture capture;
        cUserProfile read;
        QVERIFY(read.FromMessage(message));
        QVERIFY(read.IsActive());
        QVERIFY(read.HasPermission(PERMISSION_MIDI));
        QCOMPARE(capture.CountErrors("Bad conversion to boolean"), 2);
    }

    void permissions()
    {
        vxtest::cReportCapture capture;
        cUserProfile profile;
        profile.SetPermission(false, PERMISSION_SEL_KEYS);
        QVERIFY(!profile.HasPermission(PERMISSION_SEL_KEYS));
        QVERIFY(profile.HasPermission(PERMISSION_MIX_KEYS));
        QVERIFY(capture.Errors().isEmpty());

        QVERIFY(!profile.HasPermission(eUserPermissions(40)));
        QVERIFY(capture.HasError("Unknown permission 40"));
        const cUserProfile before = profile;
        profile.SetPermission(false, eUserPermissions(-1));
        QVERIFY(capture.HasError("Unknown permission -1"));
        QVERIFY(profile == before);

        cUserProfile other;
        other.SetName("Other");
        other.CopyPermissions(profile);
        QVERIFY(!other.HasPermission(PERMISSION_SEL_KEYS));
        QCOMPARE(QByteArray(other.GetName()), QByteArray("Other"));
    }

    void equality()
    {
        const cUserProfile base = [] {
            cUserProfile p = SampleProfile();
            p.SetComment(QByteArray(120, 'a').constData());
            return p;
        }();
        QVERIFY(base != SampleProfile());

        cUserProfile other = base;
        QVERIFY(other == base);
        QByteArray comment(120, 'a');
        comment[99] = 'b';
        other.SetComment(comment.constData());
        QVERIFY(other != base);

        other = base;
        other.SetLoginScene(1);
        QVERIFY(other != base);
        other = base;
        other.SetPermission(false, PERMISSION_LANGUAGE);
        QVERIFY(other != base);
        other = base;
        other.SetPasswordHash(base.GetPasswordHash() ^ 1u);
        QVERIFY(other != base);
    }
};

VX_TEST_CLASS(tst_UserProfile)

} // namespace tst_userprofile

#include "tst_userprofile.moc"
