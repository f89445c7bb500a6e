#pragma once

class QMainWindow;
class QMenu;

namespace vantorel {

// The menu "工具" of the window's menu bar, made on the first call and placed between "文件" and
// "帮助"; later calls return the same menu. Features beyond the base window add their items to it.
[[nodiscard]] QMenu* toolsMenu(QMainWindow& window);

} // namespace vantorel
