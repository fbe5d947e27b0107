/*
 * Draws the pictures that the content names and collects them, with their file names, in three
 * frame lists. DrawUnits drives the work: it settles the tower styles first, because towers, their
 * shots and some icons share them, then goes through towers, enemies, effects, items, magics and
 * events. Looks and colours come from recipes, with built-in ones where a recipe is silent. The
 * drawing functions place parts with a Pen, which turns local units into pixels at a given facing.
 * Drawing goes on after a recipe error, and the shared error string decides the result at the end.
 */
#include "tools/art/Units.h"

#include <cmath>
#include <set>

#include "content/SkillData.h"
#include "tools/art/FixedArt.h"
#include "tools/art/Font.h"
#include "tools/art/Glyphs.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk{0.08f, 0.08f, 0.1f, 1};
const Rgba kShadow{0, 0, 0, 0.35f};
const char* const kKindNames[5] = {"gun", "tank", "tower", "ml", "radar"};
// Runs parallel to kKindNames: one kind number indexes both, so "ml" gets the launcher and "radar"
// the dish. Keep the two in the same order.
const char* const kDefaultTowerLooks[5] = {"gun", "cannon", "coil", "launcher", "dish"};

constexpr int kTowerSide = 80;  // one board tile
constexpr int kEnemySide = 72;

// Draws shapes given in a frame that faces +x, turned to the facing and centred on (cx, cy).
struct Pen {
    // Held by reference, so the canvas has to outlive its pen.
    Canvas& c;
    float cx, cy, angle, unit;  // unit: pixels per local unit

    // The shape is moved to the centre before it is turned about that centre. The other order
    // would swing it round the canvas origin. The angle is in radians; callers convert from
    // degrees.
    Shape Turn(Shape s) const { return Rotated(Moved(s, cx, cy), cx, cy, angle); }
    void Box(float x, float y, float w, float h, float r, Rgba colour) const {
        c.Fill(Turn(RoundRect(x * unit, y * unit, w * unit, h * unit, r * unit)), colour);
    }
    void Disc(float x, float y, float r, Rgba colour) const {
        c.Fill(Turn(Circle(x * unit, y * unit, r * unit)), colour);
    }
    void Oval(float x, float y, float rx, float ry, Rgba colour) const {
        c.Fill(Turn(Ellipse(x * unit, y * unit, rx * unit, ry * unit)), colour);
    }
    void Line(float x0, float y0, float x1, float y1, float w, Rgba colour) const {
        // The width given is the full one; Segment receives half of it.
        c.Fill(Turn(Segment(x0 * unit, y0 * unit, x1 * unit, y1 * unit, w * unit / 2)), colour);
    }
    // A box with a dark rim, the usual way parts are drawn.
    void Part(float x, float y, float w, float h, float r, Rgba colour) const {
        // The rim is a larger box painted first, one local unit wider on each side, so it grows
        // with the drawing's scale. Parts painted later cover earlier ones, which makes the order
        // of calls the stacking order.
        Box(x - 1, y - 1, w + 2, h + 2, r + 1, Shade(colour, -0.6f));
        Box(x, y, w, h, r, colour);
    }
    void Round(float x, float y, float r, Rgba colour) const {
        Disc(x, y, r + 1, Shade(colour, -0.6f));
        Disc(x, y, r, colour);
    }
};

struct TowerStyle {
    std::string look;
    Rgba colour, accent;
};

// The position is in the pen's frame, so the flash turns with the muzzle.
void Flash(const Pen& p, float x, float y, float size, Rgba accent) {
    p.c.Fill(p.Turn(Star(x * p.unit, y * p.unit, size * p.unit, size * 0.4f * p.unit)),
             Shade(accent, 0.5f));
    p.Disc(x, y, size * 0.35f, {1, 1, 0.85f, 1});
}

