// The information boxes, the web site and exit.
#include "tests/window/window_fixture.h"

#include "info/info_texts.h"
#include "settings/app_settings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <filesystem>

using namespace vantorel;
using namespace vantorel::test;

namespace {

void trigger(WindowFixture& fixture, const char* menuItem)
{
    fixture.control<QAction>(menuItem)->trigger();
}

AppSettings settingsOf(const WindowFixture& fixture)
{
    auto settings = loadAppSettings(fixture.folder() / kSettingsFileName);
    if (!settings)
        qFatal("%s", settings.error().message.c_str());
    return settings.value();
}

} // namespace

class InfoTest : public QObject {
    Q_OBJECT

private slots:
    void box_data();
    void box();
    void aboutCompanyText();
    void boxLeavesWindowAsItWas();
    void webSiteFromMenuAndBanner();
    void webSiteNotOpenedForBadHost_data();
    void webSiteNotOpenedForBadHost();
    void webSiteWithoutABrowserSaysSo();
    void exitClosesWindow();
};

void InfoTest::box_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("about this software") << QStringLiteral("lj") << QStringLiteral("关于本软件2011版")
                                         << QStringLiteral("版本：本软件是2011版本");
    QTest::newRow("about the company") << QStringLiteral("gs") << QStringLiteral("Quillmar")
                                       << QStringLiteral("Quillmar");
    QTest::newRow("usage help") << QStringLiteral("help") << QStringLiteral("关于本软件C1.0版")
                                << QStringLiteral("使用帮助：");
}

void InfoTest::box()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    WindowFixture fixture;
    const auto box = boxOpenedBy([&] { trigger(fixture, menuItem.toLatin1().constData()); });
    QVERIFY(box);
    QCOMPARE(box->title, title);
    QVERIFY(box->text.startsWith(QStringLiteral("\r\n\n") + firstLine + QStringLiteral("\r\n\n")));
    QVERIFY(!box->text.endsWith(QLatin1Char('\n')));
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box->modal);

    const AppSettings settings = settingsOf(fixture);
    const InfoBox expected = menuItem == "lj"   ? aboutSoftwareBox(settings)
                             : menuItem == "gs" ? aboutCompanyBox(settings)
                                                : usageHelpBox();
    QCOMPARE(box->text, QString::fromStdString(expected.text));
}

void InfoTest::aboutCompanyText()
{
    WindowFixture fixture;
    const auto box = boxOpenedBy([&] { fixture.window().showAboutCompany(); });
    QVERIFY(box);
    QCOMPARE(box->text,
             QStringLiteral("\r\n\nQuillmar\r\n\n联系电话：0755-8632 1000(总机)\r\n\n公司传真：0755-8632 1001"
                            "\r\n\n公司地址：深圳市南山区科技南路 88 号"));
}

void InfoTest::boxLeavesWindowAsItWas()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    const QString status = fixture.control<QLabel>("Label4")->text();
    QVERIFY(boxOpenedBy([&] { fixture.window().showUsageHelp(); }));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), status);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 5);
    QVERIFY(fixture.openedAddresses().isEmpty());
}

void InfoTest::webSiteFromMenuAndBanner()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    trigger(fixture, "openwj");
    QTest::mouseClick(fixture.control<QLabel>("Image1"), Qt::LeftButton);
    const QUrl site(QStringLiteral("http://www.quillmar.example/?utm_source=bearing"));
    QCOMPARE(fixture.openedAddresses(), (QList<QUrl>{site, site}));
    QTest::mouseClick(fixture.control<QLabel>("Image1"), Qt::RightButton);
    QCOMPARE(fixture.openedAddresses().size(), 2);
}

void InfoTest::webSiteNotOpenedForBadHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("cause");
    const QString notAHost = QStringLiteral("原因：设置中的网站地址“%1”不是主机名。");
    QTest::newRow("empty") << QString() << QStringLiteral("原因：设置中没有网站地址（[web] host）。");
    QTest::newRow("with a path") << QStringLiteral("evil.example/steal") << notAHost.arg("evil.example/steal");
    QTest::newRow("another scheme") << QStringLiteral("javascript:alert(1)") << notAHost.arg("javascript:alert(1)");
    QTest::newRow("a user part") << QStringLiteral("user@evil.example") << notAHost.arg("user@evil.example");
    QTest::newRow("a blank") << QStringLiteral("www.quillmar.example extra")
                             << notAHost.arg("www.quillmar.example extra");
    QTest::newRow("a query") << QStringLiteral("www.quillmar.example?x=1") << notAHost.arg("www.quillmar.example?x=1");
}

// Nothing is opened for a host that is not a plain host name, and a box says why, from the menu and
// from the banner alike.
void InfoTest::webSiteNotOpenedForBadHost()
{
    QFETCH(QString, host);
    QFETCH(QString, cause);
    WindowFixture fixture(
        [&](const std::filesystem::path& folder) { setIniValue(folder, "host", '"' + host.toStdString() + '"'); });
    QVERIFY(fixture.showActive());
    const auto fromMenu = boxOpenedBy([&] { trigger(fixture, "openwj"); });
    const auto fromBanner = boxOpenedBy([&] { QTest::mouseClick(fixture.control<QLabel>("Image1"), Qt::LeftButton); });
    QVERIFY(fixture.openedAddresses().isEmpty());
    for (const auto& box : {fromMenu, fromBanner}) {
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("打开网站"));
        QCOMPARE(box->text, QStringLiteral("\r\n\n无法打开网站。\r\n\n") + cause);
    }
}

void InfoTest::webSiteWithoutABrowserSaysSo()
{
    WindowFixture fixture;
    fixture.setWebOpeningSucceeds(false);
    QVERIFY(fixture.showActive());
    const auto box = boxOpenedBy([&] { trigger(fixture, "openwj"); });
    QCOMPARE(fixture.openedAddresses().size(), 1);
    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("打开网站"));
    QCOMPARE(box->text, QStringLiteral("\r\n\n无法打开网址：http://www.quillmar.example/?utm_source=bearing\r\n\n"
                                       "原因：系统中没有能打开网址的程序（浏览器）。"));
}

void InfoTest::exitClosesWindow()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QStringLiteral("6204"));
    trigger(fixture, "tc");
    QVERIFY(!fixture.window().isVisible());
}

QTEST_MAIN(InfoTest)
#include "info_test.moc"
