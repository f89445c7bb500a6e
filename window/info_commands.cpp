#include "window/info_commands.h"

#include "window_decisions/web_site_failure.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>

namespace vantorel {

void showInfoBox(QWidget* parent, const InfoBox& box)
{
    QMessageBox message(QMessageBox::NoIcon, QString::fromStdString(box.title), QString::fromStdString(box.text),
                        QMessageBox::Ok, parent);
    message.setTextFormat(Qt::PlainText);
    if (parent != nullptr)
        message.setFont(parent->font()); // the box speaks in its window's font
    QAbstractButton* ok = message.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("确定"));
    ok->setIcon(QIcon());
    message.exec();
}

WebOpener systemWebOpener()
{
    return [](const QUrl& address) { return QDesktopServices::openUrl(address); };
}

void openWebSiteOf(const std::string& host, const WebOpener& opener, QWidget* parent)
{
    const auto address = webSiteAddress(host);
    if (!address)
        return showInfoBox(parent,
                           webSiteFailure(host.empty() ? WebSiteProblem::NoHost : WebSiteProblem::NotAHostName, host));
    if (!opener(QUrl(QString::fromStdString(*address), QUrl::StrictMode)))
        showInfoBox(parent, webSiteFailure(WebSiteProblem::NotOpened, *address));
}

} // namespace vantorel
