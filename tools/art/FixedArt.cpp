/*
 * Turns one recipe into finished frames, each a file name with a painted canvas. DrawFrames reads
 * the size, colours, word and shape that the kinds share, then branches on the kind; the larger
 * kinds hand their canvas to Panel, Backdrop, AnimFrame or Tips, and the rest are painted in
 * place. Shapes are filled from back to front, so the order of the fills decides what stays
 * visible. The error string runs through all of it: the functions that read values from the recipe
 * receive it, and DrawFrames succeeds only if it is still empty at the end.
 */
#include "tools/art/FixedArt.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tools/art/Buttons.h"
#include "tools/art/Font.h"
#include "tools/art/Glyphs.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kInk{0.08f, 0.08f, 0.1f, 1};

// Frame numbers start at 1, so callers with an index from 0 add one: "x" and 1 give "x1.png".
std::string Numbered(const std::string& name, int n) {
    return name + std::to_string(n) + ".png";
}

bool NeedSize(const Recipe& r, int& w, int& h, std::string& error) {
    if (!r.Has("size")) {
        error = r.where + ": needs size=WxH";
        return false;
    }
    return r.Size("size", w, h, error);
}

// The picture's point (x, y), given in design units from its lower-left corner, in pixels.
void PlacePoint(const std::string& text, int height, float& x, float& y) {
    // Only the first two fields are used, so a whole label entry can be passed as it is. The
    // canvas counts y downwards, hence the flip: a y of 0 lands on the bottom edge, at height.
    auto parts = SplitList(text, ',');
    x = std::stof(parts[0]) * kScale;
    y = height - std::stof(parts[1]) * kScale;
}

// Paints three nested rounded rectangles, an outer line, the rim and the face, then title, boxes
// and labels on top. Labels come last so that their text can lie over a box.
bool Panel(const Recipe& r, int w, int h, Rgba colour, Canvas& c, std::string& error) {
    Rgba edge = r.Colour("edge", Shade(colour, 0.5f), error);
    float rim = 6;
    // Sheets without transparency (JPEG) take square corners: corner=0.
    float corner = r.Number("corner", 12, error) * kScale;
    c.Fill(RoundRect(0, 0, w, h, corner), Shade(colour, -0.6f));
    // The inner radii shrink with the inset, and the maximum stops them from going below zero when
    // the recipe asks for corner=0.
    c.Fill(RoundRect(rim / 2, rim / 2, w - rim, h - rim, std::max(0.0f, corner - 2)), edge);
    // The shade falls evenly with y, from about 0.12 at the top to -0.13 at the bottom.
    c.Fill(RoundRect(rim, rim, w - 2 * rim, h - 2 * rim, std::max(0.0f, corner - 4)),
           [=](float, float y) { return Shade(colour, 0.12f - 0.25f * y / h); });
    if (r.Has("title")) {
        std::string title = r.Text("title");
        TextStyle style = WordStyle(title, w * 0.8f, 40);
        style.colour = Shade(edge, 0.4f);
        DrawTextCentred(c, title, w / 2.0f, 40, style);
    }
    for (const std::string& box : r.All("box")) {
        float x = 0, y = 0;
        PlacePoint(box, h, x, y);
        // A box is centred on its point: 52 pixels of ink with a 44 pixel face on it, which leaves
        // a rim of 4 on each side.
        c.Fill(RoundRect(x - 26, y - 26, 52, 52, 8), kInk);
        c.Fill(RoundRect(x - 22, y - 22, 44, 44, 6), Shade(colour, 0.7f));
    }
    for (const std::string& label : r.All("label")) {
        auto parts = SplitList(label, ',');
        if (parts.size() < 4) {
            error = r.where + ": label=X,Y,DOT,TEXT";
            return false;
        }
        float x = 0, y = 0;
        PlacePoint(label, h, x, y);
        std::string text = parts[3];
        // The text may itself contain commas, which the split has cut, so they are put back:
        // "Win,lose,draw" arrives as three parts and is joined again.
        for (std::size_t i = 4; i < parts.size(); ++i) {
            text += "," + parts[i];
        }
        TextStyle style;
        // The dot size goes into the style as given, without the kScale factor that X and Y get.
        style.dotWidth = style.dotHeight = std::stof(parts[2]);
        style.outlineWidth = style.dotWidth * 0.4f;
        style.colour = Shade(edge, 0.6f);
        DrawTextCentred(c, text, x, y, style);
    }
    return true;
}

