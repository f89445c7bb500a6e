#pragma once

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace vantorel {

class BannerImage;
class TabStrip;

// The controls the window's routines use, by their names; the window owns them all.
struct MainWindowControls {
    QLineEdit* txtxh;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QLineEdit* txtnj;
    QLineEdit* txtwj;
    QLineEdit* txthd;
    QPushButton* Command1;
    QPushButton* Command2;
    BannerImage* Image1;
    TabStrip* TabStrip1;
    QFrame* Frame2;
    QTableView* DataGrid1;
    QTableView* DataGrid2;
    QLabel* Label4;
    QLabel* Picture1;
};

// Finds the controls under `root` by object name. Every one must exist with its kind.
[[nodiscard]] MainWindowControls findMainWindowControls(QWidget& root);

} // namespace vantorel
