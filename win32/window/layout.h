#pragma once
// Where the controls of a fixed-size window go: rows, columns and grids of controls at
// the sizes their contents need, measured in the window's font, as the Qt binding's
// layouts do it. A window is laid out when built, and again as the operator sizes it
// when it can be sized.

#include <windows.h>

#include <memory>
#include <vector>

namespace rx::win32 {

struct Size {
  int width = 0;
  int height = 0;
};

class Node {
 public:
  virtual ~Node() = default;
  virtual Size preferred() const = 0;
  virtual void place(const RECT& area) = 0;
};
using NodePtr = std::unique_ptr<Node>;

// A control at its size: centred across the area it gets, from its start along it, or
// filling the area's width, or all of the area (its size is then its least). A drop-down
// list's window is listHeight taller than its field, for the list it opens.
enum class Fill { None, Width, Both };
NodePtr control(HWND window, Size size, Fill fill = Fill::None, int listHeight = 0);
// Empty room; a stretch takes what a box has to spare.
NodePtr space(int length);

// Children side by side (Row) or one under the other (Column), gap apart; stretching
// children share the room left over.
class Box : public Node {
 public:
  enum class Direction { Row, Column };
  Box(Direction direction, int gap) : direction_(direction), gap_(gap) {}
  Box& add(NodePtr child, int stretch = 0);
  Box& addStretch() { return add(space(0), 1); }
  Size preferred() const override;
  void place(const RECT& area) override;

 private:
  struct Child {
    NodePtr node;
    int stretch;
  };
  Direction direction_;
  int gap_;
  std::vector<Child> children_;
};
std::unique_ptr<Box> row(int gap);
std::unique_ptr<Box> column(int gap);

// Cells in rows and columns, a cell spanning columns to its right; each column as wide
// as its widest single cell, the stretching column taking the room left over.
class Grid : public Node {
 public:
  Grid(int columnGap, int rowGap) : columnGap_(columnGap), rowGap_(rowGap) {}
  Grid& add(int row, int column, NodePtr node, int columnSpan = 1);
  void setColumnStretch(int column) { stretchColumn_ = column; }
  Size preferred() const override;
  void place(const RECT& area) override;

 private:
  struct Cell {
    int row, column, span;
    NodePtr node;
  };
  std::vector<int> columnWidths() const;
  std::vector<int> rowHeights() const;

  int columnGap_, rowGap_;
  int stretchColumn_ = -1;
  std::vector<Cell> cells_;
};

// A group box around its content, inset by margin, below its caption's line.
NodePtr frame(HWND groupBox, int captionHeight, int margin, NodePtr content);

}  // namespace rx::win32
