#include "net/core/blockqueue.h"
#include "support/testregistry.h"

#include <QTest>
#include <deque>
#include <vector>

namespace tst_blockqueue {

struct sRecord
{
    int mValue = 0;
    char mPadding[60] {};
};

// Small blocks, so that a few records cross several block edges.
using tQueue = cBlockQueue<sRecord, 4>;

std::vector<int> Values(const tQueue& queue)
{
    std::vector<int> values;
    for (const sRecord& record : queue)
        values.push_back(record.mValue);
    return values;
}

std::vector<int> Values(const std::deque<int>& queue) { return std::vector<int>(queue.begin(), queue.end()); }

class tst_BlockQueue : public QObject
{
    Q_OBJECT
private slots:
    // A script of operations, run on the queue and on a std::deque side by side; after every step
    // both hold the same records in the same order. 'p' appends the next value, 'f' takes the
    // front, 'e' erases every third value from the second record on, 'o' erases the odd values,
    // 'c' clears.
    void keepsOrderAndContentAcrossBlockEdges_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("fill then empty") << QByteArray("ppppppppppffffffffff");
        QTest::newRow("head crosses edges while filling") << QByteArray("pppppfpfpfpfppfffpppppffffffff");
        QTest::newRow("erase across blocks") << QByteArray("ppppppppppppeppfpofffppppe");
        QTest::newRow("erase everything after the front") << QByteArray("pfppppppppppoeoeoeffpp");
        QTest::newRow("clear in the middle of a block") << QByteArray("pppppfffcppppppfff");
        QTest::newRow("emptied and refilled") << QByteArray("ppffppppffffpppppppppfffffffffp");
    }
    void keepsOrderAndContentAcrossBlockEdges()
    {
        QFETCH(QByteArray, script);
        tQueue queue;
        std::deque<int> expected;
        int next = 1;
        for (int step = 0; step < script.size(); ++step) {
            const char operation = script.at(step);
            if (operation == 'p') {
                sRecord record;
                record.mValue = next;
                record.mPadding[59] = static_cast<char>(next);
                queue.push_back(record);
                expected.push_back(next++);
            } else if (operation == 'f') {
                QCOMPARE(queue.front().mValue, expected.front());
                queue.pop_front();
                expected.pop_front();
            } else if (operation == 'e' || operation == 'o') {
                auto matches = [operation](int value) { return operation == 'e' ? value % 3 == 0 : value % 2 == 1; };
                const std::size_t first = expected.empty() ? 0 : 1;
                std::size_t erased = 0;
                for (auto it = expected.begin() + static_cast<std::ptrdiff_t>(first); it != expected.end();) {
                    if (matches(*it)) {
                        it = expected.erase(it);
                        ++erased;
                    } else {
                        ++it;
                    }
                }
                QCOMPARE(queue.EraseIf(first, [&](const sRecord& record) { return matches(record.mValue); }), erased);
            } else if (operation == 'c') {
                queue.clear();
                expected.clear();
            }
            QCOMPARE(queue.size(), expected.size());
            QCOMPARE(queue.empty(), expected.empty());
            QCOMPARE(Values(queue), Values(expected));
            for (const sRecord& record : queue)
                QCOMPARE(int(static_cast<unsigned char>(record.mPadding[59])), record.mValue & 0xff);
            if (!expected.empty()) {
                QCOMPARE(queue.front().mValue, expected.front());
                QCOMPARE(queue.back().mValue, expected.back());
            }
            // The blocks the records span, at most one more for the next records, and the spare.
            QVERIFY2(queue.BlockCount() <= (queue.size() + 3) / 4 + 2, qPrintable(QString::number(step)));
        }
    }

    // The builder holds a reference to the command in hand while more commands are queued.
    void theFrontStaysInPlaceWhileRecordsAreAppended()
    {
        tQueue queue;
        queue.push_back(sRecord { 7, {} });
        const sRecord* front = &queue.front();
        for (int value = 0; value < 40; ++value)
            queue.push_back(sRecord { value, {} });
        QCOMPARE(&queue.front(), front);
        QCOMPARE(front->mValue, 7);
    }

    // Records queued and taken at the same pace reuse the blocks: no block is made after the first
    // ones, however many records pass.
    void aSteadyStreamReusesItsBlocks()
    {
        tQueue queue;
        for (int value = 0; value < 6; ++value)
            queue.push_back(sRecord { value, {} });
        const std::size_t blocks = queue.BlockCount();
        int expected = 0;
        for (int value = 6; value < 1000; ++value) {
            queue.push_back(sRecord { value, {} });
            QCOMPARE(queue.front().mValue, expected++);
            queue.pop_front();
            QVERIFY(queue.BlockCount() <= blocks + 1);
        }
        while (!queue.empty()) {
            QCOMPARE(queue.front().mValue, expected++);
            queue.pop_front();
        }
        QCOMPARE(expected, 1000);
        // An empty queue keeps its first block and one spare.
        QVERIFY(queue.BlockCount() <= 2);
    }
};

VX_TEST_CLASS(tst_BlockQueue)

} // namespace tst_blockqueue

#include "tst_blockqueue.moc"
