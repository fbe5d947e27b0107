/*
 * Paints small named icons out of filled shapes. DrawGlyph looks a name up in the table that
 * Painters keeps and calls the function found there with a centre, a side length s and two
 * colours, m and n. Offsets are fractions of s, so an icon scales with its square, and y grows
 * downwards. Later fills cover earlier ones, so the painters work from back to front, and the
 * order of their Fill calls is part of the picture.
 */
#include "tools/art/Glyphs.h"

#include <cmath>
#include <functional>
#include <map>

#include "tools/art/Font.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk{0.08f, 0.08f, 0.1f, 1};
const Rgba kWhite{1, 1, 1, 1};

using Painter = std::function<void(Canvas&, float cx, float cy, float s, Rgba m, Rgba n)>;

// Here s is the size of one font dot, not of the icon, so callers pass a small fraction of their
// own s. The outline is 0.4 of a dot but at least one pixel, which keeps it visible on tiny icons.
void Letter(Canvas& c, const std::string& text, float cx, float cy, float s, Rgba colour) {
    TextStyle style;
    style.dotWidth = style.dotHeight = s;
    style.colour = colour;
    style.outline = kInk;
    style.outlineWidth = std::max(1.0f, s * 0.4f);
    DrawTextCentred(c, text, cx, cy, style);
}

// The face covers all but the outer 0.06 s of the first disc, which stays as the rim. With s 100
// the sign's dots are 6.5 pixels, so a 5 by 7 letter measures 32.5 by 45.5 and sits within the
// inner ring of radius 30.
void Coin(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    c.Fill(Circle(x, y, s * 0.46f), Shade(m, -0.45f));
    c.Fill(Circle(x, y, s * 0.40f), m);
    c.Fill(Outline(Circle(x, y, s * 0.30f), s * 0.04f), Shade(m, -0.25f));
    Letter(c, "$", x, y, s * 0.065f, Shade(m, 0.6f));
}

// Two circles make the lobes and a triangle the point. With s 100, r is 22, the lobes are centred
// 20.9 to each side and the tip lies 42 below the centre.
void Heart(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    float r = s * 0.22f;
    // The same outline is filled twice, first grown by 0.05 s as the border and then at its own
    // size on top. Growing the parts instead of outlining them keeps borders from showing where
    // they overlap.
    auto body = [&](float grow, Rgba colour) {
        c.Fill(Circle(x - r * 0.95f, y - r * 0.55f, r + grow), colour);
        c.Fill(Circle(x + r * 0.95f, y - r * 0.55f, r + grow), colour);
        c.Fill(Triangle(x - 2 * r - grow, y - r * 0.2f, x + 2 * r + grow, y - r * 0.2f, x,
                        y + s * 0.42f + grow),
               colour);
    };
    body(s * 0.05f, Shade(m, -0.5f));
    body(0, m);
    c.Fill(Circle(x - r, y - r * 0.8f, r * 0.35f), Shade(m, 0.6f));
}

void Bolt(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // Corners are listed as x, y pairs in order around the edge; swapping pairs would make the
    // sides cross.
    std::vector<float> p = {x + 0.10f * s, y - 0.46f * s, x - 0.28f * s, y + 0.06f * s,
                            x - 0.02f * s, y + 0.06f * s, x - 0.12f * s, y + 0.46f * s,
                            x + 0.28f * s, y - 0.08f * s, x + 0.02f * s, y - 0.08f * s};
    // The border is filled before the body, so the body covers whatever part of it reaches inside.
    c.Fill(Outline(Polygon(p), s * 0.08f), Shade(m, -0.55f));
    c.Fill(Polygon(p), m);
}

void Gem(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    std::vector<float> outer = {x - 0.42f * s, y - 0.12f * s, x - 0.22f * s,
                                y - 0.36f * s, x + 0.22f * s, y - 0.36f * s,
                                x + 0.42f * s, y - 0.12f * s, x,
                                y + 0.42f * s};
    c.Fill(Outline(Polygon(outer), s * 0.07f), Shade(m, -0.6f));
    c.Fill(Polygon(outer), m);
    // The lower facet reuses the two side corners and the tip of the outer polygon, so its edges
    // meet the gem's exactly. Change those points together.
    c.Fill(Polygon({x - 0.42f * s, y - 0.12f * s, x + 0.42f * s, y - 0.12f * s, x, y + 0.42f * s}),
           Shade(m, -0.25f));
    // The small facet's top left corner is also a corner of the outer polygon.
    c.Fill(Polygon({x - 0.22f * s, y - 0.36f * s, x - 0.05f * s, y - 0.36f * s, x - 0.2f * s,
                    y - 0.12f * s}),
           Shade(m, 0.55f));
}

