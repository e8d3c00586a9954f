#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace trelvane {

void configureApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("trelvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trelvane"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("trelvane"));
    app.setWindowIcon(QIcon(QStringLiteral(":/trelvane/trelvane.svg")));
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
