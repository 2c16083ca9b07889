/*
 * Lays out a tree of nodes in two passes: preferred() gathers sizes from the controls upwards, and
 * place() hands rectangles down until the windows are moved. Boxes and grids ask for their
 * children's sizes again inside place(), so those must not change between the passes. Windows are
 * moved with repainting off, which leaves the redrawing to the caller. Each container owns its
 * children.
 */
#include "win32/window/layout.h"

#include <algorithm>
#include <numeric>

namespace rx::win32 {
namespace {

int widthOf(const RECT& r) { return r.right - r.left; }
int heightOf(const RECT& r) { return r.bottom - r.top; }

class ControlNode : public Node {
 public:
  ControlNode(HWND window, Size size, Fill fill, int listHeight)
      : window_(window), size_(size), fill_(fill), listHeight_(listHeight) {}
  Size preferred() const override { return size_; }
  void place(const RECT& area) override {
    if (fill_ == Fill::Both) {
      ::MoveWindow(window_, area.left, area.top, widthOf(area), heightOf(area), FALSE);
      return;
    }
    // A control 24 high in an area 40 high starts 8 down; in an area that is too low it starts at
    // the top and runs past the bottom. listHeight_ is added to the window alone, so the drop-down
    // list affects neither the centring nor preferred().
    const int width = fill_ == Fill::Width ? widthOf(area) : std::min(size_.width, widthOf(area));
    const int top = area.top + std::max(0, (heightOf(area) - size_.height) / 2);
    ::MoveWindow(window_, area.left, top, width, size_.height + listHeight_, FALSE);
  }

 private:
  HWND window_;
  Size size_;
  Fill fill_;
  int listHeight_;
};

class SpaceNode : public Node {
 public:
  explicit SpaceNode(int length) : length_(length) {}
  // The length counts in both directions: space(40) in a row also makes the row at least 40 high.
  Size preferred() const override { return {length_, length_}; }
  void place(const RECT&) override {}

 private:
  int length_;
};

class FrameNode : public Node {
 public:
  FrameNode(HWND groupBox, int captionHeight, int margin, NodePtr content)
      : box_(groupBox), caption_(captionHeight), margin_(margin), content_(std::move(content)) {}
  Size preferred() const override {
    const Size inner = content_->preferred();
    // Content of 100 by 50 with a margin of 8 and a caption of 16 gives 116 by 82; place() takes
    // the same amounts off again.
    return {inner.width + 2 * margin_, inner.height + caption_ + 2 * margin_};
  }
  void place(const RECT& area) override {
    ::MoveWindow(box_, area.left, area.top, widthOf(area), heightOf(area), FALSE);
    content_->place(RECT{area.left + margin_, area.top + caption_ + margin_, area.right - margin_,
                         area.bottom - margin_});
  }