void StarGlyph(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    c.Fill(Outline(Star(x, y, s * 0.46f, s * 0.2f), s * 0.06f), Shade(m, -0.6f));
    c.Fill(Star(x, y, s * 0.46f, s * 0.2f), m);
}

// Spreads the stars evenly about x. Three stars sit at -0.32 s, 0 and 0.32 s, two at -0.16 s and
// 0.16 s. A star in a row is about 0.37 s wide, so neighbouring arms overlap slightly and the
// right one lies on top. A single star keeps the full size.
void Stars(Canvas& c, float x, float y, float s, Rgba m, int count) {
    for (int i = 0; i < count; ++i) {
        float dx = (i - (count - 1) / 2.0f) * s * 0.32f;
        StarGlyph(c, x + dx, y, s * (count == 1 ? 1.0f : 0.42f), m, m);
    }
}

// The whole star in the second colour supplies the border and the right half; the main colour then
// covers the left half only.
void HalfStar(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    StarGlyph(c, x, y, s, n, n);
    Shape left = Star(x, y, s * 0.46f, s * 0.2f);
    auto d = left.distance;
    // The larger of two signed distances is their intersection, and px - x is negative left of the
    // centre. The old function is captured by value because the assignment replaces it. The bounds
    // stay those of the whole star, which still contain the half.
    left.distance = [d, x](float px, float py) { return std::max(d(px, py), px - x); };
    c.Fill(left, m);
}

// The triangle is built pointing up and turned about the icon's centre, not its own. The table
// passes 0 for up, pi / 2 for left, pi for down and -pi / 2 for right, so a positive angle turns
// it counter-clockwise on screen.
void Chevron(Canvas& c, float x, float y, float s, Rgba m, float angle) {
    Shape head =
        Triangle(x - 0.36f * s, y + 0.2f * s, x + 0.36f * s, y + 0.2f * s, x, y - 0.26f * s);
    c.Fill(Outline(Rotated(head, x, y, angle), s * 0.08f), kInk);
    c.Fill(Rotated(head, x, y, angle), m);
}

void BigArrow(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // Points up; tall pictures keep it narrow.
    Shape head =
        Triangle(x - 0.34f * s, y - 0.05f * s, x + 0.34f * s, y - 0.05f * s, x, y - 0.48f * s);
    // The shaft starts 0.05 s above the head's base, so the two overlap and leave no gap.
    Shape shaft = RoundRect(x - 0.13f * s, y - 0.1f * s, 0.26f * s, 0.58f * s, 0.05f * s);
    // Both borders come before both fills; otherwise the second part's border would cut across the
    // first where they join.
    for (const Shape& part : {head, shaft}) {
        c.Fill(Outline(part, s * 0.06f), kInk);
    }
    c.Fill(shaft, m);
    c.Fill(head, m);
}

void Check(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    float w = s * 0.09f;
    // The wide ink strokes, 1.7 times the coloured ones, are both laid before any colour.
    // Finishing one stroke at a time would put the second stroke's ink over the first at the
    // corner.
    for (auto [grow, colour] : {std::pair{w * 1.7f, kInk}, std::pair{w, m}}) {
        c.Fill(Segment(x - 0.32f * s, y, x - 0.08f * s, y + 0.26f * s, grow), colour);
        c.Fill(Segment(x - 0.08f * s, y + 0.26f * s, x + 0.36f * s, y - 0.3f * s, grow), colour);
    }
}

void Cross(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    float w = s * 0.09f, r = s * 0.3f;
    // Ink first for both diagonals, so that no dark edge crosses the colour in the middle.
    for (auto [grow, colour] : {std::pair{w * 1.7f, kInk}, std::pair{w, m}}) {
        c.Fill(Segment(x - r, y - r, x + r, y + r, grow), colour);
        c.Fill(Segment(x - r, y + r, x + r, y - r, grow), colour);
    }
}

