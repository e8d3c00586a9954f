// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/table_canvas.h"
#include "modal_answers.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/tform1.h"
#include "window_fixture.h"

#include <memory>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace trelvane;

// Checks what the main window shows, stores and paints when it starts, from a missing, valid, odd
// or unwritable settings file. The fixture's useFreshConfig gives each test an empty place for
// settings; a test that needs stored values must call storeSettings before start, because the file
// is read, corrected and written back while the window is created. Expected values then come from
// three sides: the labels, the checked menu items and the file itself. Later tests cover the
// controls, their accessible names and the pixels of the table.
class MainWindowTest : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { configureApplication(); }

    void init() { useFreshConfig(); }
    void cleanup() { closeWindow(); }

    void freshStartShows299EverywhereAndAPotOf6() {
        start();
        for (const char* name :
             {"lblfcash", "lblgcash", "lblmcash", "lblccash", "lblpinhcash", "cash"}) {
            // Each of the six players starts with 300 and has already paid an ante of 1, which
            // leaves 299 and makes a pot of 6.
            QCOMPARE(labelText(name), QStringLiteral("299"));
        }
        QCOMPARE(labelText("betsize"), QStringLiteral("6"));
        QCOMPARE(labelText("plbet"), QStringLiteral("pot:"));
        QCOMPARE(labelText("Label2"), QStringLiteral("your cash:"));
        QCOMPARE(labelText("freakcash"), QStringLiteral("Freak:"));
        QCOMPARE(labelText("pinheadcash"), QStringLiteral("Pinhead:"));
        for (const char* name : {"freakstatus", "geekstatus", "masterstatus", "champstatus",
                                 "pinheadstatus", "playerstatus", "theresult"}) {
            // The status and result labels start out empty, since nobody has acted yet.
            QCOMPARE(labelText(name), QString());
        }
    }

    void freshStartMarksTheDefaultsAndWritesThemToANewFile() {
        // Shows that the file found further down was made by this start.
        QVERIFY(!QFile::exists(settingsPath()));
        start();
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N3001"});
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{"Greentable1"});
        QCOMPARE(checkedItems(kSoundItems), (QStringList{"cardflip1", "button1", "raise1"}));
        QCOMPARE(checkedItems(kBettingLimitItems), QStringList{"ante21"});
        QCOMPARE(checkedItems(kAiLevelItems), QStringList{"Amateur1"});
        // No variant is marked in this menu, even though a Texas hold'em hand is under way.
        QCOMPARE(checkedItems(kNewGameItems), QStringList{});

        QVERIFY(QFile::exists(settingsPath()));
        const QSettings file(settingsPath(), QSettings::IniFormat);
        // Six keys in all: four sounds, the background and the initial cash. The AI level and
        // betting limit are marked in the menus but have no key here.
        QCOMPARE(file.allKeys().size(), 6);
        QCOMPARE(file.value("Sound/cardflip").toString(), QStringLiteral("1"));
        QCOMPARE(file.value("Sound/button").toString(), QStringLiteral("1"));
        QCOMPARE(file.value("Sound/raise").toString(), QStringLiteral("1"));
        // A sound that is off is written as 0 and not left out.
        QCOMPARE(file.value("Sound/shuffle").toString(), QStringLiteral("0"));
        QCOMPARE(file.value("Background/Color").toString(), QStringLiteral("0"));
        QCOMPARE(file.value("Cash/initcash").toString(), QStringLiteral("300"));
    }

    void storedSettingsAreReadMarkedAndWrittenBack() {
        // Mixes unusable and usable values. "loud" is no number and 5 is neither 0 nor 1, yet both
        // sounds end up on and are written back as 1. raise=0 and shuffle=1 reverse the defaults,
        // so they show that stored values are really read.
        storeSettings("[Sound]\ncardflip=loud\nbutton=5\nraise=0\nshuffle=1\n"
                      "[Background]\nColor=3\n[Cash]\ninitcash=1000\n"
                      "[Player]\nname=Alice\n");
        start();
        QCOMPARE(checkedItems(kSoundItems), (QStringList{"cardflip1", "button1", "shuffle1"}));
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{"Redtable1"});
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N8501"});
        // 1000 less the ante of 1. The pot below is still 6, because the ante doesn't grow with
        // the cash.
        QCOMPARE(labelText("lblgcash"), QStringLiteral("999"));
        QCOMPARE(labelText("betsize"), QStringLiteral("6"));

        QCOMPARE(storedValue("Sound/cardflip").toString(), QStringLiteral("1"));
        QCOMPARE(storedValue("Sound/button").toString(), QStringLiteral("1"));
        QCOMPARE(storedValue("Sound/raise").toString(), QStringLiteral("0"));
        QCOMPARE(storedValue("Sound/shuffle").toString(), QStringLiteral("1"));
        QCOMPARE(storedValue("Background/Color").toString(), QStringLiteral("3"));
        // A key that the settings under test don't include survives the rewrite of the file.
        QCOMPARE(storedValue("Player/name").toString(), QStringLiteral("Alice"));
    }

    void initialCashNoMenuOffers_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("marked");
        // 250 is usable though no menu item offers it: it is played, giving 249 after the ante,
        // written back as it was, and leaves the menu without a mark.
        QTest::newRow("odd amount") << QByteArray("250") << "249"
                                    << "250" << QStringList{};
        // From here on the values are unusable and fall back to 300, which is also written over
        // the stored value and marked as N3001.
        QTest::newRow("zero") << QByteArray("0") << "299"
                              << "300" << QStringList{"N3001"};
        QTest::newRow("negative") << QByteArray("-20") << "299"
                                  << "300" << QStringList{"N3001"};
        QTest::newRow("too large") << QByteArray("1000001") << "299"
                                   << "300" << QStringList{"N3001"};
        // 99999999999 doesn't fit in 32 bits, so this row would notice a value that wrapped round
        // to some smaller amount.
        QTest::newRow("past 32 bits") << QByteArray("99999999999") << "299"
                                      << "300" << QStringList{"N3001"};
        QTest::newRow("not a number") << QByteArray("lots") << "299"
                                      << "300" << QStringList{"N3001"};
    }
    void initialCashNoMenuOffers() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, written);
        QFETCH(QStringList, marked);
        storeSettings("[Cash]\ninitcash=" + stored + "\n");
        start();
        QCOMPARE(labelText("cash"), shown);
        QCOMPARE(labelText("lblpinhcash"), shown);
        QCOMPARE(labelText("betsize"), QStringLiteral("6"));
        // An empty list means that no item may be marked, not even the default.
        QCOMPARE(checkedItems(kInitialCashItems), marked);
        QCOMPARE(storedValue("Cash/initcash").toString(), written);
    }

    void anUnknownBackgroundIsKeptAndMarksNothing() {
        storeSettings("[Background]\nColor=9\n");
        start();
        QCOMPARE(checkedItems(kBackgroundItems), QStringList{});
        // Unlike unusable cash, an unknown colour isn't replaced by the default in the file.
        QCOMPARE(storedValue("Background/Color").toString(), QStringLiteral("9"));
    }

    void aSettingsFileThatCannotBeWrittenStopsTheGame() {
        // A folder where the file should be: no write can succeed, even as root.
        QVERIFY(QDir().mkpath(settingsPath()));
        QString shown;
        // Queued before createMainWindow, because the message box blocks that call until it is
        // answered. The timer fires inside the box's own event loop, keeps its text and closes it.
        // If no box is up, the text stays empty and the comparison below fails.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        host_ = createMainWindow();
        // A null host is how createMainWindow reports that the game can't start.
        QVERIFY(!host_);
        QCOMPARE(shown, QStringLiteral("Unable to write to holdem.ini"));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // No main window may be left behind, not even a hidden one.
            QVERIFY(!qobject_cast<TForm1*>(widget));
        }
    }

    void theMenuHasEveryItemWithItsCaption() {
        start();
        QStringList menus;
        for (QAction* top : host_->window().menuBar()->actions()) {
            menus << top->text();
        }
        // The order counts as well as the captions, because the list follows the menu bar from
        // left to right.
        QCOMPARE(menus, (QStringList{"New game", "AI level", "Initial cash", "Betting limits",
                                     "Background", "Sounds", "Pace", "History", "Odds",
                                     "Statistics", "Help"}));
        QCOMPARE(action("N8501")->text(), QStringLiteral("$1000"));
        QCOMPARE(action("N10001")->text(), QStringLiteral("$1500"));
        // Compared to the letter, with the runs of spaces that line up the columns. The captions
        // below likewise keep their trailing or leading space.
        QCOMPARE(action("ante81")->text(),
                 QStringLiteral("ante: $5      | smallbet: $10    | bigbet: $20"));
        QCOMPARE(action("Texasholdem1")->text(), QStringLiteral("Texas hold'em "));
        QCOMPARE(action("Navytable1")->text(), QStringLiteral(" Wood 2"));
        QVERIFY(action("Amateur1")->actionGroup()->isExclusive());
        // A sound has no group, so it can be switched without unchecking the others.
        QVERIFY(!action("shuffle1")->actionGroup());
        // Walks the same table that describes the menu, so an item added there is covered without
        // a change here.
        for (const MenuDesign& menu : kMainMenu) {
            for (const MenuItem& item : menu.items) {
                QVERIFY2(action(item.name)->isEnabled(), item.name);
            }
        }
    }

    void checkingARadioItemUnchecksTheOthersOfItsMenu() {
        start();
        action("N5001")->trigger();
        QCOMPARE(checkedItems(kInitialCashItems), QStringList{"N5001"});
        // Exclusive within its own menu only: choosing an initial cash leaves the AI level's mark
        // alone.
        QCOMPARE(checkedItems(kAiLevelItems), QStringList{"Amateur1"});
        // Has to exist before the item is triggered, as the question comes up during that call. It
        // answers No and keeps what it saw, and the size of 1 shows that just one box was asked.
        const ModalAnswers answers(QMessageBox::No);
        action("Texasholdem1")->trigger();
        QCOMPARE(answers.seen.size(), 1);
        // The triggered item must not stay marked after the answer No.
        QCOMPARE(checkedItems(kNewGameItems), QStringList{});
    }

    void theButtonsStandReadyForTheFirstHand() {
        TForm1& window = start();
        struct Expected {
            const char* name;
            const char* caption;
            bool enabled;
            int left;
        };
        // Deal is disabled because a hand is already under way at the start; the other three are
        // ready for the player's turn.
        for (const Expected& e :
             {Expected{"btnnew", "Deal", false, 24}, Expected{"btnstay", "Check", true, 80},
              Expected{"btnbet", "Bet", true, 136}, Expected{"btnpass", "Fold", true, 192}}) {
            auto* button = window.findChild<QPushButton*>(QLatin1String(e.name));
            QVERIFY2(button, e.name);
            QCOMPARE(button->text(), QLatin1String(e.caption));
            QCOMPARE(button->isEnabled(), e.enabled);
            // The buttons stand 56 pixels apart but are 57 wide, so neighbours share one column:
            // Deal covers 24 to 80 and Check begins at 80.
            QCOMPARE(button->geometry(), QRect(e.left, 408, 57, 25));
        }
    }

    void assistiveTechnologySeesTheLabelsAndButtons() {
        TForm1& window = start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Looks up any widget by its object name, so one helper serves labels and buttons alike.
        auto accessible = [&window](const char* name) {
            return QAccessible::queryAccessibleInterface(
                window.findChild<QWidget*>(QLatin1String(name)));
        };
        QCOMPARE(accessible("lblfcash")->text(QAccessible::Name), QStringLiteral("299"));
        QCOMPARE(accessible("plbet")->text(QAccessible::Name), QStringLiteral("pot:"));
        QCOMPARE(accessible("btnstay")->text(QAccessible::Name), QStringLiteral("Check"));
        QVERIFY(accessible("btnnew")->state().disabled);
        QVERIFY(!accessible("btnbet")->state().disabled);
    }

    void theTableIsFixedAndHoldsEveryControl() {
        TForm1& window = start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const QRect client = window.centralWidget()->rect();
        for (auto* widget : window.centralWidget()->findChildren<QWidget*>()) {
            QVERIFY2(client.contains(widget->geometry()), qPrintable(widget->objectName()));
        }
        auto* freak = window.findChild<QLabel*>(QStringLiteral("freakcash"));
        QCOMPARE(freak->pos(), QPoint(32, 16));
        // Sizes are checked in pixels, not points, so they don't vary with the screen's
        // resolution.
        QCOMPARE(freak->font().pixelSize(), 11);
        QCOMPARE(freak->palette().color(QPalette::WindowText), QColor(Qt::white));
        auto* result = window.findChild<QLabel*>(QStringLiteral("theresult"));
        QCOMPARE(result->font().pixelSize(), 16);
        QVERIFY(result->font().bold());
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    }

    void theStoredBackgroundAndTheFirstHandArePainted_data() {
        QTest::addColumn<QByteArray>("color");
        QTest::addColumn<int>("tileIndex"); // -1: the casino felt
        QTest::newRow("green") << QByteArray("0") << -1;
        QTest::newRow("navy") << QByteArray("3") << 3;
        // An unknown colour is painted as the casino felt, while another test shows that its
        // number stays in the file.
        QTest::newRow("unknown") << QByteArray("9") << -1;
    }
    void theStoredBackgroundAndTheFirstHandArePainted() {
        QFETCH(QByteArray, color);
        QFETCH(int, tileIndex);
        storeSettings("[Background]\nColor=" + color + "\n");
        TForm1& window = start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TableCanvas& canvas = window.canvas();
        // The canvas may draw its image some time after the window is exposed, so the test waits
        // for it before reading pixels.
        QTRY_VERIFY(!canvas.image().isNull());
        const QImage& table = canvas.image();

        // An empty stretch of the table between the board and Pinhead's cards.
        const QImage& tile =
            tileIndex < 0 ? canvas.tiles().casino() : canvas.tiles().back(tileIndex);
        for (const QPoint p : {QPoint(450, 420), QPoint(520, 440), QPoint(610, 200)}) {
            // The tile repeats from the table's top left corner, so the remainder gives the place
            // within it. With a tile 100 pixels wide, x = 450 would fall on its column 50.
            QCOMPARE(table.pixel(p), tile.pixel(p.x() % tile.width(), p.y() % tile.height()));
        }
        // The human's first card, face up at (25, 275), with its corners rounded.
        const QImage& face =
            canvas.cardArt().picture(pictureOf(window.game().state().hand[Seat::You][0]));
        // One pixel near the middle of the card: (35, 48) in the picture is (60, 323) on the
        // table.
        QCOMPARE(table.pixel(25 + 35, 275 + 48), face.pixel(35, 48));
        // The last corner is 70 to the right of the first and 95 below it, so the card covers 71
        // by 96 pixels. The two points beside the first corner show that more than a single pixel
        // is cut off there.
        for (const QPoint corner :
             {QPoint(25, 275), QPoint(26, 275), QPoint(25, 276), QPoint(95, 370)}) {
            // Where a corner is cut away the table shows black, not the background tile.
            QCOMPARE(table.pixel(corner), qRgb(0, 0, 0));
        }
    }

    void aFirstHoldemHandIsDealt() {
        const TableState& s = start().game().state();
        QCOMPARE(s.variant, Variant::TexasHoldem);
        QCOMPARE(s.bettingRound, 1);
        // Two equal cards would mean that one card had been dealt twice from the deck.
        QVERIFY(!(s.hand[Seat::You][0] == s.hand[Seat::You][1]));
    }
};

// Generates main with a QApplication. The moc output is included below because the class with
// Q_OBJECT is declared in this .cpp file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