// One tower frame in local units of a 40-unit tile, facing the pen's angle; frame 1 fires.
void DrawTower(Canvas& c, float unit, const TowerStyle& s, int branch, float angle, int frame,
               bool animate) {
    // The centre comes from the canvas and the scale from the caller, so one drawing serves both
    // the board tile and the differently sized icons.
    float mid = c.width() / 2.0f;
    // This pen never turns: the shadow, base plate and studs stay square to the tile while the
    // weapon above them faces its target.
    Pen flat{c, mid, mid, 0, unit};
    Rgba base = Shade(s.colour, -0.35f - 0.08f * branch);
    flat.Disc(1.5f, 2, 17, kShadow);
    // The plate grows with the branch: 30, 32 and 34 units. At branch 2 the corner radius is half
    // the side, 17, which makes it round.
    float side = 30 + 2 * branch;
    flat.Part(-side / 2, -side / 2, side, side, branch == 2 ? side / 2 : 5, base);
    for (float bx : {-1.0f, 1.0f}) {
        for (float by : {-1.0f, 1.0f}) {
            flat.Disc(bx * (side / 2 - 4), by * (side / 2 - 4), 1.3f, Shade(base, 0.35f));
        }
    }
    if (branch > 0) {
        flat.Box(-side / 2 + 2, -side / 2 + 2, side - 4, 2.5f, 1, s.accent);
    }
    // An animated tower uses its frame number for movement instead, so its second frame must not
    // show a shot.
    bool firing = frame == 1 && !animate;
    float recoil = firing ? 2.5f : 0;
    Pen p{c, mid, mid, angle * kPi / 180, unit};
    Rgba body = Shade(s.colour, 0.08f * branch);
    if (s.look == "cannon") {
        p.Part(-13, -10, 26, 20, 3, Shade(body, -0.15f));
        p.Box(-13, -12, 26, 3.5f, 1, kInk);
        p.Box(-13, 8.5f, 26, 3.5f, 1, kInk);
        // Drawn before the turret, which covers the rear end of the barrel even when recoil pulls
        // it back 2.5 units.
        p.Part(-3 - recoil, -3.2f, 24, 6.4f + branch, 1.5f, Shade(body, -0.3f));
        p.Round(-2, 0, 7.5f, body);
        p.Disc(-3, -2, 2.5f, Shade(body, 0.4f));
        if (firing) {
            Flash(p, 22, 0, 6, s.accent);
        }
    } else if (s.look == "coil") {
        flat.Round(0, 0, 11, Shade(body, -0.2f));
        // This fill bypasses the pen, so the centre, radius and line width have to be given in
        // pixels.
        flat.c.Fill(Outline(Circle(mid, mid, 8 * unit), 1.5f * unit), s.accent);
        p.Part(2, -2.5f, 12, 5, 2, Shade(body, 0.1f));
        p.Round(15, 0, 3.5f + branch * 0.7f, firing ? Rgba{1, 1, 1, 1} : s.accent);
        if (firing) {
            p.Disc(15, 0, 7, WithAlpha(s.accent, 0.5f));
        }
    } else if (s.look == "launcher") {
        // The housing slides back by half the usual recoil, 1.25 units.
        p.Part(-10 + recoil * -0.5f, -10, 22, 20, 3, body);
        int rows = branch == 2 ? 3 : 2;
        for (int i = 0; i < rows; ++i) {
            // Spreads the tubes evenly over the 20-unit housing: two rows sit at -5 and 5, three
            // at about -6.7, 0 and 6.7.
            float y = -10 + 20.0f * (i + 0.5f) / rows;
            p.Part(6, y - 2.6f, 10, 5.2f, 1.5f, Shade(body, -0.35f));
            // Only the first tube lights up, as if one missile leaves at a time.
            p.Disc(16, y, 2.2f, (firing && i == 0) ? Rgba{1, 0.9f, 0.4f, 1} : s.accent);
        }
        p.Box(-8, -3, 10, 6, 1.5f, Shade(body, 0.3f));
    } else if (s.look == "dish") {
        // Four frames of 90 degrees make a full turn, starting from the facing. Without animation
        // both frames look alike.
        float spin = animate ? frame * 90.0f : 0;
        Pen d{c, mid, mid, (angle + spin) * kPi / 180, unit};
        flat.Round(0, 0, 6, Shade(body, -0.2f));
        d.Line(0, 0, 8, 0, 2.5f, kInk);
        d.Oval(9, 0, 4, 13, Shade(body, -0.5f));
        d.Oval(8.5f, 0, 3, 12, body);
        d.Disc(12, 0, 2, s.accent);
        flat.Disc(0, 0, 3, s.accent);
    } else {
        // Any look not named above ends up here and is drawn as a gun.
        int barrels = branch + 1;
        for (int i = 0; i < barrels; ++i) {
            // Centres the barrels on the axis: one lies at 0, two at -2.25 and 2.25, three at
            // -4.5, 0 and 4.5.
            float y = (i - (barrels - 1) / 2.0f) * 4.5f;
            p.Part(0 - recoil, y - 1.8f, 19, 3.6f, 1.2f, Shade(body, -0.4f));
            if (firing) {
                Flash(p, 20, y, 4, s.accent);
            }
        }
        p.Round(-1, 0, 9, body);
        p.Box(-6, -3, 7, 6, 2, Shade(body, 0.35f));
        p.Disc(4, 0, 2, s.accent);
    }
}