void Lock(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    // The shackle is a full ring whose lower part, down to about y + 0.08 s, is hidden by the body
    // filled next. It must therefore come first.
    c.Fill(Outline(Circle(x, y - 0.12f * s, 0.2f * s), 0.09f * s), Shade(n, -0.2f));
    c.Fill(RoundRect(x - 0.32f * s, y - 0.1f * s, 0.64f * s, 0.5f * s, 0.07f * s), Shade(m, -0.5f));
    c.Fill(RoundRect(x - 0.28f * s, y - 0.06f * s, 0.56f * s, 0.42f * s, 0.05f * s), m);
    // A disc and a slot starting at its centre form the keyhole.
    c.Fill(Circle(x, y + 0.1f * s, 0.07f * s), kInk);
    c.Fill(RoundRect(x - 0.03f * s, y + 0.1f * s, 0.06f * s, 0.14f * s, 0.02f * s), kInk);
}

void Pause(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // The bars are 0.16 s wide and centred 0.17 s to each side, which leaves a gap of 0.18 s
    // between them.
    for (float dx : {-0.17f, 0.17f}) {
        Shape bar = RoundRect(x + dx * s - 0.08f * s, y - 0.3f * s, 0.16f * s, 0.6f * s, 0.03f * s);
        c.Fill(Outline(bar, 0.07f * s), kInk);
        c.Fill(bar, m);
    }
}

void Play(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    Shape t =
        Triangle(x - 0.22f * s, y - 0.32f * s, x - 0.22f * s, y + 0.32f * s, x + 0.32f * s, y);
    c.Fill(Outline(t, 0.07f * s), kInk);
    c.Fill(t, m);
}

void Fast(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // The triangles span -0.36 s to -0.04 s and -0.02 s to 0.3 s. Each is finished before the
    // next, so the right one's border may lie on the left one and keeps them apart to the eye.
    for (float dx : {-0.2f, 0.14f}) {
        Shape t = Triangle(x + (dx - 0.16f) * s, y - 0.26f * s, x + (dx - 0.16f) * s, y + 0.26f * s,
                           x + (dx + 0.16f) * s, y);
        c.Fill(Outline(t, 0.06f * s), kInk);
        c.Fill(t, m);
    }
}

void Back(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    Shape head =
        Triangle(x - 0.4f * s, y, x - 0.08f * s, y - 0.28f * s, x - 0.08f * s, y + 0.28f * s);
    // The tail begins 0.04 s inside the head, and the head is filled last to cover that end.
    Shape tail = RoundRect(x - 0.12f * s, y - 0.1f * s, 0.5f * s, 0.2f * s, 0.05f * s);
    for (const Shape& part : {head, tail}) {
        c.Fill(Outline(part, 0.07f * s), kInk);
    }
    c.Fill(tail, m);
    c.Fill(head, m);
}

void Pin(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    Shape head = Circle(x, y - 0.12f * s, 0.26f * s);
    Shape point =
        Triangle(x - 0.2f * s, y + 0.0f * s, x + 0.2f * s, y + 0.0f * s, x, y + 0.44f * s);
    // A translucent shadow beneath the tip, laid first so that the pin stands on it.
    c.Fill(Ellipse(x, y + 0.42f * s, 0.2f * s, 0.06f * s), WithAlpha(kInk, 0.5f));
    // The point's base runs through the head, so both borders go under both fills to keep the
    // joint free of ink.
    for (const Shape& part : {head, point}) {
        c.Fill(Outline(part, 0.07f * s), kInk);
    }
    c.Fill(point, m);
    c.Fill(head, m);
    c.Fill(Circle(x, y - 0.12f * s, 0.11f * s), n);
}

void House(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    Shape roof =
        Triangle(x - 0.42f * s, y - 0.02f * s, x + 0.42f * s, y - 0.02f * s, x, y - 0.42f * s);
    // The wall reaches 0.02 s above the roof's base; the roof, filled later, hides that edge.
    Shape wall = RoundRect(x - 0.3f * s, y - 0.04f * s, 0.6f * s, 0.42f * s, 0.02f * s);
    for (const Shape& part : {roof, wall}) {
        c.Fill(Outline(part, 0.06f * s), kInk);
    }
    c.Fill(wall, n);
    c.Fill(roof, m);
    // The door ends at y + 0.38 s, exactly the bottom of the wall.
    c.Fill(RoundRect(x - 0.08f * s, y + 0.14f * s, 0.16f * s, 0.24f * s, 0.02f * s),
           Shade(m, -0.4f));
}

