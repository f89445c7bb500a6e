#include "tests/core/export/export_readback.h"

#include <csv.h>
#include <expat.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

namespace vantorel::test {

namespace {

struct CsvState {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
};

std::string zipEntry(zip_t* archive, const char* name)
{
    zip_file_t* entry = zip_fopen(archive, name, 0);
    if (!entry)
        return {};
    std::string text;
    char buffer[65536];
    zip_int64_t got = 0;
    while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    zip_fclose(entry);
    return text;
}

// Runs expat over `xml`, handing each element's start (name, attributes) and end (name, character data).
class XmlWalk {
public:
    using Start = std::function<void(const std::string&, const std::map<std::string, std::string>&)>;
    using End = std::function<void(const std::string&, const std::string&)>;

    static void run(const std::string& xml, Start start, End end)
    {
        XmlWalk walk{std::move(start), std::move(end)};
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, &walk);
        XML_SetElementHandler(parser, &XmlWalk::onStart, &XmlWalk::onEnd);
        XML_SetCharacterDataHandler(parser, &XmlWalk::onText);
        const bool parsed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
        EXPECT_TRUE(parsed) << XML_ErrorString(XML_GetErrorCode(parser));
        XML_ParserFree(parser);
    }

private:
    XmlWalk(Start start, End end) : start_(std::move(start)), end_(std::move(end)) {}

    static void onStart(void* data, const char* name, const char** attributes)
    {
        auto& walk = *static_cast<XmlWalk*>(data);
        std::map<std::string, std::string> attrs;
        for (int i = 0; attributes[i]; i += 2)
            attrs[attributes[i]] = attributes[i + 1];
        walk.text_.clear();
        walk.start_(name, attrs);
    }
    static void onEnd(void* data, const char* name)
    {
        auto& walk = *static_cast<XmlWalk*>(data);
        walk.end_(name, walk.text_);
        walk.text_.clear();
    }
    static void onText(void* data, const char* text, int length)
    {
        static_cast<XmlWalk*>(data)->text_.append(text, static_cast<std::size_t>(length));
    }

    Start start_;
    End end_;
    std::string text_;
};

// Cell text with the sheet's escapes "_xHHHH_" (control characters such as CR) read back as the
// characters, as a spreadsheet program shows them.
std::string unescaped(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text.compare(i, 2, "_x") == 0 && i + 6 < text.size() && text[i + 6] == '_'
                            && text.find_first_not_of("0123456789ABCDEFabcdef", i + 2) == i + 6;
        if (!escape) {
            out += text[i];
            continue;
        }
        const auto code = std::stoul(text.substr(i + 2, 4), nullptr, 16);
        EXPECT_LT(code, 0x80u) << "only ASCII is escaped in a sheet";
        out += static_cast<char>(code);
        i += 6;
    }
    return out;
}

// "C7" -> 2 (columns counted from 0).
std::size_t columnOf(const std::string& reference)
{
    std::size_t column = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    }
    return column - 1;
}

