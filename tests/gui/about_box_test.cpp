// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/t_about_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace trelvane;

// Exercises the rules dialog as a user meets it: its look, its text, its OK button and its licence
// link. The tests with no parent window get a fresh box from showBox(), while the modal test
// builds its own under a game window. Either way the box is given a callback that records the
// requested address in opened_ instead of launching a browser, so link tests read that list. QTest
// runs init() before and cleanup() after each test, so neither addresses nor a box carry over.
class AboutBoxTest : public QObject {
    Q_OBJECT

private:
    // Addresses the box asked to open, in order. Declared before box_ so that it is destroyed
    // after the box whose callback appends to it.
    QList<QUrl> opened_;
    std::unique_ptr<TAboutBox> box_;

    // The reference holds until cleanup() or the next call, which replaces the box. Waiting for
    // activation matters because QApplication::focusWidget() is null while no window of the
    // program is active. A failure ends the run through qFatal, since QVERIFY returns without a
    // value and cannot be used in a function that returns one.
    TAboutBox& showBox() {
        box_ =
            std::make_unique<TAboutBox>(nullptr, [this](const QUrl& url) { opened_.append(url); });
        box_->show();
        box_->activateWindow();
        if (!QTest::qWaitForWindowActive(box_.get())) {
            qFatal("the rules box was not shown");
        }
        return *box_;
    }
    // Searches nested children too, so labels inside the panel are found. Needs showBox() first,
    // and gives null for an unknown name.
    QLabel* label(const char* name) const { return box_->findChild<QLabel*>(QLatin1String(name)); }
    QLabel* contact() const { return label("Label1"); }

private slots:
    void init() { opened_.clear(); }
    void cleanup() { box_.reset(); }

    void theBoxIsAFixedGreenDialogWithItsCaption() {
        TAboutBox& box = showBox();
        QCOMPARE(box.windowTitle(), QStringLiteral("Texas hold'em rules"));
        QCOMPARE(box.size(), QSize(321, 448));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QCOMPARE(box.palette().color(QPalette::Window), QColor(0, 128, 0));
        // A painted pixel, not just the palette: (5, 440) lies left of the panel, which starts at
        // x 16, and of the button, which starts at x 119.
        QCOMPARE(box.grab().toImage().pixel(5, 440), qRgb(0, 128, 0));
    }