void Mountain(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    Shape big = Triangle(x - 0.45f * s, y + 0.36f * s, x + 0.25f * s, y + 0.36f * s, x - 0.1f * s,
                         y - 0.38f * s);
    Shape small = Triangle(x - 0.05f * s, y + 0.36f * s, x + 0.47f * s, y + 0.36f * s,
                           x + 0.22f * s, y - 0.12f * s);
    for (const Shape& part : {big, small}) {
        c.Fill(Outline(part, 0.06f * s), kInk);
    }
    // The small peak is filled first so that the big one stands in front where they overlap.
    c.Fill(small, Shade(m, -0.2f));
    c.Fill(big, m);
    // The cap's lower corners follow the big peak's slopes. At y - 0.13 s, about a third of the
    // way down, the sides are near x - 0.218 s and x + 0.018 s, which the cap rounds to -0.22 and
    // 0.02. Moving the peak means working them out again.
    c.Fill(Triangle(x - 0.22f * s, y - 0.13f * s, x + 0.02f * s, y - 0.13f * s, x - 0.1f * s,
                    y - 0.38f * s),
           n);
}

void Compass(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    c.Fill(Circle(x, y, 0.44f * s), kInk);
    c.Fill(Circle(x, y, 0.38f * s), n);
    // The two needle halves share their base through the centre and differ only in direction and
    // colour.
    c.Fill(Triangle(x - 0.1f * s, y, x + 0.1f * s, y, x, y - 0.34f * s), m);
    c.Fill(Triangle(x - 0.1f * s, y, x + 0.1f * s, y, x, y + 0.34f * s), Shade(n, -0.5f));
}

void Magnet(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    Shape u = Minus(Circle(x, y, 0.36f * s), Circle(x, y, 0.16f * s));
    auto d = u.distance;
    // Keeps the ring's lower half: y - py is positive above the centre, and taking the maximum
    // cuts that part off.
    u.distance = [d, y, s](float px, float py) { return std::max(d(px, py), y - 0.0f * s - py); };
    // The legs continue the half ring upwards, with the same outer 0.36 s and inner 0.16 s. The
    // slot cut between them overshoots the block by 0.04 s at top and bottom, so no thin strip is
    // left at either end.
    Shape legs = Minus(RoundRect(x - 0.36f * s, y - 0.36f * s, 0.72f * s, 0.36f * s, 0),
                       RoundRect(x - 0.16f * s, y - 0.4f * s, 0.32f * s, 0.44f * s, 0));
    c.Fill(Outline(u, 0.06f * s), kInk);
    c.Fill(Outline(legs, 0.06f * s), kInk);
    c.Fill(u, m);
    c.Fill(legs, m);
    // The tips start 0.02 s above the legs and so cover their ends fully.
    c.Fill(RoundRect(x - 0.36f * s, y - 0.38f * s, 0.2f * s, 0.14f * s, 0), n);
    c.Fill(RoundRect(x + 0.16f * s, y - 0.38f * s, 0.2f * s, 0.14f * s, 0), n);
}

void Missile(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    // Points up-right.
    Shape body = RoundRect(x - 0.1f * s, y - 0.36f * s, 0.2f * s, 0.62f * s, 0.1f * s);
    Shape fins =
        Triangle(x - 0.24f * s, y + 0.3f * s, x + 0.24f * s, y + 0.3f * s, x, y + 0.02f * s);
    // The parts are laid out pointing straight up and turned 45 degrees about the common centre,
    // which keeps them aligned. A part added here needs the same turn.
    float turn = kPi / 4;
    // The disc at the tail goes first, so the fins and body cover its upper part.
    c.Fill(Rotated(Circle(x, y + 0.36f * s, 0.14f * s), x, y, -turn), Shade(n, 0.3f));
    for (const Shape& part : {fins, body}) {
        c.Fill(Rotated(Outline(part, 0.06f * s), x, y, -turn), kInk);
    }
    c.Fill(Rotated(fins, x, y, -turn), n);
    c.Fill(Rotated(body, x, y, -turn), m);
}