// Pleasant repeating textures for full-screen backgrounds, cheap enough per pixel.
Rgba Pattern(const std::string& pattern, Rgba a, Rgba b, float x, float y, float w, float h) {
    float t = y / h;
    Rgba base = Mix(a, b, t);
    if (pattern == "stripes") {
        // Diagonal bands, 24 wide measured along x: at x + y = 40 the quotient is 1 and the base
        // shows, at 50 it is 2 and the stripe is on.
        bool on = static_cast<int>((x + y) / 24) % 2 == 0;
        return on ? Shade(base, 0.04f) : base;
    }
    if (pattern == "grid") {
        bool line = std::fmod(x, 80) < 2 || std::fmod(y, 80) < 2;
        return line ? Shade(base, 0.12f) : base;
    }
    if (pattern == "sea") {
        // wave stays within 0 to 1, so it can serve as a mixing weight. land is a much slower sum
        // of sines; where it exceeds 0.35 the pixel takes the b colour with a faint ripple,
        // elsewhere the a colour with the full ripple.
        float wave = std::sin(x * 0.03f + std::sin(y * 0.05f) * 2) * 0.5f + 0.5f;
        float land = std::sin(x * 0.012f) * std::cos(y * 0.015f) + std::sin((x + y) * 0.008f);
        return land > 0.35f ? Mix(Shade(b, -0.1f), b, wave * 0.3f) : Mix(a, Shade(a, 0.12f), wave);
    }
    // Plain, and also any name not matched above. r is 0 in the centre and 1 in the corners, and
    // the shade grows with its square: in a 400 by 300 picture the middle of the left edge has r =
    // 200 / 250 = 0.8, so the shade is -0.224.
    float r = std::hypot(x - w / 2, y - h / 2) / std::hypot(w / 2, h / 2);
    return Shade(base, -0.35f * r * r);
}

void Backdrop(const Recipe& r, int w, int h, Rgba a, Rgba b, Canvas& c) {
    std::string pattern = r.Text("pattern", "plain");
    c.Fill(RoundRect(0, 0, w, h, 0), [&](float x, float y) {
        return Pattern(pattern, a, b, x, y, static_cast<float>(w), static_cast<float>(h));
    });
    if (r.Has("title")) {
        std::string title = r.Text("title");
        TextStyle style = WordStyle(title, w * 0.8f, h * 0.16f);
        style.colour = {1, 0.85f, 0.3f, 1};
        style.outlineWidth = style.dotWidth * 0.6f;
        DrawTextCentred(c, title, w / 2.0f, h * 0.12f, style);
    }
    if (r.Has("subtitle")) {
        std::string sub = r.Text("subtitle");
        TextStyle style = WordStyle(sub, w * 0.5f, h * 0.05f);
        // At the foot of the picture: the screens put their buttons right under the title.
        DrawTextCentred(c, sub, w / 2.0f, h * 0.94f, style);
    }
}

