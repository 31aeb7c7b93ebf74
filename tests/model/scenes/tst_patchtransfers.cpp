/*
 * Drives a cPatchManager through its transfer messages and checks what it answers, announces and
 * leaves on disk. A scene upload is a start message naming the number, then one header, then data
 * until the announced length is reached; a single M_REPLY_OK or M_REPLY_FAIL ends it. Recall
 * filters travel the same way, but a six-byte header of number and size takes the place of start
 * and header. The manager keeps a transfer per sender, so the order of messages within one sender
 * matters, while senders may interleave. The tests build scenes with the helpers at the top, send
 * them through a cSceneRig, and compare the recorded replies with the stored files.
 */
#include "model/scenes/patch.h"
#include "model/scenes/patchmanager.h"
#include "model/scenes/scenetesthelpers.h"
#include "net/core/connectionrights.h"
#include "net/core/networktransport.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QTest>
#include <cstdint>
#include <memory>

namespace tst_patchtransfers {

using vxscenetest::cSceneRig;
using vxscenetest::Long;
using vxscenetest::PatchesPath;
using vxscenetest::Word;

// A scene of exactly 40,000 data bytes: an embedded recall, Object A, and a filler record.
std::unique_ptr<cPatch> FortyThousandBytes()
{
    auto patch = std::make_unique<cPatch>();
    patch->SetName("Scene 3");
    patch->SetDescription("Three");
    // The paste test looks for this value: a pasted scene must take over the 512 although it keeps
    // its own name and description.
    patch->mCrossfadeTime = 512;
    const UBYTE recall[] = { 1, 'R' };
    const UBYTE a[] = { 1, 'z' };
    // The embedded recall goes in so that the paste test can show it being left out of the target,
    // while a plain upload and download must carry it unchanged.
    patch->AppendRecord(cPatch::kEmbeddedSceneRecallName, nullptr, 0, recall, sizeof recall);
    patch->AppendRecord("Object A", nullptr, 0, a, sizeof a);
    // The "Filler" record takes 10 bytes besides its data, so the data is cut to what is left
    // after the first two records and those 10 bytes. Renaming the record or changing the record
    // layout changes the 10, and the sizes checked below (40000, 321 + 40000, a last slice of
    // 10000) then no longer hold.
    const std::vector<UBYTE> filler(40000 - patch->mDataLength - 10, 0x33);
    patch->AppendRecord("Filler", nullptr, 0, filler.data(), filler.size());
    return patch;
}

// Sends a patch as an upload to `target` in slices of `slice` bytes.
void Upload(cSceneRig& rig, UWORD target, const cPatch& patch, ULONG slice = cPatch::kSliceSize)
{
    // The start has to come first because it alone carries the scene number; the header that
    // follows gives the length by which the manager knows when the upload is over. Nothing marks
    // the end explicitly.
    rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(target));
    cVXNetMessage header;
    patch.PackHeaderIntoMessage(header);
    rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
    // With the default slice, 40,000 bytes go as 15000, 15000 and 10000 from offsets 0, 15000 and
    // 30000. A patch with no data skips the loop, so its header is the whole upload. A slice of 0
    // would never advance.
    for (ULONG offset = 0; offset < patch.mDataLength; offset += slice) {
        const ULONG count = std::min(slice, patch.mDataLength - offset);
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA,
                 QByteArray(reinterpret_cast<const char*>(patch.mData + offset), int(count)));
    }
}

