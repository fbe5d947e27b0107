// Grid lines over an area that starts at the node's origin and extends right and up: vertical
// lines every cell width and horizontal lines every cell height, from 0 up to and including the
// area's edge, in one colour at alpha 160.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class CGrid : public engine::Node {
public:
    // An autoreleased node. Cell sizes below 1 make a grid without lines or cells.
    static CGrid* CreateInstance(int width, int height, int cellWidth, int cellHeight,
                                 const engine::Color3B& color);

    // Whether a point (in the parent's space, in pixels) lies in the grid; column and row, when
    // both are given, receive its cell.
    bool IsIn(const engine::Point& point, int* column, int* row) const;

    void draw() override;

protected:
    CGrid(int width, int height, int cellWidth, int cellHeight, const engine::Color3B& color);

private:
    int m_width;
    int m_height;
    int m_cellWidth;
    int m_cellHeight;
    engine::Color3B m_color;
};
