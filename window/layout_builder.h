#pragma once

#include "window_decisions/control_table.h"

#include <vector>

class QMenuBar;
class QWidget;

namespace vantorel {

// Creates the controls in the client area as the table describes them: each with its name as object
// name, in its container at its place converted to pixels, with its text, list entries, colours and
// visibility; earlier controls of a container in front of later ones; the controls that can take the
// focus in the order of their tab indexes.
void buildControls(QWidget& clientArea, const std::vector<ControlEntry>& controls);

// Creates the menus and their items, named as the table names them, without shortcuts.
void buildMenus(QMenuBar& menuBar, const std::vector<MenuEntry>& menus);

} // namespace vantorel
