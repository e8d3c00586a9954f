// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"

#include "display/table_canvas.h"
#include "shell/after_first_paint.h"
#include "strategy/thinking_opponents.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace trelvane {

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("trelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVANE_VERSION));
    // The desktop matches the window to its .desktop file, and so to its icon.
    QApplication::setDesktopFileName(QStringLiteral(TRELVANE_APP_ID));
}

MainWindowHost::MainWindowHost()
    : thinking_(makeThinkingOpponents()), window_(settings_, sounds_, random_, *thinking_) {
    // Drawing the SVG icon for the window manager would hold up the window's
    // first appearance, so the table is up before the icon is set.
    runAfterFirstPaint(window_.canvas(), [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/trelvane/" TRELVANE_APP_ID ".svg")));
    });
}

std::unique_ptr<MainWindowHost> createMainWindow() {
    try {
        return std::make_unique<MainWindowHost>();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QApplication::applicationDisplayName(),
                              QString::fromStdString(error.what()));
        return nullptr;
    }
}

} // namespace trelvane
