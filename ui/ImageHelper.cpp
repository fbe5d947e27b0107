/*
 * Edits the pixels of a decoded picture directly in the buffer that getData returns. The
 * constructor stores that pointer, the picture's size and a clamped window, and the later calls
 * rely on them, so the picture must outlive the helper and keep its buffer. The mask and merge
 * calls go through Walk, which pairs target and mask pixels and lets a small function decide what
 * to write. The bevel is built by CreateEdge from Opaque and Shade.
 */
#include "ui/ImageHelper.h"

#include <algorithm>
#include <cstring>

#include "engine/image/Image.h"

namespace {

constexpr int kBytes = 4;

// Only pictures of 4 bytes a pixel take part: others have nothing the operations could change.
bool HasFourBytes(const engine::Image& image) {
    return !image.isEmpty() && image.getBytesPerPixel() == kBytes;
}

// Clamps the span [start, start + length) to [0, limit); length 0 runs to the limit.
void Clamp(int& start, int& length, int limit) {
    // The end is computed from the original start, so the span is cut and not moved: start -10,
    // length 30 and limit 100 give start 0 and length 20. The 64-bit sum cannot overflow.
    long long begin = std::clamp(start, 0, limit);
    long long end = length == 0 ? limit : std::clamp<long long>(1LL * start + length, 0, limit);
    start = static_cast<int>(begin);
    length = static_cast<int>(std::max(0LL, end - begin));
}

}  // namespace

ImageHelper::ImageHelper(engine::Image& picture, int x, int y, int w, int h)
    : m_x(x), m_y(y), m_w(w), m_h(h) {
    // A picture that fails this test keeps size 0, the window shrinks to nothing, and the loops
    // and GetLine then never reach the null m_pixels.
    if (HasFourBytes(picture)) {
        m_width = picture.getWidth();
        m_height = picture.getHeight();
        m_pixels = picture.getData();
    }
    Clamp(m_x, m_w, m_width);
    Clamp(m_y, m_h, m_height);
}

std::uint8_t* ImageHelper::GetLine(int row, int* length) const {
    if (length != nullptr) {
        *length = m_w;
    }
    if (row < 0 || row >= m_h) {
        return nullptr;
    }
    return Pixel(0, row);
}

// Rows are m_width pixels apart, not m_w, since the window lies inside the whole picture. Nothing
// is checked here; callers pass GetLine or Opaque first.
std::uint8_t* ImageHelper::Pixel(int c, int r) const {
    return m_pixels + ((static_cast<size_t>(m_y) + r) * m_width + m_x + c) * kBytes;
}

bool ImageHelper::Opaque(int c, int r) const {
    return c >= 0 && r >= 0 && c < m_w && r < m_h && Pixel(c, r)[3] != 0;
}

void ImageHelper::AlphaBoost() {
    const size_t end = static_cast<size_t>(m_width) * m_height * kBytes;
    for (size_t i = 3; i < end; i += kBytes) {
        if (m_pixels[i] != 0) {
            m_pixels[i] = 255;
        }
    }
}

void ImageHelper::AlphaNeg() {
    const size_t end = static_cast<size_t>(m_width) * m_height * kBytes;
    for (size_t i = 3; i < end; i += kBytes) {
        m_pixels[i] = static_cast<std::uint8_t>(255 - m_pixels[i]);
    }
}

void ImageHelper::Gray() {
    const size_t end = static_cast<size_t>(m_width) * m_height * kBytes;
    for (size_t i = 0; i < end; i += kBytes) {
        std::uint8_t* p = m_pixels + i;
        // The weights add up to 100, so white stays 255 and the result fits a byte: (200, 100, 50)
        // gives 12450 / 100 = 124.
        const auto g = static_cast<std::uint8_t>((30 * p[0] + 59 * p[1] + 11 * p[2]) / 100);
        p[0] = p[1] = p[2] = g;
    }
}

void ImageHelper::AlphaSet(int x0, int y0, int width, int rows, std::uint8_t alpha) {
    if (x0 < 0) {
        return;
    }
    int length = 0;
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* line = GetLine(y0 + i, &length);
        if (line == nullptr) {
            return;
        }
        // Cuts the run at the window's right side: 10 columns, x0 = 7 and width 5 leave 3 pixels.
        // An x0 beyond the row makes n 0 or less, and nothing is set.
        const int n = std::min(length - x0, width);
        for (int j = 0; j < n; ++j) {
            line[(x0 + j) * kBytes + 3] = alpha;
        }
    }
}

