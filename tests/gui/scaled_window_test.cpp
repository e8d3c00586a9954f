// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on a screen scaled by one and a half, as a desktop set to
// 150 % shows it: every card's outline on whole device pixels, the table right
// up to it.

#include "card_edges.h"
#include "display/table_canvas.h"
#include "shell/application.h"
#include "shell/tform1.h"

#include <memory>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

namespace {

constexpr qreal kScale = 1.5;

// The table as its tile alone paints it, tiled from the window's origin.
QImage bareTable(const QImage& shown, const QImage& tile) {
    QImage bare(shown.size(), QImage::Format_RGB32);
    for (int y = 0; y < bare.height(); ++y) {
        for (int x = 0; x < bare.width(); ++x) {
            bare.setPixel(x, y, tile.pixel(x % tile.width(), y % tile.height()));
        }
    }
    bare.setDevicePixelRatio(shown.devicePixelRatio());
    return bare;
}

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    std::unique_ptr<MainWindowHost> host_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        configureApplication();
        host_ = createMainWindow();
        QVERIFY(host_);
        host_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&host_->window()));
    }
    void cleanupTestCase() { host_.reset(); }

    void theFirstHandsOutlinesLieOnDevicePixels() {
        TableCanvas& canvas = host_->window().canvas();
        QCOMPARE(canvas.devicePixelRatioF(), kScale);
        const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.devicePixelRatio(), kScale);
        const TableState& state = host_->window().game().state();
        const std::vector<PlacedCard> cards = cardsToPaint(state);
        // Where the cards lie the screen shows the table's own picture, pixel
        // for pixel: the copy onto the screen neither shifts nor blurs it.
        for (const PlacedCard& card : cards) {
            const QRect around(
                QPoint(devicePixel(card.x - 1, kScale), devicePixel(card.y - 1, kScale)),
                QPoint(devicePixel(card.x + kCardWidth + 1, kScale) - 1,
                       devicePixel(card.y + kCardHeight + 1, kScale) - 1));
            QCOMPARE(shown.copy(around), canvas.image().copy(around));
        }

        const QImage bare = bareTable(shown, canvas.tiles().forBackground(state.backgroundIndex));
        QCOMPARE(cards.size(), std::size_t(12));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const QString fault = edgeFaults(shown, bare, cards, i);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
};

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication app(argc, argv);
    ScaledWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "scaled_window_test.moc"