 private:
  HWND box_;
  int caption_, margin_;
  NodePtr content_;
};

}  // namespace

NodePtr control(HWND window, Size size, Fill fill, int listHeight) {
  return std::make_unique<ControlNode>(window, size, fill, listHeight);
}
NodePtr space(int length) { return std::make_unique<SpaceNode>(length); }
NodePtr frame(HWND groupBox, int captionHeight, int margin, NodePtr content) {
  return std::make_unique<FrameNode>(groupBox, captionHeight, margin, std::move(content));
}
std::unique_ptr<Box> row(int gap) { return std::make_unique<Box>(Box::Direction::Row, gap); }
std::unique_ptr<Box> column(int gap) { return std::make_unique<Box>(Box::Direction::Column, gap); }

Box& Box::add(NodePtr child, int stretch) {
  children_.push_back({std::move(child), stretch});
  return *this;
}

Size Box::preferred() const {
  Size total;
  for (const Child& child : children_) {
    const Size size = child.node->preferred();
    if (direction_ == Direction::Row) {
      total.width += size.width;
      total.height = std::max(total.height, size.height);
    } else {
      total.height += size.height;
      total.width = std::max(total.width, size.width);
    }
  }
  // Three children have two gaps. The empty box is checked first because size() - 1 would wrap
  // around.
  const int gaps = children_.empty() ? 0 : gap_ * static_cast<int>(children_.size() - 1);
  (direction_ == Direction::Row ? total.width : total.height) += gaps;
  return total;
}

void Box::place(const RECT& area) {
  const bool across = direction_ == Direction::Row;
  const Size wanted = preferred();
  // In a row 200 wide, children of 50 and 60 with a gap of 10 leave 80 spare, and stretches of 1
  // and 3 make them 70 and 120. Division rounds down, so a few pixels may stay unused at the end.
  // With too little room spare is 0, and the children keep their sizes and run past the edge.
  const int spare = std::max(0, across ? widthOf(area) - wanted.width : heightOf(area) - wanted.height);
  const int stretches = std::accumulate(children_.begin(), children_.end(), 0,
                                        [](int sum, const Child& child) { return sum + child.stretch; });
  int at = across ? area.left : area.top;
  for (const Child& child : children_) {
    const Size size = child.node->preferred();
    const int extra = stretches > 0 ? spare * child.stretch / stretches : 0;
    const int length = (across ? size.width : size.height) + extra;
    child.node->place(across ? RECT{at, area.top, at + length, area.bottom}
                             : RECT{area.left, at, area.right, at + length});
    at += length + gap_;
  }
}

Grid& Grid::add(int row, int column, NodePtr node, int columnSpan) {
  // Rows and columns count from 0, and the span must be at least 1.
  cells_.push_back({row, column, columnSpan, std::move(node)});
  return *this;
}

std::vector<int> Grid::columnWidths() const {
  int columns = 0;
  for (const Cell& cell : cells_) columns = std::max(columns, cell.column + cell.span);
  std::vector<int> widths(static_cast<std::size_t>(columns), 0);
  for (const Cell& cell : cells_)
    if (cell.span == 1) {
      int& width = widths[static_cast<std::size_t>(cell.column)];
      width = std::max(width, cell.node->preferred().width);
    }
  // A spanning cell wider than its columns widens the last of them.
  for (const Cell& cell : cells_) {
    if (cell.span == 1) continue;
    // Columns of 40 and 60 with a gap of 10 cover 110, so a cell of 150 adds 40 to the second.
    // This waits until the single cells have set the widths, and a later spanning cell counts what
    // an earlier one added.
    int covered = columnGap_ * (cell.span - 1);
    for (int c = cell.column; c < cell.column + cell.span; ++c) covered += widths[static_cast<std::size_t>(c)];
    const int missing = cell.node->preferred().width - covered;
    if (missing > 0) widths[static_cast<std::size_t>(cell.column + cell.span - 1)] += missing;
  }
  return widths;
}

std::vector<int> Grid::rowHeights() const {
  int rows = 0;
  for (const Cell& cell : cells_) rows = std::max(rows, cell.row + 1);
  std::vector<int> heights(static_cast<std::size_t>(rows), 0);
  for (const Cell& cell : cells_) {
    int& height = heights[static_cast<std::size_t>(cell.row)];
    height = std::max(height, cell.node->preferred().height);
  }
  return heights;
}

Size Grid::preferred() const {
  const std::vector<int> widths = columnWidths();
  const std::vector<int> heights = rowHeights();
  const auto gaps = [](const std::vector<int>& sizes, int gap) {
    return sizes.empty() ? 0 : gap * static_cast<int>(sizes.size() - 1);
  };
  return {std::accumulate(widths.begin(), widths.end(), 0) + gaps(widths, columnGap_),
          std::accumulate(heights.begin(), heights.end(), 0) + gaps(heights, rowGap_)};
}

void Grid::place(const RECT& area) {
  std::vector<int> widths = columnWidths();
  const std::vector<int> heights = rowHeights();
  const int spare = widthOf(area) - preferred().width;
  // One column takes all the spare width; spare height stays empty below the last row.
  if (spare > 0 && stretchColumn_ >= 0 && stretchColumn_ < static_cast<int>(widths.size()))
    widths[static_cast<std::size_t>(stretchColumn_)] += spare;
  // These hold one edge more than there are columns and rows, each a gap past the cell before it.
  // Widths of 40 and 60 with a gap of 10 give 0, 50 and 120, so a cell spanning both ends at 120 -
  // 10 = 110.
  std::vector<int> left{area.left}, top{area.top};
  for (int width : widths) left.push_back(left.back() + width + columnGap_);
  for (int height : heights) top.push_back(top.back() + height + rowGap_);
  for (Cell& cell : cells_) {
    const auto c = static_cast<std::size_t>(cell.column);
    const auto r = static_cast<std::size_t>(cell.row);
    const int right = left[c + static_cast<std::size_t>(cell.span)] - columnGap_;
    cell.node->place(RECT{left[c], top[r], right, top[r] + heights[r]});
  }
}

}  // namespace rx::win32