struct EnemyStyle {
    std::string look;
    Rgba colour;
};

// One walking frame (0 to 3) of an enemy, in a 36-unit picture, facing the pen's angle.
void DrawEnemy(Canvas& c, const EnemyStyle& s, bool healer, float angle, int frame) {
    float mid = c.width() / 2.0f, unit = c.width() / 36.0f;
    Pen p{c, mid, mid, angle * kPi / 180, unit};
    // Runs 0, 1, 0, -1 over the four frames, so whatever it moves swings to both sides and the
    // last frame leads back to the first.
    float phase = std::sin(frame * kPi / 2);
    Rgba body = s.colour, dark = Shade(s.colour, -0.4f), light = Shade(s.colour, 0.35f);
    if (s.look == "heli" || s.look == "plane") {
        // The shift is in the pen's centre, not in the local coordinates, so the shadow falls to
        // the lower right whichever way the aircraft faces.
        Pen shadow{c, mid + 4 * unit, mid + 7 * unit, angle * kPi / 180, unit};
        if (s.look == "heli") {
            shadow.Oval(0, 0, 11, 6, kShadow);
            p.Line(-4, 0, -15, 0, 3, dark);
            p.Part(-17, -4, 4, 8, 1, dark);
            p.Oval(2, 0, 10, 6.5f, Shade(body, -0.5f));
            p.Oval(2, 0, 9, 5.5f, body);
            p.Oval(7, 0, 3.5f, 3.5f, {0.6f, 0.85f, 1, 1});
            // The rotor turns 45 degrees a frame. Its two crossed blades look the same after 90,
            // so the picture alternates between two positions.
            float rotor = frame * kPi / 4;
            for (int i = 0; i < 2; ++i) {
                float a = rotor + i * kPi / 2;
                p.Line(2 - 15 * std::cos(a), -15 * std::sin(a), 2 + 15 * std::cos(a),
                       15 * std::sin(a), 1.6f, WithAlpha(kInk, 0.8f));
            }
            p.Disc(2, 0, 1.8f, kInk);
        } else {
            // The glyph call takes no angle, so the jet is drawn unturned on a canvas of its own
            // and rotated as pixels afterwards.
            Canvas plane(c.width(), c.height());
            DrawGlyph(plane, "jet", mid, mid, 30 * unit, body, {0.6f, 0.85f, 1, 1});
            Canvas turned(c.width(), c.height());
            // The glyph faces right; turn it by sampling the picture backwards.
            float a = angle * kPi / 180, ca = std::cos(a), sa = std::sin(a);
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x) {
                    float dx = x + 0.5f - mid, dy = y + 0.5f - mid;
                    // Going from each target pixel to its source leaves no holes, which the
                    // forward direction could. Sampling starts at the pixel's centre: at angle 0
                    // the half is floored away and each pixel maps to itself.
                    int sx = static_cast<int>(std::floor(mid + ca * dx - sa * dy));
                    int sy = static_cast<int>(std::floor(mid + sa * dx + ca * dy));
                    // Corners of the target can map outside the source picture; they stay clear.
                    if (sx >= 0 && sy >= 0 && sx < c.width() && sy < c.height()) {
                        Rgba px = plane.At(sx, sy);
                        if (px.a > 0) {
                            turned.Blend(x, y, px, 1);
                        }
                    }
                }
            }
            // The jet's own alpha serves as coverage for the shadow colour, so the shadow has the
            // outline of the turned jet.
            Canvas shade(c.width(), c.height());
            for (int y = 0; y < c.height(); ++y) {
                for (int x = 0; x < c.width(); ++x) {
                    float a2 = turned.At(x, y).a;
                    if (a2 > 0) {
                        shade.Blend(x, y, kShadow, a2);
                    }
                }
            }
            // On a 72-pixel canvas the offset is 8 and 14 pixels, the same as for the helicopter.
            // The shadow goes down first, then the flame, then the jet over both.
            c.Draw(shade, static_cast<int>(4 * unit), static_cast<int>(7 * unit));
            // The flame's length switches between 60% and 100% on alternate frames.
            float flame = 0.6f + 0.4f * std::fabs(phase);
            p.Oval(-15, 0, 3 * flame, 1.6f, {1, 0.6f, 0.2f, 0.9f});
            c.Draw(turned, 0, 0);
        }
        // The ground shadow and the walking figures below are for the other looks.
        return;
    }
    p.Oval(1, 1.5f, 12, 10, kShadow);
    if (s.look == "buggy") {
        for (float wx : {-8.0f, 7.0f}) {
            for (float wy : {-8.5f, 8.5f}) {
                p.Part(wx - 3.5f, wy - 2.2f, 7, 4.4f, 1.5f, kInk);
                // The grey mark slides back and forth along the tyre, so the wheels seem to turn.
                p.Line(wx - 2 + phase * 1.5f, wy, wx + phase * 1.5f, wy, 1, {0.5f, 0.5f, 0.5f, 1});
            }
        }
        p.Part(-11, -7, 22, 14, 4, body);
        p.Box(1, -5, 5, 10, 2, {0.6f, 0.85f, 1, 1});
        p.Box(-9, -2, 8, 4, 1, dark);
    } else if (s.look == "tank") {
        for (float wy : {-10.0f, 6.0f}) {
            p.Part(-12, wy, 24, 4, 1.5f, kInk);
            for (int i = 0; i < 6; ++i) {
                // Six marks stand 4 units apart and advance 1 unit a frame. A fifth frame would
                // put each where its neighbour began, so the four loop without a jump.
                float x = -11 + std::fmod(i * 4 + frame, 24.0f);
                p.Line(x, wy + 0.5f, x, wy + 3.5f, 0.8f, {0.45f, 0.45f, 0.45f, 1});
            }
        }
        p.Part(-11, -6.5f, 22, 13, 2, dark);
        p.Part(0, -1.6f, 15, 3.2f, 1, Shade(body, -0.55f));
        p.Round(-1, 0, 5.5f, body);
        p.Disc(-2, -1.5f, 1.8f, light);
    } else if (s.look == "mech") {
        for (float side : {-1.0f, 1.0f}) {
            // The sign of the side sends the two legs opposite ways; in frames 0 and 2 they stand
            // level.
            float step = side * phase * 4;
            p.Part(-4 + step, side * 7 - 2.5f, 9, 5, 2, dark);
        }
        p.Part(-7, -7, 14, 14, 3, body);
        p.Box(2, -3.5f, 4, 7, 1.5f, {1, 0.4f, 0.3f, 1});
        p.Line(0, -9, 8, -9, 2.2f, kInk);
        p.Line(0, 9, 8, 9, 2.2f, kInk);
    } else {
        // A soldier seen from above: boots stepping, shoulders, helmet and rifle.
        for (float side : {-1.0f, 1.0f}) {
            float step = side * phase * 3.5f;
            p.Oval(step, side * 3.5f, 3.2f, 2, kInk);
        }
        p.Oval(0, 0, 5, 8.5f, Shade(body, -0.5f));
        p.Oval(0, 0, 4.2f, 7.7f, body);
        p.Line(1, 4, 12, 4, 2.2f, kInk);
        p.Disc(0.5f, 0, 4.2f, dark);
        p.Disc(0, -0.5f, 3.4f, light);
    }
    if (healer) {
        // An unturned pen keeps the cross upright in all directions. The white bars come first and
        // are slightly larger, leaving a light edge round the red.
        Pen flat{c, mid, mid, 0, unit};
        flat.Box(-4, -1.3f, 8, 2.6f, 0.5f, {1, 1, 1, 1});
        flat.Box(-1.3f, -4, 2.6f, 8, 0.5f, {1, 1, 1, 1});
        flat.Box(-3.3f, -0.7f, 6.6f, 1.4f, 0.3f, {0.85f, 0.1f, 0.1f, 1});
        flat.Box(-0.7f, -3.3f, 1.4f, 6.6f, 0.3f, {0.85f, 0.1f, 0.1f, 1});
    }
}