void readSheet(const std::string& xml, XlsxSheet& sheet)
{
    SheetCell cell;
    std::size_t cellColumn = 0;
    std::string cellType;
    std::string text;
    XmlWalk::run(
        xml,
        [&](const std::string& name, const std::map<std::string, std::string>& attrs) {
            if (name == "row") {
                sheet.rows.emplace_back();
            } else if (name == "c") {
                cell = SheetCell{};
                cellColumn = columnOf(attrs.at("r"));
                cellType = attrs.contains("t") ? attrs.at("t") : "";
                cell.style = attrs.contains("s") ? std::stoi(attrs.at("s")) : 0;
                text.clear();
            } else if (name == "pane") {
                sheet.frozenPane = (attrs.contains("state") ? attrs.at("state") : "")
                                   + (attrs.contains("ySplit") ? " ySplit=" + attrs.at("ySplit") : "")
                                   + (attrs.contains("xSplit") ? " xSplit=" + attrs.at("xSplit") : "");
            } else if (name == "col") {
                sheet.columnWidths[std::stoi(attrs.at("min"))] = std::stod(attrs.at("width"));
            }
        },
        [&](const std::string& name, const std::string& data) {
            if (name == "t" || name == "v") {
                text += data;
            } else if (name == "c") {
                ASSERT_FALSE(sheet.rows.empty());
                if (cellType == "inlineStr" || cellType == "str")
                    cell.kind = SheetCell::Kind::Text;
                else if (cellType.empty() && !text.empty())
                    cell.kind = SheetCell::Kind::Number;
                else
                    ASSERT_TRUE(cellType.empty()) << "unexpected cell type " << cellType;
                cell.value = cell.kind == SheetCell::Kind::Text ? unescaped(text) : text;
                auto& row = sheet.rows.back();
                if (row.size() <= cellColumn)
                    row.resize(cellColumn + 1);
                row[cellColumn] = cell;
            }
        });
}

void readStyles(const std::string& xml, XlsxSheet& sheet)
{
    std::vector<bool> fontBold;
    bool inFonts = false;
    bool inCellXfs = false;
    XmlWalk::run(
        xml,
        [&](const std::string& name, const std::map<std::string, std::string>& attrs) {
            if (name == "fonts")
                inFonts = true;
            else if (name == "cellXfs")
                inCellXfs = true;
            else if (inFonts && name == "font")
                fontBold.push_back(false);
            else if (inFonts && name == "b")
                fontBold.back() = true;
            else if (inCellXfs && name == "xf")
                sheet.formats.push_back(
                    CellFormat{fontBold.at(std::stoul(attrs.at("fontId"))), std::stoi(attrs.at("numFmtId"))});
        },
        [&](const std::string& name, const std::string&) {
            if (name == "fonts")
                inFonts = false;
            else if (name == "cellXfs")
                inCellXfs = false;
        });
}

} // namespace

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.flush()) << file;
}

std::vector<std::vector<std::string>> parseCsv(const std::string& text)
{
    csv_parser parser;
    EXPECT_EQ(csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL), 0);
    // Spaces are part of a value, as RFC 4180 has it; libcsv would trim them.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    CsvState state;
    const auto onField = [](void* data, std::size_t length, void* out) {
        static_cast<CsvState*>(out)->fields.emplace_back(static_cast<const char*>(data), length);
    };
    const auto onRecord = [](int, void* out) {
        auto& s = *static_cast<CsvState*>(out);
        s.records.push_back(std::move(s.fields));
        s.fields.clear();
    };
    const bool parsed = csv_parse(&parser, text.data(), text.size(), onField, onRecord, &state) == text.size()
                        && csv_fini(&parser, onField, onRecord, &state) == 0;
    EXPECT_TRUE(parsed) << csv_strerror(csv_error(&parser));
    csv_free(&parser);
    return state.records;
}

XlsxSheet readXlsx(const std::filesystem::path& file)
{
    XlsxSheet sheet;
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(archive, nullptr) << file << " is not a zip file (libzip error " << error << ")";
    if (!archive)
        return sheet;
    const auto workbook = zipEntry(archive, "xl/workbook.xml");
    XmlWalk::run(
        workbook,
        [&](const std::string& name, const std::map<std::string, std::string>& attrs) {
            if (name == "sheet")
                sheet.sheetNames.push_back(attrs.at("name"));
        },
        [](const std::string&, const std::string&) {});
    readSheet(zipEntry(archive, "xl/worksheets/sheet1.xml"), sheet);
    readStyles(zipEntry(archive, "xl/styles.xml"), sheet);
    sheet.hasSharedStrings = zip_name_locate(archive, "xl/sharedStrings.xml", 0) >= 0;
    zip_discard(archive);
    return sheet;
}

std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vantorel::test