// For kLeft and kRight each mask column fills one window row, so a mask 4 wide and 6 high covers 4
// rows of 6 pixels. What reaches past the window is cut off.
template <class Apply>
void ImageHelper::Walk(const engine::Image& mask, int x0, int y0, Orientation orientation,
                       Apply apply) {
    if (!HasFourBytes(mask) || x0 < 0 || y0 < 0) {
        return;
    }
    const int mw = mask.getWidth();
    const int mh = mask.getHeight();
    const bool columnsAsRows =
        orientation == Orientation::kLeft || orientation == Orientation::kRight;
    const int rows = columnsAsRows ? mw : mh;
    auto maskPixel = [&](int c, int r) {
        return mask.getData() + (static_cast<size_t>(r) * mw + c) * kBytes;
    };
    int length = 0;
    for (int i = 0; i < rows; ++i) {
        std::uint8_t* line = GetLine(y0 + i, &length);
        if (line == nullptr) {
            return;
        }
        const int n = std::min(length - x0, columnsAsRows ? mh : mw);
        for (int j = 0; j < n; ++j) {
            switch (orientation) {
                case Orientation::kUp:
                    apply(line + (x0 + j) * kBytes, maskPixel(j, i));
                    break;
                case Orientation::kDown:
                    apply(line + (x0 + j) * kBytes, maskPixel(j, mh - 1 - i));
                    break;
                case Orientation::kLeft:
                    apply(line + (x0 + j) * kBytes, maskPixel(i, j));
                    break;
                case Orientation::kRight:
                    // Mask row 0 goes to the last of the n pixels left after clipping. With 6 mask
                    // rows and room for 5, the last mask row is the one dropped.
                    apply(line + (x0 + n - 1 - j) * kBytes, maskPixel(i, j));
                    break;
            }
        }
    }
}

void ImageHelper::Mask(const engine::Image& mask, int x0, int y0, Orientation orientation,
                       bool negate) {
    Walk(mask, x0, y0, orientation, [negate](std::uint8_t* target, const std::uint8_t* source) {
        // Only alpha 255 may change, so a second mask over the same place alters just the pixels
        // the first one left at 255.
        if (target[3] == 255) {
            target[3] = negate ? static_cast<std::uint8_t>(255 - source[3]) : source[3];
        }
    });
}

void ImageHelper::AlphaMask2U(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kUp, false);
}
void ImageHelper::AlphaMaskNeg2U(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kUp, true);
}
void ImageHelper::AlphaMask2D(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kDown, false);
}
void ImageHelper::AlphaMaskNeg2D(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kDown, true);
}
void ImageHelper::AlphaMask2L(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kLeft, false);
}
void ImageHelper::AlphaMaskNeg2L(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kLeft, true);
}
void ImageHelper::AlphaMask2R(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kRight, false);
}
void ImageHelper::AlphaMaskNeg2R(const engine::Image& mask, int x0, int y0) {
    Mask(mask, x0, y0, Orientation::kRight, true);
}

void ImageHelper::AlphaMerge(const engine::Image& mask, int x0, int y0) {
    Walk(mask, x0, y0, Orientation::kUp, [](std::uint8_t* target, const std::uint8_t* source) {
        if (target[3] == 0) {
            std::memcpy(target, source, kBytes);
        }
    });
}

// Moves along one diagonal and ends at the first transparent pixel or the window's edge.
// Lightening grows with k, darkening is 20 throughout.
void ImageHelper::Shade(int c, int r, int step, int n, bool lighten) {
    for (int k = 0; k < n && Opaque(c, r); ++k, c += step, r += step) {
        std::uint8_t* p = Pixel(c, r);
        for (int i = 0; i < 3; ++i) {
            p[i] = static_cast<std::uint8_t>(lighten ? std::min(255, p[i] + 20 * (k + 1))
                                                     : std::max(0, p[i] - 20));
        }
    }
}

// Compares each pixel with its upper-left neighbour to find where a diagonal run of opaque pixels
// starts and ends. For n = 2 and a run from (2, 2) to (6, 6), (2, 2) gains 20 and (3, 3) gains 40;
// the transparent (7, 7) then makes (6, 6) and (5, 5) lose 20.
void ImageHelper::CreateEdge(int n) {
    if (n < 1) {
        return;
    }
    // Alpha never changes here, so every decision reads the picture's own alpha.
    for (int r = 0; r < m_h; ++r) {
        for (int c = m_w - 1; c >= 0; --c) {
            const bool upLeft = Opaque(c - 1, r - 1);
            const bool here = Opaque(c, r);
            if (!upLeft && here) {
                Shade(c, r, 1, n, true);
            } else if (upLeft && here) {
                // A run touching the last column or row has no following pixel in the window to
                // reveal its end, so it is darkened from here.
                if (c + 1 >= m_w || r + 1 >= m_h) {
                    Shade(c, r, -1, n, false);
                }
            } else if (upLeft) {
                Shade(c - 1, r - 1, -1, n, false);
            }
        }
    }
}
