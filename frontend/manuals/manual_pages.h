#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace frontend {

// What the manual shows: the instruction pages of the manual's first room
// and one item page for every item kind a player can own. Texts are lists of
// explicit lines; each is one line on the screen.

struct PagePicture {
  std::string_view sprite;
  int frame = 0;
  double dx = 0, dy = 0;  // from the text control
  double scale = 1;
  // The words that the game draws over this picture where it stands in the
  // HUD, and how far right of its centre they stand.
  std::string_view caption = {};
  double caption_dx = 0;
};

struct InstructionPage {
  std::string_view button;
  std::string_view title;
  std::vector<std::string_view> lines;
  std::vector<PagePicture> pictures;
};

// A heading in square brackets over its lines; an empty heading leaves the
// lines bare.
struct Paragraph {
  std::string_view heading;
  std::vector<std::string_view> lines;
};

struct ItemPage {
  std::string_view button;
  std::string_view kind;   // the item kind, as the inventory names it
  std::string_view title;  // drawn by the title control
  std::string_view icon;   // "" for none
  std::vector<std::string_view> rows;
  std::vector<Paragraph> paragraphs;
  // The line after the rows: empty on every page but the recruit ticket's.
  std::string_view below_rows;
  bool gap_between_paragraphs = false;
};

const std::vector<InstructionPage>& instruction_pages();
// The item pages of one item room, in the manual's order; empty for a room
// that has none.
const std::vector<ItemPage>& item_pages(std::string_view room);
// The item rooms, in the inventory's page order.
const std::vector<std::string_view>& item_rooms();

// An item page's text block, line by line.
std::vector<std::string> item_text(const ItemPage& page);

}  // namespace frontend
