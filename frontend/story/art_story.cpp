#include "frontend/story/art_story.h"

#include "battle/art/art.h"

namespace frontend {

using battle::art::rgb;

void register_story_art() {
  namespace art = battle::art;
  // Nearly opaque, so the story reads over the menu that still lies behind.
  art::sprite("s_menu_blkbkg", 784, 512, 392, 256, 1, [](eng::Canvas& c, int) {
    c.clear(rgb(6, 9, 8, 236));
    c.fill_rect(0, 0, 784, 3, rgb(240, 200, 70, 160));
    c.fill_rect(0, 509, 784, 3, rgb(240, 200, 70, 160));
  });
  art::sprite("s_mbox", 20, 20, 10, 10, 1,
              [](eng::Canvas& c, int) { c.clear(rgb(255, 255, 255, 40)); });
}

}  // namespace frontend
