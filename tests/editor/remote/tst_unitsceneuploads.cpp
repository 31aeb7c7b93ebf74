// Two editors bring scenes to the unit at once (two engineers storing a scene each, or one editor
// connecting as master while the other stores): two registered peers on the headless unit's object
// port upload scenes 3 and 9 with their messages interleaved; the unit stores each whole under its
// own number and answers each peer once, with success.
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "model/scenes/patch.h"
#include "model/scenes/patchmanager.h"
#include "support/testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_unitsceneuploads {

using vxremotetest::cGreetedPeer;
using vxunittest::cUnitProcess;

constexpr UWORD kRegister = 0x101; // of "Editor Connection Manager"

// A scene of `size` data bytes in one record, named.
std::unique_ptr<cPatch> MakeScene(const char* name, int size, char fill)
{
    auto patch = std::make_unique<cPatch>();
    patch->SetName(name);
    const QByteArray status = QByteArray(1, char(1)) + QByteArray(size - 16, fill);
    patch->AppendRecord("Object", nullptr, 0, reinterpret_cast<const UBYTE*>(status.constData()),
                        static_cast<std::size_t>(status.size()));
    return patch;
}

QByteArray Header(const cPatch& patch)
{
    cVXNetMessage message;
    patch.PackHeaderIntoMessage(message);
    return QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
}

QByteArray Slice(const cPatch& patch, ULONG from, ULONG count)
{
    return QByteArray(reinterpret_cast<const char*>(patch.mData + from), static_cast<qsizetype>(count));
}

class tst_UnitSceneUploads : public QObject
{
    Q_OBJECT

private slots:
    void twoEditorsUploadingAtOnceEachStoreTheirScene()
    {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        cUnitProcess unit;
        QVERIFY(unit.Start({ "--data-dir", data.path() }));
        cGreetedPeer a(unit.Port());
        cGreetedPeer b(unit.Port());
        UWORD scenes = 0;
        for (cGreetedPeer* peer : { &a, &b }) {
            const UWORD editors = peer->Find("Editor Connection Manager");
            QVERIFY(editors != 0);
            peer->Send(editors, kRegister, {});
            scenes = peer->Find(cPatchManager::kObjectName); // answered once registered
            QVERIFY(scenes != 0);
        }
        // Each step is handled before the other peer's next: a find is answered after the
        // messages before it.
        auto handled = [](cGreetedPeer& peer) { return peer.Find("Editor Connection Manager") != 0; };
        const std::unique_ptr<cPatch> three = MakeScene("Intro", 40000, 'a');
        const std::unique_ptr<cPatch> nine = MakeScene("Verse", 600, 'b');

        const ULONG length = three->mDataLength;
        a.Send(scenes, cPatchManager::M_PATCH_UPLOAD_START, vxremotetest::Word(3));
        a.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Header(*three));
        QVERIFY(handled(a));
        b.Send(scenes, cPatchManager::M_PATCH_UPLOAD_START, vxremotetest::Word(9));
        QVERIFY(handled(b));
        a.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Slice(*three, 0, 15000));
        QVERIFY(handled(a));
        b.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Header(*nine));
        QVERIFY(handled(b));
        a.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Slice(*three, 15000, 15000));
        QVERIFY(handled(a));
        b.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Slice(*nine, 0, nine->mDataLength));
        a.Send(scenes, cPatchManager::M_PATCH_UPLOAD_DATA, Slice(*three, 30000, length - 30000));
        QCOMPARE(a.WaitForAnswerFrom(scenes), UWORD(M_REPLY_OK));
        QCOMPARE(b.WaitForAnswerFrom(scenes), UWORD(M_REPLY_OK));

        QCOMPARE(SceneFile(data.path(), 3).mid(cPatch::kFileHeaderSize), Slice(*three, 0, three->mDataLength));
        QCOMPARE(SceneFile(data.path(), 9).mid(cPatch::kFileHeaderSize), Slice(*nine, 0, nine->mDataLength));
        QCOMPARE(SceneFile(data.path(), 9).mid(1, 5), QByteArray("Verse"));
    }

private:
    static QByteArray SceneFile(const QString& folder, int scene)
    {
        QDirIterator files(folder, { QStringLiteral("Patch%1.dat").arg(scene) }, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return {};
        QFile file(files.next());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

VX_TEST_CLASS(tst_UnitSceneUploads)

} // namespace tst_unitsceneuploads

#include "tst_unitsceneuploads.moc"
