#include "window_decisions/control_table.h"

namespace vantorel {

namespace {

const std::vector<std::string> kModelKinds{"参照型号", "旧型号", "新型号"};

const std::vector<std::string> kBrands{
    "请选择品牌", "FAG",  "IKO",   "INA",    "KOYO",   "NACHI", "NSK",        "NTN",
    "SKF",        "AET",  "ASAHI", "ASK",    "BARDEN", "DKF",   "EASE",       "FAFNIR",
    "FLT",        "FYH",  "GMN",   "KINGON", "MAC",    "MRC",   "RHP",        "RIV",
    "SNF",        "SNFA", "SNR",   "STEYR",  "SYEYR",  "THK",   "TORRINGTON", "TORRINGTON FAFNIR",
    "ZKL",        "-",
};

const std::vector<std::string> kBearingTypes{
    "请选择轴承类型", "深沟球轴承",   "推力球轴承", "角接触球轴承", "圆锥滚子轴承",     "圆柱滚子轴承", "调心球轴承",
    "调心滚子轴承",   "推力滚子轴承", "滚针轴承",   "关节轴承",     "带座外球面球轴承", "外球面球轴承", "直线运动轴承",
};

const std::vector<std::string> kTabs{kParameterTabCaption, kDrawingTabCaption};

} // namespace

std::vector<ControlEntry> mainWindowControls(const AppSettings& settings)
{
    using enum ControlKind;
    const std::string window = kWindowName;
    // name, kind, container, left, top, width, height, tab index, initial text, look, list entries
    return {
        {"Frame2", Frame, window, 240, 2520, 9735, 6735, 18, "", Hidden, {}},
        {"Frame3", Frame, window, 240, 2520, 9735, 6735, 13, "", Plain, {}},
        {"txtnj", TextBox, window, 1320, 840, 1300, 300, 7, "", Plain, {}},
        {"Combo3", ComboBox, window, 7200, 240, 2300, 300, 5, "请选择类型", Plain, kBearingTypes},
        {"Combo2", ComboBox, window, 4320, 240, 2300, 300, 4, "请选择品牌", Plain, kBrands},
        {"txtxh", TextBox, window, 2160, 240, 1695, 300, 3, "", Plain, {}},
        {"Frame1", Frame, window, 120, 0, 9975, 1335, 0, "", Plain, {}},
        {"TabStrip1", TabStrip, window, 120, 2160, 9975, 7215, 12, "", Plain, kTabs},
        {"Label4", Label, window, 120, 9480, 4095, 255, 37, "请输入以上条件查询", Plain, {}},
        {"Image1", Image, window, 120, 1440, 9900, 600, -1, "", Plain, {}},

        {"Command2", CommandButton, "Frame1", 8760, 840, 975, 375, 45, "重  置", Plain, {}},
        {"txthd", TextBox, "Frame1", 6120, 840, 1215, 300, 11, "", Plain, {}},
        {"txtwj", TextBox, "Frame1", 3600, 840, 1335, 300, 9, "", Plain, {}},
        {"Combo1", ComboBox, "Frame1", 240, 240, 1300, 300, 2, "新型号", Plain, kModelKinds},
        {"Command1", CommandButton, "Frame1", 7560, 840, 1095, 375, 1, "搜  索", Plain, {}},
        {"Label3", Label, "Frame1", 5160, 840, 855, 255, 10, "厚度(mm):", Plain, {}},
        {"Label2", Label, "Frame1", 2640, 840, 975, 255, 8, "外径(mm):", Plain, {}},
        {"Label1", Label, "Frame1", 240, 840, 1095, 255, 6, "内径(mm):", Plain, {}},

        {"Text1", TextBox, "Frame2", 1440, 3720, 2535, 370, 23, "参照型号", Disabled | LightYellowBack, {}},
        {"Text2", TextBox, "Frame2", 1440, 4200, 2535, 370, 22, "新型号", Disabled | LightYellowBack, {}},
        {"Text3", TextBox, "Frame2", 1440, 4680, 2535, 370, 21, "旧型号", Disabled | LightYellowBack, {}},
        {"Text4",
         TextBox,
         "Frame2",
         7200,
         3720,
         2295,
         1455,
         20,
         "描述\r\n",
         Disabled | MultiLine | LightYellowBack,
         {}},
        {"Picture1", PictureBox, "Frame2", 60, 160, 9615, 3375, 19, "", Plain, {}},
        {"Label23", Label, "Frame2", 2520, 6360, 4605, 255, 44, " " + settings.companyAddress, Plain, {}},
        {"Label22", Label, "Frame2", 360, 6360, 2000, 255, 43, "公司地址:", Centred, {}},
        {"Label21", Label, "Frame2", 2520, 6000, 4005, 255, 42, " " + settings.companyFax, Plain, {}},
        {"Label20", Label, "Frame2", 360, 6000, 1995, 255, 41, "公司传真:", Centred, {}},
        {"Label19", Label, "Frame2", 2520, 5640, 4005, 255, 40, " " + settings.companyPhone + "(总机)", Plain, {}},
        {"Label18", Label, "Frame2", 360, 5640, 2000, 255, 39, "联系电话:", Centred, {}},
        {"Label16", Label, "Frame2", 120, 5280, 9495, 255, 38, "联 系 方 式", Centred | SilverBack, {}},
        {"Label5", Label, "Frame2", 240, 3720, 1095, 375, 36, "参照型号", Plain, {}},
        {"Label6", Label, "Frame2", 240, 4200, 1095, 375, 35, "新型号", Plain, {}},
        {"Label7", Label, "Frame2", 240, 4680, 1095, 375, 34, "旧型号", Plain, {}},
        {"Label8", Label, "Frame2", 6600, 3720, 615, 375, 33, "描述", Plain, {}},
        {"Label9", Label, "Frame2", 4320, 3720, 495, 255, 32, "内径", Plain, {}},
        {"lblneijin", Label, "Frame2", 4920, 3720, 900, 255, 31, "内径", Centred | LightYellowBack, {}},
        {"Label11", Label, "Frame2", 6000, 3720, 375, 255, 30, "mm", Plain, {}},
        {"Label12", Label, "Frame2", 4320, 4200, 495, 255, 29, "外径", Plain, {}},
        {"lblwaijin", Label, "Frame2", 4920, 4200, 900, 255, 28, "外径", Centred | LightYellowBack, {}},
        {"Label14", Label, "Frame2", 6000, 4200, 255, 255, 27, "mm", Plain, {}},
        {"Label15", Label, "Frame2", 4320, 4680, 495, 255, 26, "厚度", Plain, {}},
        {"lblhoudu", Label, "Frame2", 4920, 4680, 900, 255, 25, "厚度", Centred | LightYellowBack, {}},
        {"Label17", Label, "Frame2", 6000, 4680, 375, 255, 24, "mm", Plain, {}},

        {"DataGrid2", DataGrid, "Frame3", 60, 3000, 9615, 3615, 17, "", Plain, {}},
        {"DataGrid1", DataGrid, "Frame3", 60, 600, 9615, 1935, 14, "", Plain, {}},
        {"Label13", Label, "Frame3", 120, 2640, 1335, 255, 16, "相关型号", BlueText, {}},
        {"Label10", Label, "Frame3", 120, 240, 2415, 255, 15, "型号互换", BlueText, {}},
    };
}

const std::vector<MenuEntry>& mainWindowMenus()
{
    static const std::vector<MenuEntry> menus{
        {"wj", "文件", {{"tc", "退出"}}},
        {"bz", "帮助", {{"lj", "关于本软件"}, {"gs", "关于我公司"}, {"help", "使用帮助"}, {"openwj", "打开网站"}}},
    };
    return menus;
}

} // namespace vantorel