// A transport that knows no host and keeps the hosts it was asked to connect to.
class cAskedHostsTransport : public cNetworkTransport
{
public:
    // Remembers the transport in place before taking over, so that the destructor can put it back.
    // Such objects must therefore be destroyed in the reverse order of their creation, which
    // scoping them as locals ensures.
    cAskedHostsTransport()
        : mInstalled(GetNetworkTransport())
    {
        SetNetworkTransport(this);
    }
    ~cAskedHostsTransport() override { SetNetworkTransport(mInstalled); }
    void SendMessage(const cVXNetMessage&) override {}
    void SendMessageUDP(const cVXNetMessage&) override {}
    UWORD GetConnectionForHost(const char* host, bool& opening) override
    {
        // The name is copied before the refusal, so even a lookup that leads nowhere leaves a
        // trace. An empty mAsked means that no connection was sought at all, not merely that none
        // was made.
        mAsked << QByteArray(host);
        opening = false;
        return kNoConnection;
    }
    bool GetHostNameOfConnection(UWORD, char*, int) override { return false; }
    QList<QByteArray> mAsked;

private:
    // Not owned; it must outlive this object, which hands it back on destruction.
    cNetworkTransport* mInstalled;
};

class tst_PatchTransfers : public QObject
{
    Q_OBJECT
private slots:
    // A scene holds this unit's objects: a record an upload brought, or a store request, naming
    // an object of another unit ("host/object") is never sought, so no scene makes this program
    // connect to a host. The record is skipped as one whose object is missing; the request fails.
    void aSceneReachesNoOtherUnit()
    {
        cSceneRig rig;
        // Declared after the rig so that it replaces any transport installed by then, and goes
        // away before the rig does.
        cAskedHostsTransport transport;
        cPatch patch;
        patch.SetName("Scene 3");
        const UBYTE remote[] = { 1, 'x' };
        const UBYTE local[] = { 1, 'z' };
        // The two records carry different data, 'x' and 'z', so the value applied to the local
        // object tells which record it came from. The remote one stands first to show that
        // skipping it does not stop the recall from reaching the next.
        patch.AppendRecord("127.0.0.9/Object A", nullptr, 0, remote, sizeof remote);
        patch.AppendRecord("Object A", nullptr, 0, local, sizeof local);
        Upload(rig, 3, patch);
        rig.Send(cPatchManager::P_RECALL, Word(3));
        QCOMPARE(rig.Object(0).Applied(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED), QList<QByteArray> { "\x01" "z" });
        // The recall still has to finish normally; a record that cannot be applied is not a
        // failure of the whole recall.
        QVERIFY(rig.Announcements().contains(cPatchManager::P_RECALL_FINISHED));
        QCOMPARE(transport.mAsked, QList<QByteArray>());

        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_STORE_OBJECTS, Word(4) + QByteArray("127.0.0.9/Object A") + QByteArray(3, '\0'));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        // The failed store must not leave scene 4 marked as in use, which a check of the reply
        // alone would not show.
        QVERIFY(!rig.mManager->GetAllocationTable().IsInUse(4));
        QCOMPARE(transport.mAsked, QList<QByteArray>());
    }

    void aSceneDownloadsInSlicesAndUploadsByteForByte()
    {
        cSceneRig rig;
        Upload(rig, 3, *FortyThousandBytes());
        // The start, the header and the first slices are not answered; the one reply comes when
        // byte 40,000 is in.
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY(rig.mManager->IsPatchAllocated(3));

        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_DOWNLOAD, Word(3));
        const QList<QByteArray> answers = rig.Received(M_REPLY_OK);
        // One answer for the header and three for the data: 15000 + 15000 + 10000 = 40000.
        QCOMPARE(answers.size(), 4);
        QCOMPARE(answers[0].size(), 320);
        // The data length is the last field of the 320-byte header, bytes 316 to 319.
        QCOMPARE(answers[0].mid(316, 4), Long(40000));
        QCOMPARE(answers[1].size(), 15000);
        QCOMPARE(answers[2].size(), 15000);
        QCOMPARE(answers[3].size(), 10000);

        rig.mClient->Clear();
        // The answers are sent back untouched and in order, so the download format has to be
        // exactly the upload format, header first.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(9));
        for (const QByteArray& answer : answers)
            rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, answer);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        const QByteArray nine = vxtest::ReadAll(PatchesPath(QStringLiteral("Patch9.dat")));
        // The file is one byte longer than the transferred header plus data: 321 against 320
        // before the 40,000 data bytes.
        QCOMPARE(nine.size(), 321 + 40000);
        // Both files must match in full, so the scene number may not be written into the file, and
        // the name and description must survive the round trip.
        QCOMPARE(nine, vxtest::ReadAll(PatchesPath(QStringLiteral("Patch3.dat"))));
    }

    // What a peer brings (a scene, a recall filter) or takes away (a deletion) is told to the
    // store's other holders, another editor's transfer among them, and not back to the peer.
    void aPeersChangeIsToldToTheOtherHoldersOnly()
    {
        cSceneRig rig;
        vxtest::cRecordingProbe other("Other Holder", cPatchManager::kNumberOfParameters);
        // Each announcement is subscribed under its own number as the probe's parameter, so told()
        // can look it up by the same method value. That is why the probe is built with
        // kNumberOfParameters parameters.
        for (UWORD method : { cPatchManager::P_CONTENT_CHANGED, cPatchManager::P_RECALL_FILTER_CHANGED })
            rig.mRuntime.Subscribe(*rig.mManager, method, other, method);
        auto told = [](const vxtest::cRecordingProbe& probe, UWORD method) {
            QList<QByteArray> patches;
            for (const cVXNetMessage& message : probe.ReceivedWithMethod(method))
                patches << vxscenetest::Payload(message);
            return patches;
        };
        Upload(rig, 3, *FortyThousandBytes());
        // The header announces four bytes for scene 3 and the next message brings them; the change
        // is announced once for the filter, not once per message.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(3) + Long(4));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, QByteArray("abcd"));
        rig.Send(cPatchManager::M_PATCH_DELETE, Word(3));
        // The first entry comes from the upload and the second from the deletion. The filter
        // upload adds none here, and the deletion adds none to the filter's list below.
        QCOMPARE(told(other, cPatchManager::P_CONTENT_CHANGED), (QList<QByteArray> { Word(3), Word(3) }));
        QCOMPARE(told(other, cPatchManager::P_RECALL_FILTER_CHANGED), QList<QByteArray> { Word(3) });
        QVERIFY(told(*rig.mClient, cPatchManager::P_CONTENT_CHANGED).isEmpty());
        QVERIFY(told(*rig.mClient, cPatchManager::P_RECALL_FILTER_CHANGED).isEmpty());
    }

    // Two peers upload at once (two editors storing a scene each, or one connecting as master while
    // the other stores): their messages arrive interleaved, and each scene and recall filter is
    // stored whole under its own number, each sender answered once.
    void uploadsOfTwoPeersAtOnceStayApart()
    {
        cSceneRig rig;
        vxtest::cRecordingProbe other("Other Editor", 2);
        // Posts with the other probe's handle as sender and connection 0, then drains the queue,
        // so each message has been handled before the next is posted. The interleaving below is
        // thus exactly the order of the calls.
        auto fromOther = [&](UWORD method, const QByteArray& payload) {
            rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), method, vxscenetest::Bytes(payload),
                                                  other.GetHandle(), 0));
            rig.mRuntime.Drain();
        };
        const std::unique_ptr<cPatch> big = FortyThousandBytes();
        auto small = std::make_unique<cPatch>();
        small->SetName("Verse");
        const UBYTE b[] = { 1, 'b', 'b' };
        small->AppendRecord("Object B", nullptr, 0, b, sizeof b);
        auto bytes = [](const cPatch& patch, ULONG from, ULONG count) {
            return QByteArray(reinterpret_cast<const char*>(patch.mData + from), int(count));
        };
        cVXNetMessage bigHeader;
        big->PackHeaderIntoMessage(bigHeader);
        cVXNetMessage smallHeader;
        small->PackHeaderIntoMessage(smallHeader);

        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(3));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(bigHeader));
        fromOther(cPatchManager::M_PATCH_UPLOAD_START, Word(9));
        // The other peer's start for scene 9 has just come in between this peer's header and data.
        // If the manager kept a single transfer, these bytes would be taken as the header of scene
        // 9.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, bytes(*big, 0, 15000));
        fromOther(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(smallHeader));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, bytes(*big, 15000, 15000));
        // The small scene ends here, while 10,000 bytes of the big one are still to come;
        // finishing one upload may not close the other.
        fromOther(cPatchManager::M_PATCH_UPLOAD_DATA, bytes(*small, 0, small->mDataLength));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, bytes(*big, 30000, 10000));
        QByteArray filter = vxtest::ReadAll(vxscenetest::DefaultFilterPath());
        // Byte 1124 + n holds the preamp flag of input n, as the paste test confirms through
        // GetPreampFlag. Changing one flag makes the filter differ from the default, so a default
        // file left in place would fail the comparison.
        filter[1124 + 7] = 1;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(3) + Long(ULONG(filter.size())));
        fromOther(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(9) + Long(4));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, filter);
        fromOther(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, QByteArray("abcd"));

        // Two for each peer: one for its scene and one for its filter.
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 2);
        QVERIFY(rig.Received(M_REPLY_FAIL).isEmpty());
        QCOMPARE(other.Count(M_REPLY_OK), 2);
        QCOMPARE(other.Count(M_REPLY_FAIL), 0);
        auto stored = std::make_unique<cPatch>();
        rig.mManager->ReadPatchFromFlash(3, *stored);
        QCOMPARE(bytes(*stored, 0, stored->mDataLength), bytes(*big, 0, big->mDataLength));
        rig.mManager->ReadPatchFromFlash(9, *stored);
        // The name is read with a bound, so a name that fills its field without a terminating zero
        // is still read correctly.
        QCOMPARE(QByteArray(stored->mName, int(qstrnlen(stored->mName, sizeof stored->mName))), QByteArray("Verse"));
        QCOMPARE(bytes(*stored, 0, stored->mDataLength), bytes(*small, 0, small->mDataLength));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch3.dat"))), filter);
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch9.dat"))), QByteArray("abcd"));
    }

    // A peer that starts uploads from many handles and never ends them holds its connection's
    // share of the places and no more: another connection's scene is stored whole, while the
    // peer's latest uploads still go; each of its handles that gave way is answered M_REPLY_FAIL
    // once, and its data is refused after.
    void aConnectionHoldsABoundedShareOfTheUploads()
    {
        constexpr UWORD kPeer = 5;
        constexpr UWORD kEditor = 6;
        constexpr UWORD kFirstPeerHandle = 0x100;
        constexpr UWORD kPeerUploads = 24;
        // Taken from the manager so that the checks follow a changed limit. It must be above 0 and
        // below kPeerUploads, or the test no longer has both handles that gave way and handles
        // that still hold a place.
        constexpr std::size_t kShare = cPatchManager::kMaxUploadsPerConnection;
        cSceneRig rig;
        vxtest::cPeerRecordingTransport transport;
        // Messages from these two connections are judged by the connection's rights, so both are
        // opened and logged in, with every bit of the rights mask set, before anything is posted.
        for (const UWORD connection : { kPeer, kEditor }) {
            cConnectionRights::Instance().ConnectionOpened(connection, false);
            cConnectionRights::Instance().LoggedIn(connection, 2, ~std::uint64_t(0));
        }
        // Takes connection and handle separately, because an upload belongs to one handle while
        // the limit counts the uploads of a whole connection.
        auto post = [&](UWORD connection, UWORD handle, UWORD method, const QByteArray& payload) {
            rig.mRuntime.Post(vxtest::MakeMessage(rig.mManager->GetHandle(), method, vxscenetest::Bytes(payload),
                                                  handle, connection));
            rig.mRuntime.Drain();
        };
        // Returns the replies in the order they were sent, so the checks below cover their
        // sequence as well as their number.
        auto answers = [&](UWORD connection, UWORD handle) {
            QList<UWORD> methods;
            for (const cVXNetMessage& message : transport.SentTo(connection, handle))
                methods << message.GetMethod();
            return methods;
        };
        // With `whole` false it stops after the header, which leaves an open upload holding a
        // place.
        auto upload = [&](UWORD connection, UWORD handle, UWORD target, const cPatch& patch, bool whole) {
            post(connection, handle, cPatchManager::M_PATCH_UPLOAD_START, Word(target));
            cVXNetMessage header;
            patch.PackHeaderIntoMessage(header);
            post(connection, handle, cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
            for (ULONG offset = 0; whole && offset < patch.mDataLength; offset += cPatch::kSliceSize) {
                const ULONG count = std::min<ULONG>(cPatch::kSliceSize, patch.mDataLength - offset);
                post(connection, handle, cPatchManager::M_PATCH_UPLOAD_DATA,
                     QByteArray(reinterpret_cast<const char*>(patch.mData + offset), int(count)));
            }
        };
        auto stored = [&](UWORD patch) {
            auto read = std::make_unique<cPatch>();
            rig.mManager->ReadPatchFromFlash(patch, *read);
            return QByteArray(reinterpret_cast<const char*>(read->mData), int(read->mDataLength));
        };
        const std::unique_ptr<cPatch> scene = FortyThousandBytes();
        const QByteArray sceneData(reinterpret_cast<const char*>(scene->mData), int(scene->mDataLength));

        // 24 uploads from 24 handles of the peer: scenes 1 to 24, header only, never ended.
        for (UWORD i = 0; i < kPeerUploads; ++i)
            upload(kPeer, UWORD(kFirstPeerHandle + i), UWORD(1 + i), *scene, false);
        // Another connection's store goes whole.
        upload(kEditor, 0x40, 30, *scene, true);
        QCOMPARE(answers(kEditor, 0x40), QList<UWORD> { M_REPLY_OK });
        QCOMPARE(stored(30), sceneData);

        // The peer's handles that gave way were told so, once; its last ones were not.
        for (UWORD i = 0; i < kPeerUploads; ++i) {
            // The oldest uploads give way first, so those still held are the last kShare of the
            // 24. The subtraction is done in std::size_t and would wrap if kShare were above 24.
            const bool holds = i >= kPeerUploads - kShare;
            QCOMPARE(answers(kPeer, UWORD(kFirstPeerHandle + i)),
                     holds ? QList<UWORD>() : QList<UWORD> { M_REPLY_FAIL });
        }
        // A handle that gave way has no upload: its data is refused, its scene not stored.
        const UWORD gone = kFirstPeerHandle;
        // This is the first handle, whose target was scene 1. The earlier M_REPLY_FAIL told it
        // that its place was gone; the second one answers this data, which no longer belongs to
        // any upload.
        post(kPeer, gone, cPatchManager::M_PATCH_UPLOAD_DATA, sceneData.left(15000));
        QCOMPARE(answers(kPeer, gone), (QList<UWORD> { M_REPLY_FAIL, M_REPLY_FAIL }));
        QVERIFY(!rig.mManager->GetAllocationTable().IsInUse(1));
        // The peer's last upload still holds its place and ends whole.
        const UWORD last = UWORD(kFirstPeerHandle + kPeerUploads - 1);
        // Only data is sent, with no new start or header, so it can complete only the upload
        // opened in the first loop. mid() stops at the end of the array, which makes the last
        // slice 10,000 bytes.
        for (ULONG offset = 0; offset < scene->mDataLength; offset += cPatch::kSliceSize)
            post(kPeer, last, cPatchManager::M_PATCH_UPLOAD_DATA,
                 sceneData.mid(qsizetype(offset), qsizetype(cPatch::kSliceSize)));
        QCOMPARE(answers(kPeer, last), QList<UWORD> { M_REPLY_OK });
        // Handle i uploaded to scene 1 + i, so the last of the 24 handles has scene 24, which is
        // kPeerUploads.
        QCOMPARE(stored(kPeerUploads), sceneData);

        // cConnectionRights is a shared instance that outlives this test, so the connections
        // opened above are closed again for the tests that follow.
        for (const UWORD connection : { kPeer, kEditor })
            cConnectionRights::Instance().ConnectionClosed(connection);
    }

    void headerOnlyUploads()
    {
        cSceneRig rig;
        auto patch = std::make_unique<cPatch>();
        patch->SetName("Empty");
        // The header announces zero bytes, so the upload is complete as soon as it arrives. Named
        // "Empty" and without data, the scene is acknowledged but gets no file.
        Upload(rig, 5, *patch);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch5.dat"))));

        patch->SetName("Scene 3");
        // The same empty data under another name is stored: a file of 321 bytes with nothing after
        // the header part.
        Upload(rig, 5, *patch);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 2);
        QCOMPARE(QFileInfo(PatchesPath(QStringLiteral("Patch5.dat"))).size(), qint64(321));
        // The two queries differ for a scene without records: it is in use, since it has a name
        // and a file, but it does not count as allocated.
        QVERIFY(!rig.mManager->IsPatchAllocated(5));
        QVERIFY(rig.mManager->GetAllocationTable().IsInUse(5));

        // To patch 0 with data: the current settings, without a file.
        Upload(rig, 0, *FortyThousandBytes());
        QCOMPARE(rig.mManager->GetCurrentPatch(), UWORD(0));
        QCOMPARE(rig.mManager->GetCurrentSettings().mDataLength, ULONG(40000));
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("PatchZero.dat"))));
    }

    void uploadsAreBoundedByWhatTheyAnnounce()
    {
        cSceneRig rig;
        vxtest::cReportCapture reports;
        // More than a scene holds.
        auto big = std::make_unique<cPatch>();
        // Only the length is set, with no records behind it, because the header takes its
        // announced length from this field. The refusal has to come from the header alone, before
        // any data is sent.
        big->mDataLength = cPatch::kDataSize + 1;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(4));
        cVXNetMessage header;
        big->PackHeaderIntoMessage(header);
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        // Data past the announced length.
        big->mDataLength = 10;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(4));
        big->PackHeaderIntoMessage(header);
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
        // Eleven bytes against ten announced: the whole upload fails, and the first ten are not
        // kept as a scene.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, QByteArray(11, 'd'));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 2);
        QVERIFY(!QFileInfo::exists(PatchesPath(QStringLiteral("Patch4.dat"))));
        // Data without an upload, and a patch number out of range.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, QByteArray(5, 'd'));
        // The start for 501 is dropped without a reply, so the header after it finds no upload and
        // is refused as stray data. Together with the five bytes above, that makes two more
        // failures: 2 + 2 = 4.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(501));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 4);

        // Three hundred messages: the 257th is data, not a new header.
        rig.mClient->Clear();
        // Slices of 150 bytes make 267 data messages, 266 full ones (39,900 bytes) and one of 100,
        // which takes the count past 256. A message counter of eight bits would wrap to 0 and take
        // data for a header.
        Upload(rig, 6, *FortyThousandBytes(), 150);
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 0);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QCOMPARE(QFileInfo(PatchesPath(QStringLiteral("Patch6.dat"))).size(), qint64(321 + 40000));

        // Recall filters: at most 15,000 bytes, nothing past the announced size.
        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(6) + Long(15001));
        // The refused header for 15,001 bytes leaves no transfer behind, so this message is read
        // as a new header and not as data. The five bytes that follow exceed its four and bring
        // the second failure.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(6) + Long(4));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, QByteArray(5, 'f'));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 2);
        // Neither failed transfer may touch the stored filter, which is still the default.
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch6.dat"))),
                 vxtest::ReadAll(vxscenetest::DefaultFilterPath()));
    }

    // A request that names no scene is refused whole with one report and leaves every transfer
    // as it was; an upload header's crossfade time is taken as it comes (0xFFFF).
    void malformedRequestsGetOneReportAndChangeNothing()
    {
        cSceneRig rig;
        vxtest::cReportCapture reports;
        // Requires exactly one error since the last call and clears the list afterwards, so an
        // unexpected report from any step in between makes the next call fail.
        auto expectOneReport = [&](const char* text) {
            QCOMPARE(reports.Errors().size(), 1);
            QVERIFY2(reports.HasError(QString::fromLatin1(text)), qPrintable(reports.Errors().join('\n')));
            reports.Clear();
        };
        // A start naming patch 501 in the middle of an upload: the upload goes on.
        auto patch = FortyThousandBytes();
        patch->mCrossfadeTime = 0xFFFF;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(5));
        cVXNetMessage header;
        patch->PackHeaderIntoMessage(header);
        rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA, vxscenetest::Payload(header));
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
        // Sent after the header but before any data, when a start that was accepted would replace
        // the upload under way. The data that follows must still complete scene 5.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_START, Word(501));
        expectOneReport("value 501 for parameter 0x105 outside 0 to 500; dropped");
        for (ULONG offset = 0; offset < patch->mDataLength; offset += cPatch::kSliceSize)
            rig.Send(cPatchManager::M_PATCH_UPLOAD_DATA,
                     QByteArray(reinterpret_cast<const char*>(patch->mData + offset),
                                int(std::min<ULONG>(cPatch::kSliceSize, patch->mDataLength - offset))));
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 0);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        cPatch stored;
        rig.mManager->ReadPatchFromFlash(5, stored);
        QCOMPARE(stored.mDataLength, ULONG(40000));
        QCOMPARE(stored.mCrossfadeTime, UWORD(0xFFFF));

        // A recall filter header naming no scene, and one with bytes past its six.
        rig.mClient->Clear();
        // Number 0 is refused here although a scene upload may name it: a filter belongs to a
        // stored scene, so its range starts at 1. Unlike the bad upload start, this request is
        // also answered with M_REPLY_FAIL.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(0) + Long(4));
        expectOneReport("value 0 at byte 0 of parameter 0x116 outside 1 to 500; dropped");
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        // Number and size take 2 + 4 bytes. The extra "ff" is cut and not counted as the first
        // filter data; otherwise the four bytes sent next would be two too many.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(7) + Long(4) + QByteArray("ff"));
        expectOneReport("parameter 0x116 takes 6 bytes, got 8; cut");
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, QByteArray("abcd"));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch7.dat"))), QByteArray("abcd"));

        // A download without a whole patch number is answered as failed.
        rig.mClient->Clear();
        // A single byte cannot hold the 16-bit number, so it is not taken as scene 3; the request
        // fails and no header is sent.
        rig.Send(cPatchManager::M_PATCH_DOWNLOAD, QByteArray(1, '\x03'));
        expectOneReport("parameter 0x104 needs 2 bytes, got 1; dropped");
        QCOMPARE(rig.Received(M_REPLY_FAIL).size(), 1);
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 0);
    }

    void recallFiltersTravelAndAnEmptyOneRestoresTheDefault()
    {
        cSceneRig rig;
        QByteArray filter = vxtest::ReadAll(vxscenetest::DefaultFilterPath());
        filter[1124 + 7] = 1;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(9) + Long(ULONG(filter.size())));
        // The first 1000 of 1240 bytes arrive, and no reply may come until the remaining 240 do.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, filter.left(1000));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 0);
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, filter.mid(1000));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        // A free scene got its record and an empty patch file first.
        QVERIFY(rig.mManager->GetAllocationTable().IsInUse(9));
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch9.dat"))), filter);

        rig.mClient->Clear();
        rig.Send(cPatchManager::M_PATCH_DOWNLOAD_RECALL_FILTER, Word(9));
        const QList<QByteArray> answers = rig.Received(M_REPLY_OK);
        QCOMPARE(answers.size(), 2);
        // The answer opens with the same number and size header that an upload uses, followed by
        // the filter in one piece.
        QCOMPARE(answers[0], Word(9) + Long(1240));
        QCOMPARE(answers[1], filter);

        rig.mClient->Clear();
        // A size of 0 completes the transfer with the header alone. It does not store an empty
        // file but puts the default filter back for the scene.
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(9) + Long(0));
        QCOMPARE(rig.Received(M_REPLY_OK).size(), 1);
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch9.dat"))),
                 vxtest::ReadAll(vxscenetest::DefaultFilterPath()));
    }

    void pasteKeepsTheNameAndTakesRecordsAndFilter()
    {
        cSceneRig rig;
        Upload(rig, 3, *FortyThousandBytes());
        QByteArray filter = vxtest::ReadAll(vxscenetest::DefaultFilterPath());
        filter[1124 + 2] = 1;
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, Word(3) + Long(1240));
        rig.Send(cPatchManager::M_PATCH_UPLOAD_RECALL_FILTER, filter);
        rig.Send(cPatchManager::M_PATCH_STORE, Word(9));
        // Name and description are sent as fixed fields of 14 and 300 bytes after the scene
        // number, so the short texts are padded with zeros.
        rig.Send(cPatchManager::P_NAME, Word(9) + QByteArray("Nine").leftJustified(14, '\0'));
        rig.Send(cPatchManager::P_DESCRIPTION, Word(9) + QByteArray("Ninth scene").leftJustified(300, '\0'));
        rig.mClient->Clear();

        // An empty clipboard leaves scene 9 as it is and announces nothing, so the announcements
        // checked below come from the second paste only.
        rig.Send(cPatchManager::M_PATCH_PASTE, Word(9)); // nothing copied yet
        QVERIFY(rig.Announcements().isEmpty());
        rig.Send(cPatchManager::M_PATCH_COPY, Word(3));
        rig.Send(cPatchManager::M_PATCH_PASTE, Word(9));

        auto nine = std::make_unique<cPatch>();
        nine->ParseFileImage(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch9.dat"))));
        // Name and description stay those of scene 9, while the crossfade time, the records and
        // the recall filter come from scene 3.
        QVERIFY(nine->NameIs("Nine"));
        QCOMPARE(QByteArray(nine->mDescription), QByteArray("Ninth scene"));
        QCOMPARE(nine->mCrossfadeTime, UWORD(512));
        QCOMPARE(nine->CountRecordsNamed(cPatch::kEmbeddedSceneRecallName), 0);
        QCOMPARE(nine->CountRecordsNamed("Object A"), 1);
        QCOMPARE(nine->CountRecordsNamed("Filler"), 1);
        // Scene 3 has no record of this name, so one found here would be left over from the
        // earlier store: a paste replaces the records and does not merge them.
        QCOMPARE(nine->CountRecordsNamed("Object B"), 0);
        QCOMPARE(vxtest::ReadAll(PatchesPath(QStringLiteral("FilterPatch9.dat"))), filter);
        // The client that asked for the paste is told of the change itself, unlike a peer that
        // uploads a scene or filter.
        QCOMPARE(rig.Received(cPatchManager::P_RECALL_FILTER_CHANGED), QList<QByteArray> { Word(9) });
        QCOMPARE(rig.Received(cPatchManager::P_CONTENT_CHANGED), QList<QByteArray> { Word(9) });
        // The pasted filter is the recall filter in force.
        QCOMPARE(rig.mSafes->GetRecallFilterManager()->GetPreampFlag(2), UBYTE(1));

        // Pasting onto a free scene names it.
        rig.mClient->Clear();
        // There is no new copy before this paste, so the copied scene must stay available after it
        // has been pasted once.
        rig.Send(cPatchManager::M_PATCH_PASTE, Word(11));
        nine->ParseFileImage(vxtest::ReadAll(PatchesPath(QStringLiteral("Patch11.dat"))));
        // The name is made from the target's number; the source's name, "Scene 3", is not taken
        // over even when the target has none to keep.
        QVERIFY(nine->NameIs("Scene 11"));
        QCOMPARE(rig.Received(cPatchManager::P_ALLOCATION).last()[500], char(1));
    }
};

VX_TEST_CLASS(tst_PatchTransfers)

} // namespace tst_patchtransfers

#include "tst_patchtransfers.moc"
