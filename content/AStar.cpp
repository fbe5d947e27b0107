#include "content/AStar.h"

#include <algorithm>

CAStar::CAStar(DIRECTION_TYPE type) : m_type(type) {}

void CAStar::SetSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        width = 0;
        height = 0;
    }
    if (width == m_width && height == m_height && !m_nodes.empty()) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = width + 2;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_nodes.assign(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(height + 2),
                   Node{kFrameMark});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Node& node = m_nodes[Index(x, y)];
            node.mark = 0;
            node.x = static_cast<std::int16_t>(x);
            node.y = static_cast<std::int16_t>(y);
        }
    }
    m_open.assign(count, 0);
    m_openedNode.assign(count, 0);
    m_openedSlot.assign(count, 0);
    m_base = 0;
}

void CAStar::BeginSearch(const Globaldef::Point& goal) {
    if (m_base == 4 * 0x3fffffffu) {
        // The stamps are spent: forget every old search, so that no old mark reads as touched.
        for (Node& node : m_nodes) {
            if (node.mark != kFrameMark) {
                node.mark = 0;
            }
        }
        m_base = 0;
    }
    m_base += 4;
    m_openCount = 0;
    m_opened = 0;
    m_goal = Index(goal.x, goal.y);
    m_goalX = goal.x;
    m_goalY = goal.y;
}

void CAStar::SiftDown(int slot, std::uint64_t key) {
    const int size = m_openCount;
    for (;;) {
        int child = 2 * slot + 1;
        if (child >= size) {
            break;
        }
        if (child + 1 < size && m_open[child + 1] < m_open[child]) {
            ++child;
        }
        const std::uint64_t below = m_open[child];
        if (key <= below) {
            break;
        }
        m_open[slot] = below;
        m_openedSlot[static_cast<std::uint32_t>(below)] = slot;
        slot = child;
    }
    m_open[slot] = key;
    m_openedSlot[static_cast<std::uint32_t>(key)] = slot;
}

void CAStar::TracePath(std::vector<Globaldef::Point>& out) const {
    out.clear();
    for (int i = m_goal; i != -1; i = m_nodes[i].parent) {
        out.push_back({m_nodes[i].x, m_nodes[i].y});
    }
    std::reverse(out.begin(), out.end());
}
