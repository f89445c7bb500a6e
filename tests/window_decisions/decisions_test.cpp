// The window's decisions, called without a window.
#include "window_decisions/cursor_hotspot.h"
#include "window_decisions/drawing_path.h"
#include "window_decisions/search_failure.h"
#include "window_decisions/twips.h"

#include <QTest>

#include <string>
#include <vector>

using namespace vantorel;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)
Q_DECLARE_METATYPE(vantorel::CatalogueErrorKind)

class DecisionsTest : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void drawingCandidates_data();
    void drawingCandidates();
    void cursorHotspot_data();
    void cursorHotspot();
    void catalogueFailureNamesFileAndCause_data();
    void catalogueFailureNamesFileAndCause();
    void serverFailureNamesTheServerAndItsDatabase();
    void settingsFailureNamesFile();
};

void DecisionsTest::twipsToPixels_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("text box height") << 370 << 25;
    QTest::newRow("raised grid top") << 160 << 11;
    QTest::newRow("raised grid height") << 6500 << 433;
    QTest::newRow("model column width") << 1300 << 87;
    QTest::newRow("client width") << 10230 << 682;
    QTest::newRow("client height") << 9840 << 656;
}

void DecisionsTest::twipsToPixels()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(vantorel::twipsToPixels(twips), pixels);
}

void DecisionsTest::drawingCandidates_data()
{
    QTest::addColumn<std::string>("type");
    QTest::addColumn<std::vector<std::string>>("files");
    const std::vector<std::string> fallbackOnly{"img/xl.gif"};
    QTest::newRow("a type") << std::string("深沟球轴承")
                            << std::vector<std::string>{"img/深沟球轴承.gif", "img/xl.gif"};
    QTest::newRow("blanks kept") << std::string(" 关节轴承 ")
                                 << std::vector<std::string>{"img/ 关节轴承 .gif", "img/xl.gif"};
    QTest::newRow("a type of blanks") << std::string("  ") << std::vector<std::string>{"img/  .gif", "img/xl.gif"};
    QTest::newRow("empty") << std::string() << fallbackOnly;
    QTest::newRow("parent folder") << std::string("../x") << fallbackOnly;
    QTest::newRow("only dots") << std::string("..") << fallbackOnly;
    QTest::newRow("dots inside") << std::string("a..b") << fallbackOnly;
    QTest::newRow("sub-folder") << std::string("a/b") << fallbackOnly;
    QTest::newRow("absolute") << std::string("/etc/passwd") << fallbackOnly;
    QTest::newRow("backslash") << std::string("..\\x") << fallbackOnly;
    QTest::newRow("backslash alone") << std::string("a\\b") << fallbackOnly;
    QTest::newRow("NUL") << std::string("a\0b", 3) << fallbackOnly;
}

void DecisionsTest::drawingCandidates()
{
    QFETCH(std::string, type);
    QFETCH(std::vector<std::string>, files);
    const std::filesystem::path folder = "/opt/vantorel";
    std::vector<std::filesystem::path> expected;
    for (const auto& file : files)
        expected.push_back(folder / file);
    QCOMPARE(vantorel::drawingCandidates(folder, type), expected);
}

void DecisionsTest::cursorHotspot_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Directory header and one 16-byte entry with the hotspot at bytes 10..13 of the file.
    const QByteArray header = QByteArray::fromHex("000002000100");
    const QByteArray entry = QByteArray::fromHex("20200000"
                                                 "0600"
                                                 "0f00"
                                                 "a8100000"
                                                 "16000000");
    QTest::newRow("cursor") << header + entry << true << 6 << 15;
    QTest::newRow("cursor with a picture after it") << header + entry + QByteArray(4264, '\x7f') << true << 6 << 15;
    QTest::newRow("last pixel of a 256-pixel picture") << header
                                                              + QByteArray::fromHex("00000000"
                                                                                    "ff00"
                                                                                    "ff00"
                                                                                    "a8100000"
                                                                                    "16000000")
                                                       << true << 255 << 255;
    QTest::newRow("hotspot right of the picture") << header
                                                         + QByteArray::fromHex("10100000"
                                                                               "2800"
                                                                               "0300"
                                                                               "a8100000"
                                                                               "16000000")
                                                  << false << 0 << 0;
    QTest::newRow("hotspot below the picture") << header
                                                      + QByteArray::fromHex("20200000"
                                                                            "0000"
                                                                            "2000"
                                                                            "a8100000"
                                                                            "16000000")
                                               << false << 0 << 0;
    QTest::newRow("icon, not a cursor") << QByteArray::fromHex("000001000100") + entry << false << 0 << 0;
    QTest::newRow("no entries") << QByteArray::fromHex("000002000000") + entry << false << 0 << 0;
    QTest::newRow("reserved not zero") << QByteArray::fromHex("010002000100") + entry << false << 0 << 0;
    QTest::newRow("entry cut short") << header + entry.left(15) << false << 0 << 0;
    QTest::newRow("header only") << header << false << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0;
    QTest::newRow("text") << QByteArray("this is not a cursor file at all") << false << 0 << 0;
}

