// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/table_canvas.h"
#include "modal_answers.h"
#include "shell/main_menu.h"
#include "window_fixture.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>

using namespace trelvane;

// The menu bar of the real window: its groups, its marks, and what each kind of
// item does to the table, the labels and the settings file.
class MenuTest : public QObject, protected WindowFixture {
    Q_OBJECT

    void checkLabelLefts(const std::array<int, 5>& lefts) {
        // The names and the expected x values pair by index, so a caller gives its five numbers in
        // this order: "betsize" takes the second, "playerstatus" the last. A failed QCOMPARE
        // leaves only this helper; the calling test runs on, though it is already marked as
        // failed.
        const std::array names = {"plbet", "betsize", "Label2", "cash", "playerstatus"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            QCOMPARE(label(names[i])->x(), lefts[i]);
        }
    }

private slots:
    void initTestCase() { configureApplication(); }
    // Runs before each test function and again before each data row, so a setting stored by one
    // does not decide the outcome of the next.
    void init() { useFreshConfig(); }
    void cleanup() { closeWindow(); }

    void everyRadioSubmenuIsOneExclusiveGroupAndTheSoundsAreFree() {
        start();
        for (const MenuDesign& menu : kMainMenu) {
            // The first item speaks for its menu: a radio menu has to give a group here, which the
            // other items are then compared with.
            QActionGroup* group = action(menu.items[0].name)->actionGroup();
            if (menu.kind == MenuKind::Checks) {
                for (const MenuItem& item : menu.items) {
                    QVERIFY2(!action(item.name)->actionGroup(), item.name);
                    QVERIFY(action(item.name)->isCheckable());
                }
                continue;
            }
            QVERIFY2(group, menu.name);
            QVERIFY(group->isExclusive());
            // The equal size and the loop below belong together. The loop shows that the menu's
            // items are in the group, the size that no action of another menu has joined it.
            QCOMPARE(group->actions().size(), static_cast<qsizetype>(menu.items.size()));
            for (const MenuItem& item : menu.items) {
                QCOMPARE(action(item.name)->actionGroup(), group);
            }
        }
    }

    void eachRadioItemTakesTheMarkFromTheOthersOfItsMenu() {
        start();
        for (const MenuDesign& menu : kMainMenu) {
            if (menu.kind != MenuKind::Radio) {
                continue;
            }
            for (const MenuItem& item : menu.items) {
                // trigger() runs the item's real command as well as moving the mark, so the table
                // changes with each step of the loop.
                action(item.name)->trigger();
                QCOMPARE(checkedItems(menu.items), QStringList{item.name});
            }
        }
        // Each radio menu was walked to its end, so the table must now hold what the last item of
        // each one sets, such as 1500 for the cash and index 5 for the background.
        QCOMPARE(table().aiLevel, 20);
        QCOMPARE(table().ante, 5);
        QCOMPARE(table().smallBet, 10);
        QCOMPARE(table().bigBet, 20);
        QCOMPARE(table().initialCash, 1500);
        QCOMPARE(table().backgroundIndex, 5);
    }

    // Each row names a limit item, a cash item, the full amount and the text expected on the
    // labels. That text is the amount less the ante of the limit: 1500 at ante 5 shows 1495.
    void initialCashItemsSetTheirAmountLessTheAnte_data() {
        QTest::addColumn<QByteArray>("limit");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<int>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("$1000 at ante 1")
            << QByteArray("ante21") << QByteArray("N8501") << 1000 << "999";
        QTest::newRow("$1500 at ante 1")
            << QByteArray("ante21") << QByteArray("N10001") << 1500 << "1499";
        QTest::newRow("$1000 at ante 5")
            << QByteArray("ante81") << QByteArray("N8501") << 1000 << "995";
        QTest::newRow("$1500 at ante 5")
            << QByteArray("ante81") << QByteArray("N10001") << 1500 << "1495";
        QTest::newRow("$200 at ante 2")
            << QByteArray("ante61") << QByteArray("N2001") << 200 << "198";
    }
    void initialCashItemsSetTheirAmountLessTheAnte() {
        QFETCH(QByteArray, limit);
        QFETCH(QByteArray, item);
        QFETCH(int, amount);
        QFETCH(QString, shown);
        start();
        // The limit has to come first, because the cash command takes off the ante that holds when
        // it runs. With "ante81" before "N8501" the labels show 1000 - 5 = 995.
        action(limit.constData())->trigger();
        action(item.constData())->trigger();
        for (const char* name :
             {"lblfcash", "lblgcash", "lblmcash", "lblccash", "lblpinhcash", "cash"}) {
            QCOMPARE(labelText(name), shown);
        }
        QCOMPARE(labelText("betsize"), QStringLiteral("6")); // the pot of the hand on the table
        QCOMPARE(table().initialCash, amount);
        // The choice of an amount reaches the table only; the settings file still has its starting
        // value.
        QCOMPARE(storedValue("Cash/initcash").toString(), QStringLiteral("300"));
    }