// One frame of an animation: t runs from 0 (first frame) to 1 (last).
void AnimFrame(const std::string& shape, Canvas& c, float t, Rgba m, Rgba n, bool& known) {
    // Sizes are fractions of the canvas, mostly of its shorter side, so a shape scales with the
    // recipe's size. An unmatched name paints nothing and clears known, and the caller turns that
    // into the error.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float cx = w / 2, cy = h / 2, s = std::min(w, h);
    known = true;
    if (shape == "burst" || shape == "bigburst") {
        // The cloud grows from 0.15 to 0.47 of the shorter side while its opacity drops from 1 to
        // 0.2.
        float r = s * (0.15f + 0.32f * t);
        float fade = 1 - 0.8f * t * t;
        int puffs = shape == "bigburst" ? 9 : 6;
        for (int i = 0; i < puffs; ++i) {
            // The puffs are spread evenly round the circle, and adding t turns the ring by one
            // radian over the animation.
            float a = 2 * kPi * i / puffs + t;
            c.Fill(Circle(cx + std::cos(a) * r * 0.6f, cy + std::sin(a) * r * 0.6f, r * 0.5f),
                   WithAlpha(Shade(n, -0.3f * t), fade * 0.8f));
        }
        c.Fill(Circle(cx, cy, r * 0.8f), WithAlpha(m, fade));
        // The bright core shrinks to nothing by the last frame.
        c.Fill(Circle(cx, cy, r * 0.45f * (1 - t)), WithAlpha({1, 1, 0.8f, 1}, fade));
    } else if (shape == "blast") {
        float r = s * (0.1f + 0.38f * t);
        // The added 2 keeps the ring visible at the end, when the rest of its thickness has shrunk
        // to zero.
        c.Fill(Outline(Circle(cx, cy, r), s * 0.06f * (1 - t) + 2), WithAlpha(m, 1 - t * 0.7f));
        c.Fill(Circle(cx, cy, s * 0.22f * (1 - t)), WithAlpha(n, 0.9f));
        for (int i = 0; i < 8; ++i) {
            float a = kPi / 4 * i;
            c.Fill(Segment(cx + std::cos(a) * r * 0.5f, cy + std::sin(a) * r * 0.5f,
                           cx + std::cos(a) * r, cy + std::sin(a) * r, 2),
                   WithAlpha(n, 1 - t));
        }
    } else if (shape == "critical") {
        c.Fill(Star(cx, cy, s * (0.3f + 0.15f * t), s * 0.15f, t), WithAlpha(m, 1 - 0.5f * t));
        TextStyle style = WordStyle("CRIT", w * 0.9f, h * 0.3f);
        style.colour = n;
        // y counts downwards, so subtracting lets the word rise by a tenth of the height.
        DrawTextCentred(c, "CRIT", cx, cy - t * h * 0.1f, style);
    } else if (shape == "flames") {
        for (int i = 0; i < 5; ++i) {
            float x = w * (0.18f + 0.16f * i);
            // t covers one full turn of the sine, so the last frame matches the first and the
            // animation repeats without a jump. The offset of 1.7 per tongue keeps the five from
            // flickering in step.
            float flick = std::sin(t * 2 * kPi + i * 1.7f) * 0.5f + 0.5f;
            float top = h * (0.25f + 0.25f * flick);
            c.Fill(Polygon({x - w * 0.1f, h * 0.85f, x + w * 0.1f, h * 0.85f, x, top}),
                   WithAlpha(m, 0.85f));
            c.Fill(Polygon({x - w * 0.05f, h * 0.85f, x + w * 0.05f, h * 0.85f, x, top + h * 0.2f}),
                   WithAlpha(n, 0.9f));
        }
    } else if (shape == "ice") {
        c.Fill(RoundRect(w * 0.1f, h * 0.1f, w * 0.8f, h * 0.8f, s * 0.2f), WithAlpha(m, 0.35f));
        for (int i = 0; i < 4; ++i) {
            // The flakes stand a quarter turn apart and move a quarter turn in all, so in the last
            // frame each has reached its neighbour's first place and the loop closes.
            float a = kPi / 2 * i + t * kPi / 2;
            DrawGlyph(c, "snowflake", cx + std::cos(a) * s * 0.25f, cy + std::sin(a) * s * 0.25f,
                      s * 0.35f, n, n);
        }
    } else if (shape == "anger") {
        // Swings between 0.6 and 1 and is back at its start value in the last frame, moving the
        // four strokes in and out together.
        float k = 0.8f + 0.2f * std::sin(t * 2 * kPi);
        for (int i = 0; i < 4; ++i) {
            float a = kPi / 2 * i + kPi / 4;
            float x = cx + std::cos(a) * s * 0.22f * k, y = cy + std::sin(a) * s * 0.22f * k;
            c.Fill(Segment(x, y, x + std::cos(a + 0.8f) * s * 0.16f,
                           y + std::sin(a + 0.8f) * s * 0.16f, s * 0.06f),
                   m);
        }
    } else if (shape == "pulse") {
        // The outer ring widens from 0.3 to 0.46 and fades to 0.4, round an inner ring that stays
        // the same in every frame.
        float r = s * (0.3f + 0.16f * t);
        c.Fill(Outline(Circle(cx, cy, r), s * 0.07f), WithAlpha(m, 1 - 0.6f * t));
        c.Fill(Outline(Circle(cx, cy, s * 0.28f), s * 0.04f), WithAlpha(n, 0.9f));
    } else {
        known = false;
    }
}

