#include "window/AccessibleParts.h"

#include "window/MainWindow.h"

namespace reelstart {

namespace {

// The parts' spoken names; their other names (the configuration language's, the checker's):
// docs/developers.md, "The window's parts and their names". A small button read aloud is named by
// what pressing it does.
std::string smallButtonName(const MainWindow& window, const FlatButton& button) {
    if (&button == &window.trayButton()) return trayActionName(window.trayState());
    if (&button == &window.closeButton()) return "Close";
    return "Minimize";
}

bool outsideWindow(const MainWindow& window, const Rect& r) {
    return r.empty() || r.right <= 0 || r.bottom <= 0 || r.left >= window.clientWidth() ||
           r.top >= window.clientHeight();
}

AccessiblePart partOf(const MainWindow& window, Control& control, PartRole role, std::string name, std::string action) {
    AccessiblePart part;
    part.control = &control;
    part.role = role;
    part.name = std::move(name);
    part.bounds = control.bounds();
    part.defaultAction = std::move(action);
    part.offscreen = outsideWindow(window, part.bounds);
    part.unavailable = !window.enabled();
    return part;
}

}  // namespace

std::vector<AccessiblePart> accessibleParts(MainWindow& window) {
    std::vector<AccessiblePart> parts;
    if (window.coverPicture_.visible() && window.coverPicture_.hasPicture())
        parts.push_back(partOf(window, window.coverPicture_, PartRole::Graphic, "Cover picture", ""));
    for (FlatButton* button : window.changingSmallButtons()) {
        if (!button->visible()) continue;
        parts.push_back(partOf(window, *button, PartRole::PushButton, smallButtonName(window, *button), "Press"));
        parts.back().hot = button->look() == FlatButton::Look::Hover;
        parts.back().pressed = button->look() == FlatButton::Look::Pressed;
    }
    for (TextLabel* label : window.changingTextCommands()) {
        if (label->visible()) parts.push_back(partOf(window, *label, PartRole::PushButton, label->caption(), "Press"));
    }
    FlatListBox& list = window.titleList_;
    if (list.visible()) {
        parts.push_back(partOf(window, list, PartRole::List, "Titles", list.selectedIndex() >= 0 ? "Play" : ""));
        parts.back().focusable = true;
        parts.back().focused = window.surface().focused() == &list;
    }
    if (window.statusStrip_.visible()) {
        parts.push_back(partOf(window, window.statusStrip_, PartRole::StaticText, window.statusStrip_.caption(),
                               window.debugMode() ? "Show menu" : ""));
    }
    return parts;
}

std::vector<AccessiblePart> accessibleTitles(MainWindow& window) {
    FlatListBox& list = window.titleList_;
    std::vector<AccessiblePart> titles;
    for (int i = 0; i < list.count(); ++i) {
        AccessiblePart title;
        title.control = &list;
        title.item = i;
        title.role = PartRole::ListItem;
        title.name = list.items()[static_cast<size_t>(i)];
        const int row = i - list.topIndex();
        if (row >= 0 && row < list.visibleRows()) title.bounds = list.rowRect(row).offset(list.left(), list.top());
        title.offscreen = title.bounds.empty() || outsideWindow(window, title.bounds);
        title.selectable = i <= FlatListBox::kMaxSelectable;
        title.selected = list.selected(i);
        title.unavailable = !window.enabled();
        if (title.selectable) title.defaultAction = "Play";
        titles.push_back(std::move(title));
    }
    return titles;
}

PartPlace accessiblePartAt(MainWindow& window, Point p) {
    const Control* under = window.surface().controlAt(p);
    if (!under) return {};
    const std::vector<AccessiblePart> parts = accessibleParts(window);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].control != under) continue;
        PartPlace place{static_cast<int>(i), -1};
        const FlatListBox& list = window.titleList();
        if (under == &list) {
            const int row = list.rowAt(Point{p.x - list.left(), p.y - list.top()});
            if (row >= 0 && list.topIndex() + row < list.count()) place.item = list.topIndex() + row;
        }
        return place;
    }
    return {};
}

bool pressPart(MainWindow& window, const Control* control, int item) {
    if (!window.enabled()) return false;
    if (control == &window.titleList_ && item >= 0) {
        for (const AccessiblePart& title : accessibleTitles(window)) {
            if (title.item == item && window.titleList_.visible() && !title.defaultAction.empty()) {
                window.titleList_.pressItem(item);
                return true;
            }
        }
        return false;
    }
    for (const AccessiblePart& part : accessibleParts(window)) {
        if (part.control != control || part.defaultAction.empty()) continue;
        // The list's own action plays its selected title, as a click on that title's row would.
        if (part.control == &window.titleList_)
            window.titleList_.pressItem(window.titleList_.selectedIndex());
        else
            part.control->click();
        return true;
    }
    return false;
}

bool selectPart(MainWindow& window, const AccessiblePart& part, bool takeFocus, int selection) {
    if (!window.enabled() || !(part.focusable || part.selectable)) return false;
    FlatListBox& list = window.titleList_;
    if (takeFocus) window.changingSurface().setFocus(&list);
    if (part.item >= 0 && part.selectable && selection != 0) list.setSelected(part.item, selection > 0);
    return true;
}

std::string spokenPart(const AccessiblePart& part, int titleCount) {
    std::string text = part.name;
    switch (part.role) {
        case PartRole::Graphic: text += ", graphic"; break;
        case PartRole::PushButton: text += ", button"; break;
        case PartRole::List:
            text += ", list, " + std::to_string(titleCount) + (titleCount == 1 ? " item" : " items");
            break;
        case PartRole::ListItem: text += ", list item"; break;
        case PartRole::StaticText: text += ", text"; break;
    }
    if (part.selected) text += ", selected";
    if (part.offscreen) text += ", off screen";
    if (part.unavailable) text += ", unavailable";
    if (!part.defaultAction.empty() && part.role != PartRole::PushButton) text += "; action: " + part.defaultAction;
    return text;
}

}  // namespace reelstart
