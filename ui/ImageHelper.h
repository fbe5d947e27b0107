// Pixel operations in place on a decoded picture of 4 bytes a pixel (R, G, B, A, rows from the
// top down): alpha changes, masks with another picture's alpha in four orientations, merging,
// grey, and a bevel. They act on a window of the picture; apply them before the picture's first
// texture is made, since only a texture made afterwards shows them.
//
// A picture (or mask) that does not have 4 bytes a pixel is left alone: every operation does
// nothing. The window is clamped to the picture.
#pragma once

#include <cstdint>

namespace engine {
class Image;
}

class ImageHelper {
public:
    // The window (x, y, w, h) in picture pixels; w = 0 stands for W - x and h = 0 for H - y.
    ImageHelper(engine::Image& picture, int x = 0, int y = 0, int w = 0, int h = 0);

    // The first window pixel of window row `row`, or null outside 0 <= row < h. length, when
    // given, receives the usable length of a window row in pixels.
    std::uint8_t* GetLine(int row, int* length = nullptr) const;

    // On every pixel of the picture, window or not.
    void AlphaBoost();  // alpha other than 0 becomes 255
    void AlphaNeg();    // alpha := 255 - alpha
    void Gray();        // R, G, B := (30 R + 59 G + 11 B) / 100

    // Sets the alpha of `width` pixels from window column x0 in `rows` window rows from y0.
    void AlphaSet(int x0, int y0, int width, int rows, std::uint8_t alpha);

    // Give fully opaque pixels from window point (x0, y0) on the alpha of the mask (or 255 minus
    // it): upright (2U), upside down (2D), or with the mask's columns as rows (2L, and 2R read
    // from the right end of each row). Pixels that are partly transparent stay as they are.
    void AlphaMask2U(const engine::Image& mask, int x0, int y0);
    void AlphaMaskNeg2U(const engine::Image& mask, int x0, int y0);
    void AlphaMask2D(const engine::Image& mask, int x0, int y0);
    void AlphaMaskNeg2D(const engine::Image& mask, int x0, int y0);
    void AlphaMask2L(const engine::Image& mask, int x0, int y0);
    void AlphaMaskNeg2L(const engine::Image& mask, int x0, int y0);
    void AlphaMask2R(const engine::Image& mask, int x0, int y0);
    void AlphaMaskNeg2R(const engine::Image& mask, int x0, int y0);
    // Copies the mask's pixels, all four bytes, into the fully transparent pixels from (x0, y0).
    void AlphaMerge(const engine::Image& mask, int x0, int y0);

    // Lightens the upper-left edges of the opaque shapes in the window by 20, 40, ... inwards
    // over n pixels and darkens their lower-right edges by 20 a pixel; alpha stays.
    void CreateEdge(int n);

private:
    enum class Orientation { kUp, kDown, kLeft, kRight };

    // Window pixel (c, r); Opaque is false outside the window.
    std::uint8_t* Pixel(int c, int r) const;
    bool Opaque(int c, int r) const;
    // Calls apply(target pixel, mask pixel) for each pair the orientation lines up.
    template <class Apply>
    void Walk(const engine::Image& mask, int x0, int y0, Orientation orientation, Apply apply);
    void Mask(const engine::Image& mask, int x0, int y0, Orientation orientation, bool negate);
    // The bevel's run of up to n opaque pixels from (c, r), moving by (step, step).
    void Shade(int c, int r, int step, int n, bool lighten);

    int m_width = 0;   // W, 0 for a picture the operations leave alone
    int m_height = 0;  // H
    std::uint8_t* m_pixels = nullptr;
    int m_x = 0;
    int m_y = 0;
    int m_w = 0;
    int m_h = 0;
};
