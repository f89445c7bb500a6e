#include "common/app_folder.h"
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vantorel::MainWindow window(
        vantorel::locateInstallation(vantorel::applicationFolder(), vantorel::userFoldersFromEnvironment()));
    window.show();
    return application.exec();
}
