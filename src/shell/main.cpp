#include "shell/application.h"
#include "shell/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    trelvane::configureApplication(app);
    const auto host = trelvane::createMainWindow();
    if (!host) {
        return 1;
    }
    host->window().show();
    return QApplication::exec();
}