    void aMarkedItemClickedAgainRunsItsCommandAgain() {
        start();
        action("N5001")->trigger();
        QCOMPARE(labelText("cash"), QStringLiteral("499"));
        // A new ante alone leaves the cash as it is. Only the second click on "N5001" works it out
        // again: 500 - 1 = 499 before, 500 - 5 = 495 after.
        action("ante81")->trigger();
        QCOMPARE(labelText("cash"), QStringLiteral("499"));
        action("N5001")->trigger();
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N5001"});
        QCOMPARE(labelText("cash"), QStringLiteral("495"));

        // Green is the marked background already, and its 0 was in force from the start. With the
        // file gone, the 0 read below must come from this click.
        QVERIFY(QFile::remove(settingsPath()));
        action("Greentable1")->trigger();
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{"Greentable1"});
        QCOMPARE(storedValue("Background/Color").toString(), QStringLiteral("0"));
    }

    void aBackgroundIsStoredAtOnceAndTheTableRepainted() {
        TForm1& w = startShown();
        // The first paint waits for the event loop, hence the retry. The checks in the loop below
        // don't retry, since the command itself has to paint.
        QTRY_VERIFY(showsTile(w.canvas(), 0));
        for (int index : {3, 1, 5, 0}) {
            action(kBackgroundItems[static_cast<std::size_t>(index)].name)->trigger();
            // Stored and painted before the command returns.
            QCOMPARE(storedValue("Background/Color").toInt(), index);
            QVERIFY2(showsTile(w.canvas(), index), qPrintable(QString::number(index)));
            QCOMPARE(checkedItems(kBackgroundItems),
                     QStringList{kBackgroundItems[static_cast<std::size_t>(index)].name});
        }
        // Nothing else was written: the sounds are stored by the next Deal.
        action("shuffle1")->trigger();
        // The toggled sound is still unsaved here, so this second background write would show it
        // if the whole state went into the file.
        action("Redtable1")->trigger();
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("0"));
    }

    void aRefusedBackgroundShowsTheErrorAndKeepsTheMark() {
        TForm1& w = startShown();
        QTRY_VERIFY(showsTile(w.canvas(), 0));
        refuseSettingsWrites();
        {
            // The answers must be in place before the trigger: a modal box holds up the command
            // until somebody closes it.
            const ModalAnswers answers;
            action("Blacktable1")->trigger();
            QCOMPARE(answers.seen,
                     (QList<ModalAnswers::Box>{{QApplication::applicationDisplayName(),
                                                "Unable to write to holdem.ini"}}));
        }
        // The mark and the table part ways here: the menu keeps the last stored background, index
        // 0, while the table already holds the refused choice, index 2.
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{"Greentable1"});
        QCOMPARE(table().backgroundIndex, 2);
        // Nothing repaints the table at once (the core tests see that); its next
        // paint, whenever it comes, shows the new choice.
        w.canvas().update();
        QTRY_VERIFY(showsTile(w.canvas(), 2));

        // The game goes on, and a later choice is stored and marked.
        allowSettingsWrites();
        action("Lighttable1")->trigger();
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{"Lighttable1"});
        QCOMPARE(storedValue("Background/Color").toInt(), 1);
        QVERIFY(showsTile(w.canvas(), 1));
    }

    void aRefusedBackgroundLeavesAnUnknownOneUnmarked() {
        // The file has to be written before start(), which reads it. No item stands for 9, so
        // there is no earlier mark to go back to when the write is refused.
        storeSettings("[Background]\nColor=9\n");
        start();
        refuseSettingsWrites();
        const ModalAnswers answers;
        action("Navytable1")->trigger();
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{});
        QCOMPARE(table().backgroundIndex, 4);
    }

    void aSoundToggleMarksItsItemAndWritesNothing() {
        start();
        // "cardflip1" starts marked and "shuffle1" unmarked, so the two clicks cover both
        // directions of the toggle.
        action("cardflip1")->trigger();
        action("shuffle1")->trigger();
        QCOMPARE(checkedItems(kSoundItems), (QStringList{"button1", "raise1", "shuffle1"}));
        QVERIFY(!table().soundCardflip);
        QVERIFY(table().soundShuffle);
        QCOMPARE(storedValue("Sound/cardflip").toString(), QStringLiteral("1"));
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("0"));
    }

    void aNewGameAnsweredNoChangesNothing() {
        TForm1& w = startShown();
        QTRY_VERIFY(showsTile(w.canvas(), 0));
        const TableState before = table();
        // copy() takes the pixels themselves, so later painting on the canvas cannot alter the
        // picture used for the comparison.
        const QImage drawn = w.canvas().image().copy();
        const ModalAnswers answers(QMessageBox::No);
        action("N7cardstud1")->trigger();
        QCOMPARE(answers.seen,
                 (QList<ModalAnswers::Box>{{"New 7 card stud game", "Are you sure?"}}));
        QVERIFY(table() == before);
        QCOMPARE(w.canvas().image(), drawn);
        // These are the places at startup. A new hold'em game would put "betsize" at 216 and
        // "cash" at 248, so the check also notices a game that was restarted in the same variant.
        checkLabelLefts({192, 224, 192, 256, 190});
    }

    void newGamesSwitchVariantsWipingWhatEachHad() {
        TForm1& w = startShown();
        QTRY_VERIFY(showsTile(w.canvas(), 0));
        const ModalAnswers answers;
        struct Step {
            const char* item;
            Variant variant;
            std::array<int, 5> lefts;
        };
        // Each variant comes twice in a row, once as a switch from the other and once as a restart
        // of itself. The order matters: the third step has to find a stud table to clear.
        for (const Step& step :
             {Step{"N7cardstud1", Variant::SevenCardStud, {296, 328, 296, 360, 296}},
              Step{"N7cardstud1", Variant::SevenCardStud, {296, 328, 296, 360, 296}},
              Step{"Texasholdem1", Variant::TexasHoldem, {192, 216, 192, 248, 192}},
              Step{"Texasholdem1", Variant::TexasHoldem, {192, 216, 192, 248, 192}}}) {
            action(step.item)->trigger();
            QCOMPARE(table().variant, step.variant);
            QVERIFY2(showsOnlyTheState(w.canvas()), step.item);
            checkLabelLefts(step.lefts);
            // The new game has already dealt a hand: no further one can be started, the player may
            // act, and with no bet open the button reads "Check".
            QVERIFY(!button("btnnew")->isEnabled());
            QVERIFY(button("btnstay")->isEnabled());
            QVERIFY(button("btnbet")->isEnabled());
            QVERIFY(button("btnpass")->isEnabled());
            QCOMPARE(button("btnstay")->text(), QStringLiteral("Check"));
            QCOMPARE(enabledItems(kInitialCashItems).size(),
                     static_cast<qsizetype>(kInitialCashItems.size()));
            // Six players have each paid an ante of 1. The pot is the same after each step, so
            // nothing is carried over from the game before.
            QCOMPARE(labelText("betsize"), QStringLiteral("6"));
        }
        QCOMPARE(answers.seen.size(), 4);
        QCOMPARE(answers.seen[2], (ModalAnswers::Box{"New Texas hold'em game", "Are you sure?"}));
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