// The three pieces are set side by side, so their edge lines must meet: in each the top line
// covers y from 2 to 7 and the bottom one from h - 7 to h - 2. Change these numbers in all pieces
// together.
bool Tips(const Recipe& r, int w, int h, Rgba colour, Canvas& c, std::string& error) {
    std::string part = r.Text("part");
    // Opaque: the pieces overlap, and a translucent fill would darken every seam.
    Rgba fill = Shade(colour, -0.2f);
    Rgba edge = Shade(colour, 0.6f);
    if (part == "middle") {
        c.Fill(RoundRect(0, 6, w, h - 12, 0), fill);
        c.Fill(RoundRect(0, 2, w, 5, 0), edge);
        c.Fill(RoundRect(0, h - 7, w, 5, 0), edge);
    } else if (part == "left" || part == "right") {
        bool left = part == "left";
        // The shape is wider than the canvas and runs 40 pixels past the inner side, so the
        // rounded corners there are cut off and that side ends flat. The left piece spans 2 to w +
        // 40, the right one -40 to w - 2.
        float x = left ? 2 : -40;
        c.Fill(RoundRect(x, 2, w + 38, h - 4, 20), edge);
        c.Fill(RoundRect(x + 5, 7, w + 28, h - 14, 16), fill);
    } else {
        error = r.where + ": part is left, middle or right";
        return false;
    }
    return true;
}

}  // namespace

// The names must match the branches of DrawFrames; a new kind has to be added in both places.
bool IsFrameKind(const std::string& kind) {
    static const std::set<std::string> kinds = {"button",   "tab",  "icon", "states", "panel",
                                                "backdrop", "anim", "tips", "cell",   "clear",
                                                "beam",     "tag",  "bar",  "outline"};
    return kinds.count(kind) != 0;
}