void DecisionsTest::cursorHotspot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(int, x);
    QFETCH(int, y);
    const auto hotspot = readCursorHotspot(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    QCOMPARE(hotspot.has_value(), found);
    if (found)
        QCOMPARE(*hotspot, (CursorHotspot{x, y}));
}

void DecisionsTest::catalogueFailureNamesFileAndCause_data()
{
    QTest::addColumn<CatalogueErrorKind>("kind");
    QTest::addColumn<std::string>("detail");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << CatalogueErrorKind::FileMissing << std::string() << QStringLiteral("文件不存在");
    QTest::newRow("wrong password") << CatalogueErrorKind::WrongPassword << std::string("or the file is damaged")
                                    << QStringLiteral("数据库密码不对");
    QTest::newRow("not a catalogue") << CatalogueErrorKind::NotACatalogue << std::string()
                                     << QStringLiteral("文件不是数据库");
    QTest::newRow("damaged") << CatalogueErrorKind::Damaged << std::string("database disk image is malformed")
                             << QStringLiteral("数据库文件已损坏");
    QTest::newRow("failed with SQLite's words")
        << CatalogueErrorKind::QueryFailed << std::string("not an error") << QStringLiteral("数据库读取出错");
    QTest::newRow("replaced on the server")
        << CatalogueErrorKind::Replaced << std::string() << QStringLiteral("服务器上的数据库已被替换，请重新搜索");
    QTest::newRow("missing column") << CatalogueErrorKind::MissingColumn << std::string("leixing")
                                    << QStringLiteral("bearing 表缺少列");
}

void DecisionsTest::catalogueFailureNamesFileAndCause()
{
    QFETCH(CatalogueErrorKind, kind);
    QFETCH(std::string, detail);
    QFETCH(QString, cause);
    const auto failure = catalogueFailure({kind, "/opt/vantorel/db1.lcz", detail});
    QCOMPARE(QString::fromStdString(failure.box.title), QStringLiteral("搜索失败"));
    // The detail is the core's English: the Chinese box leaves it out.
    const QString expected = QStringLiteral("\r\n\n无法打开数据库：/opt/vantorel/db1.lcz\r\n\n原因：") + cause;
    QCOMPARE(QString::fromStdString(failure.box.text), expected);
    QCOMPARE(QString::fromStdString(failure.status), QStringLiteral("搜索失败：db1.lcz ") + cause);
}

void DecisionsTest::serverFailureNamesTheServerAndItsDatabase()
{
    const auto failure = catalogueFailure(
        {CatalogueErrorKind::ServerUnavailable, "postgresql://desk@db.example:5433/parts?sslmode=require", ""});
    QCOMPARE(QString::fromStdString(failure.box.text),
             QStringLiteral("\r\n\n无法打开数据库：postgresql://desk@db.example:5433/parts?sslmode=require"
                            "\r\n\n原因：数据库服务器没有响应"));
    QCOMPARE(QString::fromStdString(failure.status), QStringLiteral("搜索失败：parts 数据库服务器没有响应"));
    const auto refused = catalogueFailure({CatalogueErrorKind::LoginRefused, "postgresql://db.example", ""});
    QCOMPARE(QString::fromStdString(refused.status),
             QStringLiteral("搜索失败：postgresql://db.example/ 数据库服务器拒绝登录（用户名或密码不对）"));
}

void DecisionsTest::settingsFailureNamesFile()
{
    const auto missing = settingsFailure({"/opt/vantorel/vantorel.ini", false, "cannot open"});
    QCOMPARE(QString::fromStdString(missing.box.text),
             QStringLiteral("\r\n\n无法读取设置文件：/opt/vantorel/vantorel.ini\r\n\n原因：文件不存在"));
    QCOMPARE(QString::fromStdString(missing.status), QStringLiteral("搜索失败：vantorel.ini 文件不存在"));

    const auto malformed = settingsFailure(
        {"/opt/vantorel/vantorel.ini", true, "/opt/vantorel/vantorel.ini: line 3: expected key = value"});
    // The reader's English account stays out of the box; its line is given in Chinese.
    QCOMPARE(QString::fromStdString(malformed.box.text),
             QStringLiteral("\r\n\n无法读取设置文件：/opt/vantorel/vantorel.ini\r\n\n原因：文件无法读取或格式有误"
                            "\r\n\n位置：第3行"));
}

QTEST_APPLESS_MAIN(DecisionsTest)
#include "decisions_test.moc"
