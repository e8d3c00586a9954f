// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"
#include "shell/font_warm_up.h"
#include "shell/tform1.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvane;

// The game as main() starts it: the font configuration is read on a thread of
// its own while the application comes up, and the window built afterwards
// lays out its labels in real fonts. In the sanitizer build this is also the
// check that the reading thread neither races with Qt nor leaks.
class FontWarmUpTest : public QObject {
    Q_OBJECT

private slots:
    void theTableFindsItsFontsAfterTheWarmUp() {
        const QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const auto host = createMainWindow();
        QVERIFY(host);
        const auto* cash = host->window().findChild<QLabel*>(QStringLiteral("lblfcash"));
        QVERIFY(cash);
        QCOMPARE(cash->text(), QStringLiteral("299"));
        QVERIFY(cash->fontMetrics().horizontalAdvance(cash->text()) > 0);
    }
};

int main(int argc, char* argv[]) {
    FontWarmUp fonts;
    QApplication app(argc, argv);
    configureApplication();
    fonts.wait();
    FontWarmUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "font_warm_up_test.moc"
