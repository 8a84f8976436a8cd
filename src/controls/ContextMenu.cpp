#include "controls/ContextMenu.h"

#include <utility>

namespace reelstart {

MenuItem& ContextMenu::add(std::string caption) {
    items_.push_back(MenuItem{std::move(caption), nullptr});
    return items_.back();
}

void ContextMenu::popup(Point screen) {
    std::vector<std::string> captions;
    captions.reserve(items_.size());
    for (const MenuItem& item : items_) captions.push_back(item.caption);
    int chosen = dialogs_.popupMenu(captions, screen);
    if (chosen < 0 || chosen >= static_cast<int>(items_.size())) return;
    // Copied, so a handler that changes the menu does not pull the function from under itself.
    std::function<void()> handler = items_[static_cast<std::size_t>(chosen)].onClick;
    if (handler) handler();
}

}  // namespace reelstart
