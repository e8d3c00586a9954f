// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain window with the game's menu bar and a table-sized client area, and
// nothing of the game: what the game's start-up is measured against. It links
// Qt Widgets alone, as any small Qt program does.
//   bare_window              ends at its first paint
//   bare_window stay         stays up, for watching it idle
//   bare_window for MS       stays up MS milliseconds, then prints its private
//                            memory in KiB

#include "shell/main_menu.h"
#include "shell/table_controls.h"
#include "window_run.h"

#include <memory>
#include <span>

#include <QMenuBar>

namespace {

std::unique_ptr<QMainWindow> bareWindow() {
    auto window = std::make_unique<QMainWindow>();
    for (const trelvane::MenuDesign& design : trelvane::kMainMenu) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(design.caption));
        for (const trelvane::MenuItem& item : design.items) {
            menu->addAction(QString::fromUtf8(item.caption))->setCheckable(true);
        }
    }
    window->menuBar()->addAction(QStringLiteral("Help"));
    auto* client = new QWidget(window.get());
    client->setFixedSize(trelvane::kClientWidth, trelvane::kClientHeight);
    window->setCentralWidget(client);
    return window;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::unique_ptr<QMainWindow> window = bareWindow();
    return trelvane::bench::showAndRun(*window, std::span<char*>(argv + 1, argv + argc));
}