// The shots, drawn facing right (the game turns arrows, missiles and beams itself).
void DrawShot(std::vector<Frame>& out, const EffectArt& e, Rgba colour) {
    // Numbers in the file names start at 1, so callers pass their loop index plus one.
    auto frame = [&](int n, Canvas c) {
        out.push_back({e.name + std::to_string(n) + ".png", std::move(c)});
    };
    Rgba hot = Shade(colour, 0.6f);
    // Draws an explosion as a run of pictures, numbered from first. A ring of seven puffs spreads,
    // grows, darkens and fades while a bright core shrinks.
    auto burst = [&](int side, int first, int count) {
        for (int i = 0; i < count; ++i) {
            Canvas c(side, side);
            // Runs from 0 at the first picture to 1 at the last; with five pictures the steps are
            // 0.25. A single picture would divide by zero, so it gets 0.
            float t = count > 1 ? static_cast<float>(i) / (count - 1) : 0;
            float s = static_cast<float>(side);
            for (int k = 0; k < 7; ++k) {
                // Adding t turns the ring a little from one picture to the next.
                float a = 2 * kPi * k / 7 + t;
                c.Fill(Circle(s / 2 + std::cos(a) * s * (0.1f + 0.2f * t),
                              s / 2 + std::sin(a) * s * (0.1f + 0.2f * t), s * (0.12f + 0.1f * t)),
                       WithAlpha(Shade(colour, -0.3f * t), 1 - 0.7f * t));
            }
            c.Fill(Circle(s / 2, s / 2, s * 0.22f * (1 - t) + 2), WithAlpha(hot, 1 - 0.5f * t));
            frame(first + i, std::move(c));
        }
    };
    switch (e.type) {
        case 2: {  // arrow: a dart
            for (int i = 0; i < 2; ++i) {
                Canvas c(40, 16);
                c.Fill(Segment(4, 8, 30, 8, 2.5f), Shade(colour, -0.3f));
                c.Fill(Triangle(28, 3, 39, 8, 28, 13), hot);
                // The tail is the one part that differs between the two frames; its fading makes
                // the dart flicker.
                c.Fill(Triangle(2, 3, 9, 8, 2, 13), WithAlpha(colour, i == 0 ? 1.0f : 0.6f));
                frame(i + 1, std::move(c));
            }
            break;
        }
        case 3:  // blow: an explosion that follows its enemy
            burst(64, 1, 5);
            break;
        case 4: {  // missile: flies with a flickering flame
            for (int i = 0; i < 3; ++i) {
                Canvas c(48, 20);
                float flame = 6 + 3 * i;
                // The flame's radius is 6, 9 and then 12 pixels. Its right end reaches past x =
                // 10, where the body painted next covers it, so no gap shows between them.
                c.Fill(Ellipse(10 - flame / 2, 10, flame, 3.5f), {1, 0.7f, 0.2f, 0.9f});
                c.Fill(RoundRect(10, 6, 28, 8, 4), Shade(colour, -0.2f));
                c.Fill(Triangle(36, 6, 46, 10, 36, 14), hot);
                c.Fill(Triangle(10, 2, 18, 7, 10, 7), Shade(colour, -0.5f));
                c.Fill(Triangle(10, 18, 18, 13, 10, 13), Shade(colour, -0.5f));
                frame(i + 1, std::move(c));
            }
            break;
        }
        case 5: {  // light: a beam the game stretches to its target
            for (int i = 0; i < 3; ++i) {
                Canvas c(64, 20);
                // The glow is 12, 15.6 and 19.2 pixels high in turn, which still fits the 20-pixel
                // canvas, while the bright core keeps its height.
                float wobble = 1 + 0.3f * i;
                c.Fill(RoundRect(0, 10 - 6 * wobble, 64, 12 * wobble, 6 * wobble),
                       WithAlpha(colour, 0.45f));
                c.Fill(RoundRect(0, 8, 64, 4, 2), hot);
                frame(i + 1, std::move(c));
            }
            break;
        }
        default: {  // direct and bezier: a round shot, then its hit
            // Other types take four pictures: number 1 is the shot in flight, 2 to 4 the burst of
            // its hit. Type 1 gets a larger canvas, and the sizes inside scale with it.
            int side = e.type == 1 ? 40 : 32;
            Canvas c(side, side);
            float s = static_cast<float>(side);
            c.Fill(Circle(s / 2, s / 2, s * 0.22f), Shade(colour, -0.5f));
            c.Fill(Circle(s / 2, s / 2, s * 0.17f), hot);
            frame(1, std::move(c));
            burst(side, 2, 3);
        }
    }
}