    void thePanelHasAnEtchedEdgeAndTheTooltipColour() {
        TAboutBox& box = showBox();
        auto* panel = box.findChild<QFrame*>(QStringLiteral("Panel1"));
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), QRect(16, 8, 289, 385));
        QCOMPARE(panel->frameShape(), QFrame::Box);
        QCOMPARE(panel->frameShadow(), QFrame::Sunken);
        QCOMPARE(panel->lineWidth(), 1);
        QCOMPARE(panel->midLineWidth(), 0);
        const QColor tooltip = QGuiApplication::palette().color(QPalette::ToolTipBase);
        const QImage picture = panel->grab().toImage();
        // The sampled point falls between the text rows starting at 176 and 200, a wider gap than
        // the usual 16, so it shows background rather than lettering.
        QCOMPARE(picture.pixelColor(140, 194), tooltip);
        // Lowered outside: dark at the top left, light at the bottom right;
        // raised inside: the other way round.
        const auto lightness = [&picture](int x, int y) {
            return picture.pixelColor(x, y).lightness();
        };
        // The panel is 289 by 385, so its last column is 288 and its last row 384. Columns 0 and
        // 288 are the outer lines, 1 and 287 the inner ones.
        QVERIFY(lightness(0, 100) < lightness(288, 100));
        QVERIFY(lightness(1, 100) > lightness(287, 100));
        QVERIFY(lightness(100, 0) < lightness(100, 384));
    }

    void everyLabelShowsItsTextAtItsPlace() {
        showBox();
        struct Expected {
            const char* name;
            QPoint at;
            const char* text;
        };
        // Positions are relative to Panel1, the labels' parent, not to the box. Trailing spaces
        // count, because the text is compared whole.
        const Expected labels[] = {
            {"Label2", {24, 16}, "First, each player is dealt two cards face down,"},
            {"Label3", {24, 32}, "followed by the first round of betting."},
            {"Label4", {24, 48}, "Three community cards are then dealt face up,"},
            {"Label5", {24, 64}, "and the second round of betting occurs."},
            {"Label6", {24, 80}, "Then a fourth community card is dealt face up"},
            {"Label7", {24, 96}, "followed by another round of betting."},
            {"Label8", {24, 112}, "Finally, a fifth community card is dealt face up"},
            {"Label9", {24, 128}, "and the final round of betting ensues. "},
            {"Label10", {24, 144}, "All players still in the game reveal their cards."},
            {"Label11", {24, 160}, "The best hand formed from the two player's cards"},
            {"Label12", {24, 176}, "and the five community cards wins the pot "},
            {"Label19", {24, 200}, "In the first and second betting rounds all raises"},
            {"Label20", {24, 216}, "are $2, while in rounds three and four, they are $4"},
            {"Label13", {24, 248}, "Check - a player stays in the game without betting"},
            {"Label14", {24, 264}, "Fold - withdraw from the current deal"},
            {"Label15", {24, 280}, "Call - match the bet made by another player."},
            {"Label16", {24, 296}, "Pot - The money at stake in a deal;"},
            {"Label17", {64, 328}, "Trelvane 1.2 "},
            {"Label18", {24, 344}, "Free software: GNU GPL version 3 or later"},
            {"Label1", {88, 360}, "www.gnu.org/licenses/gpl-3.0"},
        };
        for (const Expected& e : labels) {
            QLabel* shown = label(e.name);
            QVERIFY2(shown, e.name);
            QCOMPARE(shown->text(), QString::fromUtf8(e.text));
            QCOMPARE(shown->pos(), e.at);
            QCOMPARE(shown->parentWidget()->objectName(), QStringLiteral("Panel1"));
            // The whole line is on the panel, whatever font stands in for Tahoma.
            QVERIFY2(shown->x() + shown->sizeHint().width() <= 289 - 2, e.name);
            if (shown != contact()) {
                QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(Qt::black));
            }
        }
        // Catches a label missing from the table above: adding one to the box needs a row there
        // too.
        QCOMPARE(box_->findChildren<QLabel*>().size(), std::size(labels));
    }

    void okIsTheDefaultButtonAndClosesTheBox() {
        TAboutBox& box = showBox();
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("OKButton"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(119, 404, 75, 29));
        QVERIFY(ok->isDefault());
        QVERIFY(ok->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    void shownFromTheGameItStartsWithTheFocusOnOk() {
        QWidget game;
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        // Declared after its parent, so it is destroyed first; otherwise the parent would delete
        // an object living on the stack.
        TAboutBox box(&game, [this](const QUrl& url) { opened_.append(url); });
        // The same box is run twice, so focus must return to OK on a second showing as well.
        for (int time = 0; time < 2; ++time) {
            QString focused;
            // exec() blocks, so the key press is queued beforehand and runs inside the dialog's
            // own event loop.
            QTimer::singleShot(0, [&box, &focused] {
                if (QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; })) {
                    focused = QApplication::focusWidget()->objectName();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
                // If Return did not close the box, this ends exec() so the comparisons below fail
                // instead of the test hanging.
                if (box.isVisible()) {
                    box.done(QDialog::Rejected);
                }
            });
            const int result = box.exec();
            QCOMPARE(focused, QStringLiteral("OKButton"));
            QCOMPARE(result, int(QDialog::Accepted));
        }
        QVERIFY(opened_.isEmpty());
    }

    void theContactLabelIsANavyLink() {
        showBox();
        QCOMPARE(contact()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(contact()->cursor().shape(), Qt::PointingHandCursor);
    }

    void clickingTheContactHandsTheLicenceToTheDesktop() {
        TAboutBox& box = showBox();
        QTest::mouseClick(contact(), Qt::LeftButton);
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://www.gnu.org/licenses/gpl-3.0.html")});
        QVERIFY(box.isVisible());
        // Neither another label nor the right button opens anything, so the count stays at the one
        // address from the first click.
        QTest::mouseClick(label("Label17"), Qt::LeftButton);
        QTest::mouseClick(contact(), Qt::RightButton);
        QCOMPARE(opened_.size(), 1);
    }

    void theContactIsReachedWithTabAndOpenedWithSpace() {
        TAboutBox& box = showBox();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(contact()->hasFocus());
        // The underline is how the link shows keyboard focus; it must go again once Tab moves on.
        QVERIFY(contact()->font().underline());
        QTest::keyClick(contact(), Qt::Key_Space);
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://www.gnu.org/licenses/gpl-3.0.html")});
        QTest::keyClick(&box, Qt::Key_Tab);
        QVERIFY(!contact()->font().underline());
    }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
