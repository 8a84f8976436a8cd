#pragma once

#include <string>
#include <vector>

#include "controls/Control.h"
#include "platform/Geometry.h"

namespace reelstart {

class MainWindow;

// What a screen reader is told about the window: its visible parts in reading order (the
// picture, the small buttons left to right, the text commands top to bottom, the title list, the
// status strip), each with the role, name and state it is read with, where it is drawn and what
// pressing it does. The titles are the list's items. Built afresh from the controls on each
// question, so it always says what the window shows at that moment.
enum class PartRole { Graphic, PushButton, List, ListItem, StaticText };

struct AccessiblePart {
    Control* control = nullptr;  // the control that draws the part
    int item = -1;               // a title: its index in the list; otherwise -1
    PartRole role = PartRole::Graphic;
    std::string name;
    // Client coordinates, as drawn; empty for a title scrolled out of the list's view.
    Rect bounds;
    // The name of what pressing the part does; empty when pressing it does nothing.
    std::string defaultAction;
    bool focusable = false;
    bool focused = false;  // the list has the window's keyboard focus
    bool selectable = false;
    bool selected = false;
    bool offscreen = false;  // drawn outside the window, or a title scrolled out of view
    bool hot = false;        // a small button under the mouse
    bool pressed = false;    // a small button held down
    // The window takes no input (a modal box is up): pressing, selecting and focusing do nothing.
    bool unavailable = false;
};

// The visible parts, in reading order.
std::vector<AccessiblePart> accessibleParts(MainWindow& window);
// The list's titles, as parts of their own.
std::vector<AccessiblePart> accessibleTitles(MainWindow& window);

// Where a part is found: its place among accessibleParts(), and for a title its index too.
struct PartPlace {
    int part = -1;  // -1: no part there
    int item = -1;
};
// The part drawn topmost at a client point; a title when the point is on its row.
PartPlace accessiblePartAt(MainWindow& window, Point p);

// Does what a click on the control does, through the click's own handler; a title is pressed as
// a press on its row. Nothing happens (false) for a part that is not shown (any more), has no
// action or is unavailable: a press asked for before a modal box came up and run while it is up
// opens no second box.
bool pressPart(MainWindow& window, const Control* control, int item);

// A screen reader's request to give the list the focus (takeFocus) and to select (+1) or
// deselect (-1) a title (selection 0: neither). Nothing changes (false) while the window takes
// no input (a part read before the box came up included), or for a part that can be neither
// focused nor selected.
bool selectPart(MainWindow& window, const AccessiblePart& part, bool takeFocus, int selection);

// What a screen reader says for a part, e.g. "Play, button" or "Titles, list, 3 items".
std::string spokenPart(const AccessiblePart& part, int titleCount);

}  // namespace reelstart