void Snowflake(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // The ink pass finishes the whole flake before the coloured pass starts, so the crossing
    // strokes show no dark edges.
    for (auto [grow, colour] : {std::pair{0.09f * s, kInk}, std::pair{0.045f * s, m}}) {
        for (int i = 0; i < 3; ++i) {
            // Three lines through the centre, at 90, 150 and 210 degrees, make six arms.
            float a = kPi / 3 * i + kPi / 2;
            float dx = std::cos(a) * 0.42f * s, dy = std::sin(a) * 0.42f * s;
            c.Fill(Segment(x - dx, y - dy, x + dx, y + dy, grow), colour);
            for (float side : {-1.0f, 1.0f}) {
                // The twigs start 0.55 of the way out; side picks one of the line's two ends.
                float bx = x + dx * 0.55f * side, by = y + dy * 0.55f * side;
                for (float t : {-0.6f, 0.6f}) {
                    float ba = a + t;
                    // Subtracting the direction, with side as its sign, sends both twigs back
                    // towards the centre, 0.6 radians to either side of the arm.
                    c.Fill(Segment(bx, by, bx - std::cos(ba) * 0.16f * s * side,
                                   by - std::sin(ba) * 0.16f * s * side, grow),
                           colour);
                }
            }
        }
    }
}

void Bomb(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    // The ink disc is 0.05 s larger than the coloured one on the same centre, and that difference
    // is the border.
    c.Fill(Circle(x - 0.04f * s, y + 0.06f * s, 0.36f * s), kInk);
    c.Fill(Circle(x - 0.04f * s, y + 0.06f * s, 0.31f * s), m);
    c.Fill(Circle(x - 0.14f * s, y - 0.04f * s, 0.09f * s), Shade(m, 0.5f));
    c.Fill(Segment(x + 0.16f * s, y - 0.18f * s, x + 0.3f * s, y - 0.34f * s, 0.05f * s), kInk);
    c.Fill(Star(x + 0.33f * s, y - 0.38f * s, 0.13f * s, 0.05f * s), n);
}

void Plus(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // Both ink bars precede the coloured ones, which keeps the crossing clear.
    for (auto [grow, colour] : {std::pair{0.15f * s, kInk}, std::pair{0.09f * s, m}}) {
        c.Fill(Segment(x - 0.3f * s, y, x + 0.3f * s, y, grow), colour);
        c.Fill(Segment(x, y - 0.3f * s, x, y + 0.3f * s, grow), colour);
    }
}

void Dollar(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    Letter(c, "$", x, y, s * 0.1f, m);
}

void Ring(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    // Only the band is filled, so whatever lies under the middle stays visible.
    c.Fill(Outline(Circle(x, y, 0.42f * s), 0.08f * s), m);
}

void Dot(Canvas& c, float x, float y, float s, Rgba m, Rgba) {
    c.Fill(Circle(x, y, 0.3f * s), m);
}

void Jet(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    // Seen from above, flying right.
    Shape body = RoundRect(x - 0.46f * s, y - 0.07f * s, 0.92f * s, 0.14f * s, 0.07f * s);
    Shape wings =
        Polygon({x + 0.08f * s, y, x - 0.18f * s, y - 0.42f * s, x - 0.3f * s, y - 0.42f * s,
                 x - 0.16f * s, y, x - 0.3f * s, y + 0.42f * s, x - 0.18f * s, y + 0.42f * s});
    Shape tail =
        Polygon({x - 0.3f * s, y, x - 0.44f * s, y - 0.18f * s, x - 0.5f * s, y - 0.18f * s,
                 x - 0.42f * s, y, x - 0.5f * s, y + 0.18f * s, x - 0.44f * s, y + 0.18f * s});
    // A translucent copy of the wings, moved right and down, serves as the shadow and must lie
    // under the parts.
    c.Fill(Moved(wings, 0.06f * s, 0.1f * s), WithAlpha(kInk, 0.3f));
    // Each part gets its border and fill before the next, so the body's border is drawn over the
    // wings and tail and sets it off from them.
    for (const Shape& part : {wings, tail, body}) {
        c.Fill(Outline(part, 0.04f * s), kInk);
        c.Fill(part, m);
    }
    c.Fill(Ellipse(x + 0.28f * s, y, 0.1f * s, 0.04f * s), n);
}