std::vector<Rgba> Palette(const Recipe* r, std::string& error) {
    std::vector<Rgba> colours;
    if (r != nullptr) {
        for (const std::string& text : SplitList(r->Text("palette"), ',')) {
            Rgba c;
            if (!ParseColour(text, c)) {
                error = r->where + ": palette holds " + text + ", not a colour";
                return {};
            }
            colours.push_back(c);
        }
    }
    // Without a recipe, or when its list gave no colours, three built-in ones serve.
    if (colours.empty()) {
        colours = {{0.8f, 0.3f, 0.25f, 1}, {0.3f, 0.5f, 0.8f, 1}, {0.7f, 0.6f, 0.2f, 1}};
    }
    return colours;
}

// The kind indexes both name tables, so it has to be 0 to 4. Each default is passed as the
// fallback of its key, so a recipe may set just one of the three.
TowerStyle StyleOfTower(const std::vector<Recipe>& recipes, int kind, std::string& error) {
    TowerStyle s{kDefaultTowerLooks[kind], {0.5f, 0.5f, 0.5f, 1}, {1, 0.8f, 0.3f, 1}};
    if (const Recipe* r = FindRecipe(recipes, "tower", kKindNames[kind])) {
        s.look = r->Text("look", s.look);
        s.colour = r->Colour("colour", s.colour, error);
        s.accent = r->Colour("accent", s.accent, error);
    }
    return s;
}

