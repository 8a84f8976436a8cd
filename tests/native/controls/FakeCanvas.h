/*
 * Records the drawing of a control in tests: each draw call appends one DrawOp to a public list,
 * and no pixels are produced. A test paints a control onto the canvas, then reads the list
 * directly or filters it by kind, text, or exact rectangle and colour. List order is drawing
 * order, so a test can tell what lies over what. Ops pile up until the canvas is discarded, so two
 * paints on one canvas are recorded one after the other.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {

struct DrawOp {
    enum Kind { Fill, Frame, Line, Polygon, Text, Image } kind = Fill;
    Rect rect;                  // Fill, Frame; the clip of Text
    Point from, to;             // Line; the text's or picture's position in `from`
    std::vector<Point> points;  // Polygon
    Color color = 0;            // all but Image; the font's colour for Text
    std::string text;
    Font font;
    // Holds the address of the picture passed in, not a copy, so that picture must outlive the op;
    // null for the other kinds.
    const Picture* picture = nullptr;
};

// Records what is drawn, in order; measures text as FakeMeasure does.
class FakeCanvas : public Canvas {
public:
    std::vector<DrawOp> ops;

    int textWidth(const Font& f, const std::string& t) override { return measure_.textWidth(f, t); }
    int textHeight(const Font& f) override { return measure_.textHeight(f); }
    void fillRect(const Rect& r, Color c) override { ops.push_back(shape(DrawOp::Fill, r, c)); }
    void frameRect(const Rect& r, Color c) override { ops.push_back(shape(DrawOp::Frame, r, c)); }
    void line(Point a, Point b, Color c) override {
        DrawOp op = shape(DrawOp::Line, {}, c);
        op.from = a;
        op.to = b;
        ops.push_back(op);
    }
    void polygon(const std::vector<Point>& p, Color c) override {
        DrawOp op = shape(DrawOp::Polygon, {}, c);
        op.points = p;
        ops.push_back(op);
    }
    void text(const Rect& clip, int x, int y, const std::string& s, const Font& f) override {
        DrawOp op = shape(DrawOp::Text, clip, f.color);
        op.from = {x, y};
        op.text = s;
        op.font = f;
        ops.push_back(op);
    }
    void picture(const Picture& p, int x, int y) override {
        DrawOp op = shape(DrawOp::Image, {}, 0);
        op.from = {x, y};
        op.picture = &p;
        ops.push_back(op);
    }

    // Returns copies in drawing order, so index 0 is the first op of that kind.
    std::vector<DrawOp> of(DrawOp::Kind kind) const {
        std::vector<DrawOp> out;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(out),
                     [&](const DrawOp& op) { return op.kind == kind; });
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const DrawOp& op : of(DrawOp::Text)) out.push_back(op.text);
        return out;
    }
    // Compares the whole rectangle exactly, so one pixel's difference is a miss. Lines and
    // polygons carry a default rectangle; check their points instead.
    bool has(DrawOp::Kind kind, const Rect& r, Color c) const {
        return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
            return op.kind == kind && op.rect == r && op.color == c;
        });
    }

private:
    // Fills in what the kinds share; the callers add the rest, and other fields keep their
    // defaults.
    static DrawOp shape(DrawOp::Kind kind, const Rect& r, Color c) {
        DrawOp op;
        op.kind = kind;
        op.rect = r;
        op.color = c;
        return op;
    }
    FakeMeasure measure_;
};

}  // namespace reelstart::testing
