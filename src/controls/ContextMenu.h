#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace reelstart {

struct MenuItem {
    std::string caption;
    std::function<void()> onClick;
};

// A popup menu not attached to any control; opens at a screen point through the system's menu.
class ContextMenu {
public:
    explicit ContextMenu(Dialogs& dialogs) : dialogs_(dialogs) {}
    MenuItem& add(std::string caption);
    const std::vector<MenuItem>& items() const { return items_; }
    void popup(Point screen);  // runs the chosen item's onClick

private:
    Dialogs& dialogs_;
    std::vector<MenuItem> items_;
};

}  // namespace reelstart
