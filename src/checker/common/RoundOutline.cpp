#include "checker/common/RoundOutline.h"

#include <cmath>

#include "window/WindowDesign.h"

namespace reelstart::checker {

namespace {

// How many pixels each row of a corner leaves out, from the outermost row inwards, as the
// system's rounded-rectangle region of a 20 x 20 ellipse has them (observed under Wine). The
// region spans (0, 0) to (width - 1, height - 1): its right column and bottom row stay out. A
// window less than 21 pixels high squeezes the ellipse to its height.
static_assert(design::kCornerEllipse == 20, "the insets below are those of a 20 x 20 ellipse");
const int kTall[] = {7, 5, 4, 3, 2, 1, 1};
const int kHeight20[] = {7, 5, 3, 2, 2, 1, 1};
const int kHeight19[] = {7, 5, 3, 2, 1, 1};
const int kHeight18[] = {7, 4, 3, 2, 1, 1};

template <std::size_t N>
int insetFrom(const int (&table)[N], int row) {
    return row < static_cast<int>(N) ? table[row] : 0;
}

// Windows lower than the status strip never occur; an ellipse squeezed to their height stands in.
int sampledInset(int row, int boxHeight) {
    const double ry = boxHeight / 2.0;
    const double rx = design::kCornerEllipse / 2.0;
    const double dy = ry - (row + 0.5);
    if (dy <= 0) return 0;
    const double half = rx * std::sqrt(std::fmax(0.0, 1.0 - (dy / ry) * (dy / ry)));
    return static_cast<int>(std::ceil(rx - half - 0.5));
}

int insetOfRow(int row, int height) {
    if (height >= 21) return insetFrom(kTall, row);
    if (height == 20) return insetFrom(kHeight20, row);
    if (height == 19) return insetFrom(kHeight19, row);
    if (height == 18) return insetFrom(kHeight18, row);
    return sampledInset(row, height - 1);
}

}  // namespace

bool roundOutlineContains(int width, int height, Point p) {
    const int boxWidth = width - 1;
    const int boxHeight = height - 1;
    if (p.x < 0 || p.y < 0 || p.x >= boxWidth || p.y >= boxHeight) return false;
    const int row = p.y < boxHeight - 1 - p.y ? p.y : boxHeight - 1 - p.y;
    const int column = p.x < boxWidth - 1 - p.x ? p.x : boxWidth - 1 - p.x;
    return column >= insetOfRow(row, height);
}

}  // namespace reelstart::checker
