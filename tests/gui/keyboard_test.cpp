// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"
#include "shell/t_about_box.h"
#include "shell/tform1.h"

#include <memory>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace trelvane;

// Checks that the main window can be worked from the keyboard: letter keys for the buttons, F1 for
// the rules, Ctrl+Q to quit, and Alt with the arrows for the menus. Each test, and each row of a
// table-driven one, gets a new settings folder and a new window from init, which waits until the
// window is active before any key is sent. The rules box blocks its caller while it is open, so
// tests that open it must first queue a timer to close it.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> config_;
    std::unique_ptr<MainWindowHost> host_;

    TForm1& window() { return host_->window(); }
    QPushButton* button(const char* name) {
        return window().findChild<QPushButton*>(QLatin1String(name));
    }
    QAction* action(const char* name) {
        return window().menuBar()->findChild<QAction*>(QLatin1String(name));
    }

    // Closes the rules box from the event loop once it is up, and counts it.
    void closeTheRulesBoxWhenShown(int& shown) {
        // Must be queued before the box is opened. The zero timer fires once an event loop runs,
        // which is the box's own loop while the opening call is still waiting. If no rules box is
        // up at that moment, nothing is counted and the caller's comparison fails.
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget())) {
                ++shown;
                box->accept();
            }
        });
    }

private slots:
    void initTestCase() { configureApplication(); }

    void init() {
        config_ = std::make_unique<QTemporaryDir>();
        // Set before createMainWindow, which reads and writes the settings.
        qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
        host_ = createMainWindow();
        QVERIFY(host_);
        window().show();
        window().activateWindow();
        // Qt matches window shortcuts against the active window only, so keys sent earlier could
        // be lost.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
    }
    void cleanup() { host_.reset(); }

    void eachKeyPressesItsButtonOnlyWhileItIsEnabled_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        // The key is stored as an int to suit the column type and turned back into a Qt::Key when
        // it is pressed.
        QTest::newRow("Deal") << "btnnew" << int(Qt::Key_D);
        QTest::newRow("Check") << "btnstay" << int(Qt::Key_C);
        QTest::newRow("Bet") << "btnbet" << int(Qt::Key_B);
        QTest::newRow("Fold") << "btnpass" << int(Qt::Key_F);
    }
    void eachKeyPressesItsButtonOnlyWhileItIsEnabled() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QPushButton* pressed = button(qPrintable(name));
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        // A QSignalSpy can't be copied or moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> others;
        for (auto* other : window().findChildren<QPushButton*>()) {
            if (other != pressed) {
                others.push_back(std::make_unique<QSignalSpy>(other, &QPushButton::clicked));
            }
        }
        // The state is forced both ways, so the test doesn't depend on what the hand allows. Deal,
        // for one, starts out disabled while the first hand is played.
        pressed->setEnabled(false);
        QTest::keyClick(&window(), Qt::Key(key));
        QCOMPARE(clicks.count(), 0);
        pressed->setEnabled(true);
        QTest::keyClick(&window(), Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
        for (const auto& other : others) {
            // Covers both key presses: neither the refused nor the accepted one may click a
            // different button.
            QCOMPARE(other->count(), 0);
        }
    }

    void eachButtonTellsItsKeyAndKeepsItsCaption_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("Deal") << "btnnew"
                              << "Deal"
                              << "(D)";
        QTest::newRow("Check") << "btnstay"
                               << "Check"
                               << "(C)";
        QTest::newRow("Bet") << "btnbet"
                             << "Bet"
                             << "(B)";
        QTest::newRow("Fold") << "btnpass"
                              << "Fold"
                              << "(F)";
    }
    void eachButtonTellsItsKeyAndKeepsItsCaption() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QPushButton* shown = button(qPrintable(name));
        QVERIFY2(shown->toolTip().endsWith(key), qPrintable(shown->toolTip()));
        // The key is told in the tooltip alone. The caption stays the bare word, without a
        // mnemonic's ampersand, and so does the name given to assistive technology.
        QCOMPARE(shown->text(), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), caption);
    }

    void f1OpensTheRulesBoxAsOftenAsAsked() {
        int shown = 0;
        for (int time = 1; time <= 2; ++time) {
            closeTheRulesBoxWhenShown(shown);
            QTest::keyClick(&window(), Qt::Key_F1);
            // Comparing at once works because keyClick returns only after the box has closed. The
            // count runs on across the rounds: 1 after the first, 2 after the second.
            QCOMPARE(shown, time);
            // As the desktop would, once the box has gone.
            window().activateWindow();
            // The next F1 needs the main window active again, and activation may arrive later,
            // hence the retry.
            QTRY_COMPARE(QApplication::activeWindow(), &window());
        }
    }

    void theHelpCommandOpensTheRulesBox() {
        int shown = 0;
        closeTheRulesBoxWhenShown(shown);
        action("About")->trigger();
        QCOMPARE(shown, 1);
    }

    void ctrlQQuits() {
        QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
        // Quitting is seen as the window being closed. The object itself lives on until cleanup.
        QVERIFY(!window().isVisible());
    }

    void theMenusOpenWithAltAndTheArrowKeys() {
        button("btnstay")->setFocus();
        // Sent to the focused button, as a real press would be, to show that a button with the
        // focus doesn't keep Alt from reaching the menu bar.
        QTest::keyClick(button("btnstay"), Qt::Key_Alt, Qt::AltModifier);
        QMenuBar* bar = window().menuBar();
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("New game"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("AI level"));
        QTest::keyClick(bar, Qt::Key_Down);
        // keyClick delivers straight to the widget it is given, so the keys from here on must go
        // to the open popup and not to the bar.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->activeAction(), action("Amateur1"));
        // Two steps down from Amateur1 land on Master1, which Return then chooses.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(action("Master1")->isChecked());
        QVERIFY(!action("Amateur1")->isChecked());
    }
};

// Starts a QApplication and runs each private slot, with init and cleanup around every test.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
