#include "window/main_window.h"

#include "info/info_texts.h"

namespace vantorel {

void MainWindow::showAboutSoftware()
{
    showInfoBox(this, aboutSoftwareBox(settings_));
}

void MainWindow::showAboutCompany()
{
    showInfoBox(this, aboutCompanyBox(settings_));
}

void MainWindow::showUsageHelp()
{
    showInfoBox(this, usageHelpBox());
}

void MainWindow::openWebSite()
{
    openWebSiteOf(settings_.webSiteHost, openWebAddress_, this);
}

void MainWindow::exitProgram()
{
    close();
}

} // namespace vantorel
