/*
 * These are tests for a staging list of pending files (TItemManager) and for how
 * TTreeManager::AddItems turns its entries into rows of a TVirtualStringTree. Before each test,
 * init points the global ItemManager at the staging_ member and clears it. After each test,
 * cleanup sets ItemManager back to null. AddItems therefore reads whatever each test has staged
 * with AddItem. It matches the given file list against those entries in order and appends one
 * waiting row per file after any existing rows. It then empties the staging list.
 */
#include "items/itemManager.h"
#include "items/treeManager.h"
#include "platform/errors.h"
#include "platform/widgets/VirtualStringTree.h"

#include "itemRows.h"

#include <QTest>

Q_DECLARE_METATYPE(Row)

class TestTreeManager : public QObject {
    Q_OBJECT
    TItemManager staging_;

private slots:
    void init() {
        // Each test must start with an empty list, because AddItems consumes entries left over
        // from a previous test in the order they were staged.
        ItemManager = &staging_;
        staging_.Clear();
    }
    void cleanup() { ItemManager = nullptr; }

    // Entries are addressed by their position in the list, not by file name.
    void stagingListKeepsEntriesByPosition() {
        staging_.AddItem("/v/a.mp4", 3, "/out/");
        staging_.AddItem("/v/b.mp4", -1, "");
        // These are edge values: -1, the largest qint32 and characters such as '&' and '<' must
        // all come back unchanged.
        staging_.AddItem("/v/c & d.mp4", 2147483647, "/x <y>/");
        QCOMPARE(staging_.Count(), 3);
        QCOMPARE(staging_.GetFormatIndex(0), 3);
        QCOMPARE(staging_.GetFormatIndex(1), -1);
        QCOMPARE(staging_.GetFormatIndex(2), 2147483647);
        QCOMPARE(staging_.GetPath(0), QByteArray("/out/"));
        QCOMPARE(staging_.GetPath(1), QByteArray());
        QCOMPARE(staging_.GetPath(2), QByteArray("/x <y>/"));
        // Asking for the path at a position past the end gives an empty array rather than an
        // error.
        QCOMPARE(staging_.GetPath(3), QByteArray());
        // Asking for the format index at a position past the end throws EConvertError.
        QVERIFY_THROWS_EXCEPTION(EConvertError, staging_.GetFormatIndex(3));
        staging_.Clear();
        QCOMPARE(staging_.Count(), 0);
    }

    void addItemsAppendsWaitingRowsInFileOrder() {
        TVirtualStringTree tree;
        TTreeManager manager(&tree);
        // A row that is already in the tree before the main call; AddItems must leave it first and
        // untouched.
        staging_.AddItem("/v/old.mp4", 0, "");
        manager.AddItems({"/v/old.mp4"});
        // The third name holds multi-byte UTF-8 sequences, so the row's QString must be decoded
        // from UTF-8, not Latin-1.
        const QList<QByteArray> files{"/v/b.mp4", "/v/a.mp4", QByteArray("/v/\xC3\xBC \xF0\x9F\x98\x80.mkv")};
        staging_.AddItem(files[0], 2, "/out/");
        staging_.AddItem(files[1], -1, "");
        staging_.AddItem(files[2], 5, QByteArray("/\xE4\xB8\xAD/"));
        // The old row's status is changed here, so the check below can show that AddItems does not
        // reset rows it did not add.
        tree.GetNodeData(tree.GetFirst())->Status = stConverted;
        manager.AddItems(files);
        const QList<Row> expected{
            {"/v/old.mp4", 0, ""},
            {"/v/b.mp4", 2, "/out/"},
            {"/v/a.mp4", -1, ""},
            {QString::fromUtf8("/v/\xC3\xBC \xF0\x9F\x98\x80.mkv"), 5, QString::fromUtf8("/\xE4\xB8\xAD/")}};
        QCOMPARE(rows(tree), expected);
        // Every appended row starts from the same state: kind 1, waiting, not running, animation
        // step 0, no root caption.
        for (PVirtualNode n = tree.GetNextSibling(tree.GetFirst()); n; n = tree.GetNextSibling(n)) {
            const TItemNodeData* d = tree.GetNodeData(n);
            QCOMPARE(d->NodeKind, quint8(1));
            QCOMPARE(d->Status, stWaiting);
            QVERIFY(!d->ItemData.Running);
            QCOMPARE(d->ItemData.AnimationStep, 0u);
            QVERIFY(d->RootData.Caption.isEmpty());
        }
        QCOMPARE(tree.GetNodeData(tree.GetFirst())->Status, stConverted);
        // All staged entries were consumed.
        QCOMPARE(staging_.Count(), 0);
        // The tree's update count is back at zero after AddItems returns.
        QCOMPARE(tree.UpdateCount(), 0);
        QCOMPARE(tree.model()->rowCount(), 4);
    }

    void sameFileTwiceGivesIndependentRows() {
        TVirtualStringTree tree;
        TTreeManager manager(&tree);
        staging_.AddItem("/v/a.mp4", 1, "");
        staging_.AddItem("/v/a.mp4", 1, "");
        manager.AddItems({"/v/a.mp4", "/v/a.mp4"});
        QCOMPARE(tree.TotalCount(), 2u);
        tree.GetNodeData(tree.GetFirst())->ItemData.FormatIndex = 7;
        // Changing the first row leaves the second at 1, so each duplicate has its own data.
        QCOMPARE(tree.GetNodeData(tree.GetNextSibling(tree.GetFirst()))->ItemData.FormatIndex, 1);
    }

    void emptyFileListChangesNothing() {
        TVirtualStringTree tree;
        TTreeManager manager(&tree);
        staging_.AddItem("/v/a.mp4", 1, "");
        // With an empty file list nothing is added and the staged entry stays for a later call.
        manager.AddItems({});
        QCOMPARE(tree.TotalCount(), 0u);
        QCOMPARE(staging_.Count(), 1);
    }
};

QTEST_MAIN(TestTreeManager)
#include "tst_treeManager.moc"