void Body(Canvas& c, float x, float y, float s, Rgba m, Rgba n) {
    // A soldier's outline for the equipment panel, head up.
    Rgba fill = WithAlpha(m, 0.55f);
    c.Fill(Circle(x, y - 0.36f * s, 0.1f * s), fill);
    // The fill is translucent, so overlapping parts would show as patches. The parts are therefore
    // kept apart: the head ends at y - 0.26 s above a torso starting at y - 0.24 s, and the legs
    // begin at y + 0.16 s, where the torso ends.
    c.Fill(RoundRect(x - 0.2f * s, y - 0.24f * s, 0.4f * s, 0.4f * s, 0.08f * s), fill);
    c.Fill(RoundRect(x - 0.3f * s, y - 0.22f * s, 0.08f * s, 0.34f * s, 0.04f * s), fill);
    c.Fill(RoundRect(x + 0.22f * s, y - 0.22f * s, 0.08f * s, 0.34f * s, 0.04f * s), fill);
    c.Fill(RoundRect(x - 0.17f * s, y + 0.16f * s, 0.14f * s, 0.32f * s, 0.05f * s), fill);
    c.Fill(RoundRect(x + 0.03f * s, y + 0.16f * s, 0.14f * s, 0.32f * s, 0.05f * s), fill);
    c.Fill(
        Outline(RoundRect(x - 0.2f * s, y - 0.24f * s, 0.4f * s, 0.4f * s, 0.08f * s), 0.015f * s),
        n);
}

// The table is built on the first call and then shared, so DrawGlyph and IsGlyph agree on the
// names. Short lambdas fix the count or angle for painters that take a number instead of the
// second colour.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters = {
        {"coin", Coin},
        {"heart", Heart},
        {"bolt", Bolt},
        {"gem", Gem},
        {"star", StarGlyph},
        {"halfstar", HalfStar},
        {"star2",
         [](Canvas& c, float x, float y, float s, Rgba m, Rgba) { Stars(c, x, y, s, m, 2); }},
        {"star3",
         [](Canvas& c, float x, float y, float s, Rgba m, Rgba) { Stars(c, x, y, s, m, 3); }},
        {"up",
         [](Canvas& c, float x, float y, float s, Rgba m, Rgba) { Chevron(c, x, y, s, m, 0); }},
        {"down",
         [](Canvas& c, float x, float y, float s, Rgba m, Rgba) { Chevron(c, x, y, s, m, kPi); }},
        {"left", [](Canvas& c, float x, float y, float s, Rgba m,
                    Rgba) { Chevron(c, x, y, s, m, kPi / 2); }},
        {"right", [](Canvas& c, float x, float y, float s, Rgba m,
                     Rgba) { Chevron(c, x, y, s, m, -kPi / 2); }},
        {"arrow", BigArrow},
        {"check", Check},
        {"cross", Cross},
        {"lock", Lock},
        {"pause", Pause},
        {"play", Play},
        {"fast", Fast},
        {"back", Back},
        {"pin", Pin},
        {"house", House},
        {"mountain", Mountain},
        {"compass", Compass},
        {"magnet", Magnet},
        {"missile", Missile},
        {"snowflake", Snowflake},
        {"bomb", Bomb},
        {"plus", Plus},
        {"dollar", Dollar},
        {"ring", Ring},
        {"dot", Dot},
        {"jet", Jet},
        {"body", Body},
    };
    return painters;
}

}  // namespace

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. Subtracting pi / 2
// puts the first at (cx, cy - outer), so with turn 0 one arm points up.
Shape Star(float cx, float cy, float outer, float inner, float turn) {
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = turn - kPi / 2 + kPi / 5 * i;
        p.push_back(cx + r * std::cos(a));
        p.push_back(cy + r * std::sin(a));
    }
    return Polygon(std::move(p));
}

Shape Triangle(float x0, float y0, float x1, float y1, float x2, float y2) {
    return Polygon({x0, y0, x1, y1, x2, y2});
}

// An unknown name returns before anything is painted, so the canvas is left as it was.
bool DrawGlyph(Canvas& canvas, const std::string& shape, float cx, float cy, float size, Rgba main,
               Rgba second) {
    auto it = Painters().find(shape);
    if (it == Painters().end()) {
        return false;
    }
    it->second(canvas, cx, cy, size, main, second);
    return true;
}

bool IsGlyph(const std::string& shape) {
    return Painters().count(shape) != 0;
}

}  // namespace art
