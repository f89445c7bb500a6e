#include "settings/app_settings.h"
#include "settings/ini_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace vantorel {
namespace {

struct ValueCase {
    const char* name;
    std::string text;
    std::string expected; // value of [s] k
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.name;
}

class IniValue : public testing::TestWithParam<ValueCase> {};

TEST_P(IniValue, IsReadAsWritten)
{
    const auto ini = IniFile::parse(GetParam().text);
    ASSERT_TRUE(ini.ok()) << ini.error().message;
    EXPECT_EQ(ini->value("s", "k"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ini, IniValue,
                         testing::Values(ValueCase{"Plain", "[s]\nk=v\n", "v"},
                                         ValueCase{"BlanksAroundDropped", "[s]\n  k  =  v w  \n", "v w"},
                                         ValueCase{"QuotesKeepSpaces", "[s]\nk = \" a;b #c \"\n", " a;b #c "},
                                         ValueCase{"SemicolonsAndCommasKept", "[s]\nk = a,b;c\n", "a,b;c"},
                                         ValueCase{"EqualsInValueKept", "[s]\nk = a=b\n", "a=b"},
                                         ValueCase{"CrLfLines", "[s]\r\nk = v\r\n", "v"},
                                         ValueCase{"ByteOrderMark", "\xEF\xBB\xBF[s]\nk = v", "v"},
                                         ValueCase{"Chinese", "[s]\nk = 深圳市南山区\n", "深圳市南山区"},
                                         ValueCase{"LastOneWins", "[s]\nk = 1\nk = 2\n", "2"},
                                         ValueCase{"CommentsSkipped", "; c\n# c\n[s]\n; k = no\nk = yes\n", "yes"},
                                         ValueCase{"AbsentKeyIsEmpty", "[s]\nother = 1\n", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

struct BadIni {
    const char* name;
    std::string text;
    const char* error;
};

void PrintTo(const BadIni& c, std::ostream* out)
{
    *out << c.name;
}

class IniRefuses : public testing::TestWithParam<BadIni> {};

TEST_P(IniRefuses, NamingTheLine)
{
    const auto ini = IniFile::parse(GetParam().text);
    ASSERT_FALSE(ini.ok());
    EXPECT_EQ(ini.error().message, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Ini, IniRefuses,
    testing::Values(BadIni{"NoEquals", "[s]\njunk\n", "line 2: expected key = value"},
                    BadIni{"NoSection", "k = v\n", "line 1: a setting must follow a [section] header"},
                    BadIni{"BrokenSection", "[s\n", "line 1: a section header must look like [name]"},
                    BadIni{"EmptyKey", "[s]\n= v\n", "line 2: the key is empty"},
                    BadIni{"UnclosedQuote", "[s]\nk = \"abc\n", "line 2: the closing quote is missing"},
                    BadIni{"Nul", std::string("[s]\nk = a\0b\n", 11), "line 2: contains a NUL character"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AppSettings, ReadsEverySettingFromItsSection)
{
    test::TempFolder folder;
    std::ofstream(folder / "vantorel.ini")
        << "[catalogue]\npassword = \" pass word 13\"\n[company]\nphone = 1\nfax = 2\n"
           "address = 3\n[about]\ndeveloper = 4\nrights = 5\n[web]\nhost = h.example\n";
    const auto settings = loadAppSettings(folder / "vantorel.ini");
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->cataloguePassword, " pass word 13");
    EXPECT_EQ(settings->companyPhone, "1");
    EXPECT_EQ(settings->companyFax, "2");
    EXPECT_EQ(settings->companyAddress, "3");
    EXPECT_EQ(settings->developerName, "4");
    EXPECT_EQ(settings->rightsNotice, "5");
    EXPECT_EQ(settings->webSiteHost, "h.example");
}

TEST(AppSettings, MissingOrBrokenFilesAreErrorsNamingTheFile)
{
    test::TempFolder folder;
    const auto missing = loadAppSettings(folder / "vantorel.ini");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("vantorel.ini: the file does not exist"), std::string::npos);

    std::ofstream(folder / "vantorel.ini") << "[catalogue]\npassword\n";
    const auto broken = loadAppSettings(folder / "vantorel.ini");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().message.find("vantorel.ini: line 2"), std::string::npos);
}

struct SavedSettings {
    const char* name;
    std::string bytes; // the [company] address and [about] rights lines as the editor saved them
};

class SettingsAsSaved : public testing::TestWithParam<SavedSettings> {};

// Notepad on Chinese Windows saves "ANSI" as GBK (a part of GB18030); a file that is not UTF-8 is read
// as GB18030.
TEST_P(SettingsAsSaved, ReadAsUtf8)
{
    test::TempFolder folder;
    std::ofstream(folder / "vantorel.ini", std::ios::binary) << GetParam().bytes;
    const auto settings = loadAppSettings(folder / "vantorel.ini");
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    EXPECT_EQ(settings->companyAddress, "深圳市南山区科技园");
    EXPECT_EQ(settings->rightsNotice, "版权所有 € 轴承");
    EXPECT_EQ(settings->cataloguePassword, "Qm#2011-bRg!7");
}

INSTANTIATE_TEST_SUITE_P(
    Ini, SettingsAsSaved,
    testing::Values(
        SavedSettings{"Utf8", "[catalogue]\npassword = Qm#2011-bRg!7\n[company]\naddress = 深圳市南山区科技园\n"
                              "[about]\nrights = 版权所有 € 轴承\n"},
        SavedSettings{"Gb18030Crlf",
                      "[catalogue]\r\npassword = Qm#2011-bRg!7\r\n[company]\r\naddress = "
                      "\xc9\xee\xdb\xda\xca\xd0\xc4\xcf\xc9\xbd\xc7\xf8\xbf\xc6\xbc\xbc\xd4\xb0\r\n[about]\r\n"
                      "rights = \xb0\xe6\xc8\xa8\xcb\xf9\xd3\xd0 \xa2\xe3 \xd6\xe1\xb3\xd0\r\n"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AppSettings, AFileInNeitherEncodingIsAnErrorNamingTheFile)
{
    test::TempFolder folder;
    // 0xff never occurs in GB18030.
    std::ofstream(folder / "vantorel.ini", std::ios::binary) << "[company]\naddress = \xff\xff\n";
    const auto settings = loadAppSettings(folder / "vantorel.ini");
    ASSERT_FALSE(settings.ok());
    EXPECT_NE(settings.error().message.find("vantorel.ini: neither UTF-8 nor GB18030 text"), std::string::npos)
        << settings.error().message;
}

TEST(PasswordFile, TakesTheFirstLineWithoutItsBreak)
{
    test::TempFolder folder;
    std::ofstream(folder / "pw") << " Pass word!12 \r\nsecond line\n";
    EXPECT_EQ(readPasswordFile(folder / "pw").value(), " Pass word!12 ");
}

} // namespace
} // namespace vantorel
