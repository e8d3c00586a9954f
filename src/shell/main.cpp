// SPDX-FileCopyrightText: 2026 The Trelvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"
#include "shell/font_warm_up.h"
#include "shell/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    trelvane::FontWarmUp fonts;
    QApplication app(argc, argv);
    trelvane::configureApplication();
    // Must come before the main window is built, as its widgets are the first to ask for fonts.
    fonts.wait();
    const auto host = trelvane::createMainWindow();
    // The player has already seen the reason in createMainWindow()'s error box.
    if (!host) {
        return 1;
    }
    host->window().show();
    return QApplication::exec();
}