// Expects error to be empty on entry, since the final result is judged by it. Frames are appended
// as they are finished, so after a false return out may already hold some of this recipe's frames.
bool DrawFrames(const Recipe& r, std::vector<Frame>& out, std::string& error) {
    int w = 0, h = 0;
    if (!NeedSize(r, w, h, error)) {
        return false;
    }
    Rgba colour = r.Colour("colour", {0.5f, 0.5f, 0.5f, 1}, error);
    Rgba colour2 = r.Colour("colour2", Shade(colour, 0.6f), error);
    std::string word = r.Text("word"), shape = r.Text("shape");
    // Animations are left out because their shapes are names known to AnimFrame, not glyphs. An
    // empty shape is allowed, for kinds that can do without one.
    if (!shape.empty() && r.kind != "anim" && !IsGlyph(shape)) {
        error = r.where + ": no shape named " + shape;
        return false;
    }
    if (r.kind == "button") {
        int states = r.Integer("states", 3, error);
        // The count is held to 1 to 3, so states=5 still gives three frames. DrawButton takes the
        // state from 0, the file name from 1.
        for (int s = 0; s < std::clamp(states, 1, 3); ++s) {
            out.push_back({Numbered(r.name, s + 1), DrawButton(w, h, colour, word, shape, s)});
        }
    } else if (r.kind == "tab") {
        out.push_back(
            {Numbered(r.name, 1), Face(w, h, Shade(colour, -0.2f), word, shape, 0, false)});
        out.push_back(
            {Numbered(r.name, 2), Face(w, h, Shade(colour, 0.25f), word, shape, 0, true)});
    } else if (r.kind == "icon") {
        Canvas c(w, h);
        float s = std::min(w, h);
        if (r.Has("plate")) {
            Rgba plate = r.Colour("plate", colour, error);
            c.Fill(Circle(w / 2.0f, h / 2.0f, s * 0.48f), Shade(plate, -0.5f));
            c.Fill(Circle(w / 2.0f, h / 2.0f, s * 0.44f), plate);
            // Makes the sign small enough to sit inside the plate, whose inner disc is 0.88 of the
            // shorter side across.
            s *= 0.75f;
        }
        // glyph= and at= size the sign and place its centre (design units from the left).
        s = r.Number("glyph", s / kScale, error) * kScale;
        float cx = r.Number("at", w / 2.0f / kScale, error) * kScale;
        float cy = word.empty() ? h / 2.0f : h * 0.4f;
        // With a word the sign moves up to 40 percent of the height and shrinks to three quarters,
        // even when glyph= set its size, to leave room for the word below.
        DrawGlyph(c, shape, cx, cy, word.empty() ? s : s * 0.75f, colour, colour2);
        if (!word.empty()) {
            DrawTextCentred(c, word, w / 2.0f, h * 0.82f, WordStyle(word, w * 0.9f, h * 0.22f));
        }
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "states") {
        auto shapes = SplitList(r.Text("shapes"), ',');
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Canvas c(w, h);
            Plate(c, 0, 0, w, h, std::min(w, h) * 0.5f, colour, 3);
            // The names in shapes= were not covered by the check of shape= above, so a failed draw
            // is what reports an unknown one.
            if (!DrawGlyph(c, shapes[i], w / 2.0f, h / 2.0f, std::min(w, h) * 0.62f, {1, 1, 1, 1},
                           colour2)) {
                error = r.where + ": no shape named " + shapes[i];
                return false;
            }
            out.push_back({Numbered(r.name, static_cast<int>(i) + 1), std::move(c)});
        }
    } else if (r.kind == "panel") {
        Canvas c(w, h);
        if (!Panel(r, w, h, colour, c, error)) {
            return false;
        }
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "backdrop") {
        Canvas c(w, h);
        Backdrop(r, w, h, colour, colour2, c);
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "anim") {
        int frames = r.Integer("frames", 4, error);
        for (int i = 0; i < std::max(1, frames); ++i) {
            Canvas c(w, h);
            bool known = false;
            // Spreads t evenly with both ends included: four frames get 0, 1/3, 2/3 and 1. A
            // single frame gets 0, which avoids dividing by zero.
            AnimFrame(shape, c, frames > 1 ? static_cast<float>(i) / (frames - 1) : 0, colour,
                      colour2, known);
            if (!known) {
                error = r.where + ": no animation named " + shape;
                return false;
            }
            out.push_back({Numbered(r.name, i + 1), std::move(c)});
        }
    } else if (r.kind == "tips") {
        Canvas c(w, h);
        if (!Tips(r, w, h, colour, c, error)) {
            return false;
        }
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "cell") {
        Canvas c(w, h);
        c.Fill(RoundRect(0, 0, w, h, 10), Shade(colour, -0.6f));
        // The gradient runs the other way from Panel's, from about -0.15 at the top to 0.1 at the
        // bottom.
        c.Fill(RoundRect(3, 3, w - 6, h - 6, 8),
               [=](float, float y) { return Shade(colour, -0.15f + 0.25f * y / h); });
        if (!shape.empty()) {
            DrawGlyph(c, shape, w / 2.0f, h / 2.0f, std::min(w, h) * 0.6f, colour2, colour2);
        }
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "tag") {
        Canvas c(w, h);
        Plate(c, 0, 0, w, h, std::min(w, h) * 0.3f, colour, 2);
        DrawTextCentred(c, word, w / 2.0f, h / 2.0f, WordStyle(word, w * 0.85f, h * 0.55f));
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "bar") {
        Canvas c(w, h);
        // Half the shorter side makes the ends full half circles. The inner fill is inset by 1
        // with a radius smaller by 1, so the rim keeps an even width round the curve.
        float round = std::min(w, h) / 2.0f;
        c.Fill(RoundRect(0, 0, w, h, round), Shade(colour, -0.5f));
        c.Fill(RoundRect(1, 1, w - 2, h - 2, round - 1),
               [=](float, float y) { return Shade(colour, 0.3f - 0.5f * y / h); });
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "outline") {
        Canvas c(w, h);
        c.Fill(Outline(RoundRect(4, 4, w - 8, h - 8, std::min(w, h) * 0.25f), 5), colour);
        out.push_back({r.name + ".png", std::move(c)});
    } else if (r.kind == "clear") {
        out.push_back({r.name + ".png", Canvas(w, h)});
    } else if (r.kind == "beam") {
        Canvas c(w, h);
        c.Fill(RoundRect(0, 0, w, h, w / 2.0f), [=](float x, float) {
            // d is the distance from the vertical middle line, 0 there and 1 at the sides. The
            // beam goes from colour2 to colour and fades to clear: with w = 40, x = 30 gives d =
            // 0.5 and an opacity of 0.75 * 0.95, about 0.71.
            float d = std::fabs(x - w / 2.0f) / (w / 2.0f);
            return WithAlpha(Mix(colour2, colour, d), (1 - d * d) * 0.95f);
        });
        out.push_back({r.name + ".png", std::move(c)});
    } else {
        error = r.where + ": no frame kind " + r.kind;
        return false;
    }
    // A bad value met by the recipe's readers does not stop the drawing; it shows up here as the
    // text left in error.
    return error.empty();
}

}  // namespace art
