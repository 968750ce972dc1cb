#pragma once

// Where the glyphs of the texts drawn in a frame land, line by line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/display_list.h"
#include "engine/gfx/text.h"

namespace frontend_test {

struct Ink {
  std::string text;
  double left, top, right, bottom;
};

// Every line of every text in the list, as the glyphs cover the view.
inline std::vector<Ink> drawn_ink(const eng::DisplayList& list) {
  std::vector<Ink> out;
  std::vector<eng::TextLine> lines;
  for (const eng::DrawCmd& cmd : list.cmds) {
    const eng::TextCmd* t = eng::text_of(cmd);
    if (!t) continue;
    eng::lay_out_text(*t, 1.0, lines);
    for (const eng::TextLine& line : lines) {
      const eng::Bitmap::Box& c = line.bitmap->content();
      if (c.x1 <= c.x0) continue;
      const eng::Affine& m = line.transform;
      EXPECT_TRUE(m.b == 0 && m.c == 0) << "upright text: " << t->text;
      out.push_back(
          {t->text, m.a * c.x0 + m.tx, m.d * c.y0 + m.ty, m.a * c.x1 + m.tx, m.d * c.y1 + m.ty});
    }
  }
  return out;
}

}  // namespace frontend_test
