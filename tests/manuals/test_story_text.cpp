// The story's text keeps the form the game gives it: a heading line, eight
// paragraphs one empty line apart, line breaks of a carriage return and a
// line feed, and four line breaks at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/story/story_page.h"

namespace {

TEST(StoryText, HeadingEightParagraphsAndItsLineBreaks) {
  const std::string text(frontend::story_text());
  EXPECT_NEAR(static_cast<double>(text.size()), 1900, 200);
  // Every line feed follows a carriage return, and no carriage return stands alone.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ASSERT_LT(i + 1, text.size());
      ASSERT_EQ(text[i + 1], '\n') << "at " << i;
      lines.emplace_back();
      ++i;
    } else {
      ASSERT_NE(text[i], '\n') << "a bare line feed at " << i;
      lines.back() += text[i];
    }
  }
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines.front(), "-STORY-");
  // Four line breaks end it: three empty lines after the last paragraph's.
  ASSERT_EQ(lines.back(), "");
  lines.pop_back();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
  }
  // The paragraphs: runs of lines between single empty lines.
  std::vector<std::vector<std::string>> paragraphs;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      EXPECT_FALSE(lines[i - 1].empty()) << "two empty lines in a row at line " << i;
      paragraphs.emplace_back();
    } else {
      ASSERT_FALSE(paragraphs.empty()) << "an empty line follows the heading";
      paragraphs.back().push_back(lines[i]);
    }
  }
  ASSERT_EQ(paragraphs.size(), 8u);
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    EXPECT_EQ(paragraphs[p].size(), p == 6 ? 2u : 1u) << "paragraph " << p + 1;
  }
  // The seventh breaks its line before its last three words.
  const std::string& tail = paragraphs[6].back();
  int words = 1;
  for (char ch : tail) words += ch == ' ';
  EXPECT_EQ(words, 3) << tail;
}

// A line break ends a sentence: none falls in the middle of one.
TEST(StoryText, EveryLineEndsASentence) {
  const std::string text(frontend::story_text());
  size_t start = text.find("\r\n") + 2;  // after the heading
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = text.substr(start, end - start);
    if (line.empty()) continue;
    const char last = line.back();
    EXPECT_TRUE(last == '.' || last == '!' || last == '?') << "broken after: " << line;
  }
}

}  // namespace