void DrawItem(std::vector<Frame>& out, const ItemArt& item, Rgba colour) {
    Canvas c(80, 80);
    c.Fill(RoundRect(4, 4, 72, 72, 14), Shade(colour, -0.6f));
    // The inner plate leaves a 3-pixel dark rim and shades downwards, from about 0.26 lighter at
    // its top to about 0.16 darker at its bottom.
    c.Fill(RoundRect(7, 7, 66, 66, 11),
           [=](float, float y) { return Shade(colour, 0.3f - 0.5f * y / 80); });
    static const char* const glyphs[] = {"bolt", "star", "gem", "plus", "ring", "coin"};
    // The cast to unsigned keeps a negative type from giving a negative index.
    DrawGlyph(c, glyphs[static_cast<unsigned>(item.equipType) % 6], 40, 32, 38, Shade(colour, 0.7f),
              {1, 1, 1, 1});
    std::string letters;
    // Collects up to three letters: the first, the one right after it, and the first letter of
    // later words. "Fire Ring" becomes F, I, then R, written "FIR".
    for (std::size_t i = 0; i < item.name.size() && letters.size() < 3; ++i) {
        char ch = item.name[i];
        if (ch != ' ' && (i == 0 || item.name[i - 1] == ' ' || letters.size() == 1)) {
            // Lower-case ASCII letters lie 32 above their capitals; other characters pass
            // unchanged.
            letters += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        }
    }
    TextStyle style;
    style.dotWidth = style.dotHeight = 2.4f;
    style.outlineWidth = 1.2f;
    DrawTextCentred(c, letters, 40, 62, style);
    out.push_back({item.filename + ".png", std::move(c)});
}

}  // namespace

