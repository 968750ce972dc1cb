#pragma once

#include <string>
#include <string_view>

namespace eng {

// The modal dialogs and the browser: what a real device shows, and what the
// headless runner answers from its script.
class Platform {
 public:
  virtual ~Platform() = default;
  // A text prompt; returns what the player typed ("" when nothing).
  virtual std::string prompt(std::string_view caption, std::string_view initial) = 0;
  // A modal message box.
  virtual void message(std::string_view text) = 0;
  // A yes/no question with two button labels; true for the first.
  virtual bool ask(std::string_view text, std::string_view yes, std::string_view no) = 0;
  virtual void open_url(std::string_view url) = 0;
};

// Answers every dialog at once: prompts with their initial text, questions with
// the second button. Used where no backend is attached (unit tests).
class SilentPlatform : public Platform {
 public:
  std::string prompt(std::string_view, std::string_view initial) override {
    return std::string(initial);
  }
  void message(std::string_view) override {}
  bool ask(std::string_view, std::string_view, std::string_view) override { return false; }
  void open_url(std::string_view) override {}
};

}  // namespace eng
