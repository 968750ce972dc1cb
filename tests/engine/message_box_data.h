#pragma once

// The message boxes that the window backend shows, as SDL describes them: a
// message with "OK", and a question whose first button Return picks and whose
// second Escape picks.

#include <SDL_messagebox.h>

#include <string>
#include <vector>

namespace message_box_test {

struct BoxData {
  std::string text;
  std::vector<std::string> labels;
  std::vector<SDL_MessageBoxButtonData> buttons;
  SDL_MessageBoxData data{};

  BoxData(std::string t, std::vector<std::string> l) : text(std::move(t)), labels(std::move(l)) {
    if (labels.size() == 1) {
      buttons.push_back(
          {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
           labels[0].c_str()});
    } else {
      buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, labels[0].c_str()});
      buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, labels[1].c_str()});
    }
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.title = "Colony";
    data.message = text.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
  }
  // `data` points into the strings.
  BoxData(const BoxData&) = delete;
  BoxData& operator=(const BoxData&) = delete;
};

inline BoxData message_box(std::string text) { return BoxData(std::move(text), {"OK"}); }
inline BoxData rating_question() {
  return BoxData("Please give us a good rating if you liked the game!", {"I Will", "Later"});
}

}  // namespace message_box_test