// Keys the recipe lacks keep the defaults of SkillLook, which also apply in full to a skill
// without a recipe.
SkillLook LookOfSkill(const std::vector<Recipe>& recipes, int skill, std::string& error) {
    SkillLook look;
    if (const Recipe* r = FindRecipe(recipes, "skill", std::string(SkillName(skill)))) {
        look.shape = r->Text("shape", look.shape);
        look.colour = r->Colour("colour", look.colour, error);
        look.colour2 = r->Colour("colour2", look.colour2, error);
    }
    return look;
}

bool DrawUnits(const Content& content, const std::vector<Recipe>& recipes, UnitFrames& out,
               std::string& error) {
    TowerStyle towerStyles[5];
    for (int k = 0; k < 5; ++k) {
        towerStyles[k] = StyleOfTower(recipes, k, error);
    }
    for (const TowerArt& t : content.towers) {
        const TowerStyle& s = towerStyles[t.kind % 5];
        // An animated tower has four movement frames; the others have a resting and a firing one.
        int frames = t.animate ? 4 : 2;
        for (int d = 0; d < 8; ++d) {
            for (int f = 0; f < frames; ++f) {
                Canvas c(kTowerSide, kTowerSide);
                DrawTower(c, kScale, s, t.branch, DirectionAngle(d), f, t.animate);
                out.towers.push_back(
                    {t.filename + "_" + kDirections[d] + "_" + std::to_string(f + 1) + ".png",
                     std::move(c)});
            }
        }
        // The tower bar's icon: the tower facing left on a round plate.
        Canvas icon(76, 76);
        icon.Fill(Circle(38, 38, 37), Shade(s.colour, -0.6f));
        icon.Fill(Circle(38, 38, 34), Shade(s.colour, 0.45f));
        Canvas tower(76, 76);
        // At 1.75 pixels a unit the 40-unit tile takes 70 of the icon's 76 pixels. Frame 0 shows
        // the tower at rest.
        DrawTower(tower, 1.75f, s, t.branch, 180, 0, false);
        icon.Draw(tower, 0, 0);
        // The icon bears the tower's plain file name, without direction or frame number, and goes
        // with the shots rather than the tower frames.
        out.shots.push_back({t.filename + ".png", std::move(icon)});
    }

    // This may be null; the lines below then use "soldier", "heli" and the built-in palette.
    const Recipe* defaults = FindRecipe(recipes, "enemies", "default");
    std::vector<Rgba> palette = Palette(defaults, error);
    auto walkers = SplitList(defaults ? defaults->Text("walkers", "soldier") : "soldier", ',');
    auto flyers = SplitList(defaults ? defaults->Text("flyers", "heli") : "heli", ',');
    std::size_t walker = 0, flyer = 0, colour = 0;
    for (const EnemyArt& e : content.enemies) {
        EnemyStyle s;
        const Recipe* r = FindRecipe(recipes, "enemy", e.name);
        // Looks are dealt out in turn, with separate counters for flyers and walkers: with two
        // walker looks, the third walker gets the first again. The counters advance even for an
        // enemy with its own recipe, so giving one enemy a look leaves the others' unchanged.
        // Reordering the content does change them.
        s.look = e.fly != 0 ? flyers[flyer++ % flyers.size()] : walkers[walker++ % walkers.size()];
        s.colour = palette[colour++ % palette.size()];
        if (r != nullptr) {
            s.look = r->Text("look", s.look);
            s.colour = r->Colour("colour", s.colour, error);
        }
        for (int d = 0; d < 8; ++d) {
            for (int f = 0; f < 4; ++f) {
                Canvas c(kEnemySide, kEnemySide);
                DrawEnemy(c, s, e.healer, DirectionAngle(d), f);
                out.enemies.push_back(
                    {e.name + "_" + kDirections[d] + "_" + std::to_string(f + 1) + ".png",
                     std::move(c)});
            }
        }
    }

    for (const EffectArt& e : content.effects) {
        // Owners 0 to 4 are tower kinds, whose accent colours the shot; from 5 on they are skills
        // counted from 5, so owner 7 means skill 2.
        Rgba shot = e.owner < 5 ? towerStyles[e.owner].accent
                                : LookOfSkill(recipes, e.owner - 5, error).colour;
        DrawShot(out.shots, e, shot);
    }
    std::vector<Rgba> itemColours = Palette(FindRecipe(recipes, "items", "default"), error);
    for (const ItemArt& item : content.items) {
        DrawItem(out.shots, item,
                 itemColours[static_cast<unsigned>(item.equipType) % itemColours.size()]);
    }
    // A priced emblem (a magic's icon on the skill bar, with its energy cost written along its
    // lower edge) keeps its sign above that line.
    auto emblem = [&](const IconArt& icon, int side, bool priced) {
        Canvas c(side, side);
        float s = static_cast<float>(side);
        // Skill numbers below 9 show the skill's sign; other icons show a tower instead.
        if (icon.skill < 9) {
            SkillLook look = LookOfSkill(recipes, icon.skill, error);
            c.Fill(Circle(s / 2, s / 2, s * 0.48f), Shade(look.colour, -0.6f));
            c.Fill(Circle(s / 2, s / 2, s * 0.44f), Shade(look.colour, -0.25f));
            // With a price the sign shrinks from 62% to 50% of the side and its centre moves up
            // from 50% to 40%.
            DrawGlyph(c, look.shape, s / 2, priced ? s * 0.4f : s / 2,
                      priced ? s * 0.5f : s * 0.62f, look.colour2, look.colour);
        } else {
            // A tower number outside the table falls back to the first style.
            const TowerStyle& t = towerStyles[icon.tower < 5 ? icon.tower : 0];
            c.Fill(Circle(s / 2, s / 2, s * 0.48f), Shade(t.colour, 0.4f));
            Canvas tower(side, side);
            // Dividing by 46 leaves a margin round the 40-unit tile: on a 128-pixel picture the
            // tile is about 111 wide.
            DrawTower(tower, s / 46, t, 0, 180, 0, false);
            c.Draw(tower, 0, 0);
        }
        return c;
    };
    for (const IconArt& m : content.magics) {
        out.shots.push_back({m.name + ".png", emblem(m, 80, true)});
    }
    std::set<std::string> events;
    for (const IconArt& e : content.events) {
        // Several events may share a picture; the first with a name draws it and the rest are
        // skipped, so no file name is added twice from this list. Names containing a dot get no
        // picture.
        if (events.insert(e.name).second && e.name.find('.') == std::string::npos) {
            out.shots.push_back({e.name + ".png", emblem(e, 128, false)});
        }
    }
    // The error string must come in empty. On failure the lists keep the frames drawn so far, so
    // the caller should not use them.
    return error.empty();
}

}  // namespace art
