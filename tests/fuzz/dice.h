// Chance that a seed repeats on every machine. The standard library's distributions differ from one
// library to the next, so only its engine is used. Throw once in an expression: compilers work out
// arguments in different orders.
#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace estimating::fuzz {

class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  // From 0 to `count` - 1.
  int Below(size_t count) { return static_cast<int>(engine_() % count); }
  bool OneIn(int count) { return Below(count) == 0; }

  template <class Choices>
  auto Pick(const Choices& choices) {
    return choices[Below(std::size(choices))];
  }
  template <class Choice>
  Choice Pick(std::initializer_list<Choice> choices) {
    return choices.begin()[Below(choices.size())];
  }

  std::string Bytes(size_t count) {
    std::string bytes(count, ' ');
    for (char& byte : bytes) byte = static_cast<char>(Below(256));
    return bytes;
  }

  std::string Drawn(std::string_view alphabet, size_t count) {
    std::string text(count, ' ');
    for (char& character : text) character = Pick(alphabet);
    return text;
  }

  // Any bytes, or those that make a number huge, negative, zero or malformed, or a switch flip.
  std::string Junk(size_t count) {
    if (OneIn(3)) return Bytes(count);
    return Drawn(Pick({"9", "0", " ", "0123456789", "-.9 0", "YNABCDFMOPT123"}), count);
  }

  // Overwrites a run of `text` with junk.
  void Spoil(std::string& text) {
    if (text.empty()) return;
    const size_t start = Below(text.size());
    const size_t length = std::min<size_t>(1 + Below(12), text.size() - start);
    text.replace(start, length, Junk(length));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace estimating::fuzz
