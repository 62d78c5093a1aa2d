#pragma once

#include <string>
#include <string_view>

// Text is UTF-8, and is counted and cased by code point. A byte that is not valid UTF-8 reads as U+FFFD.

namespace umberlok {

std::u32string decodeText(std::string_view text);
std::string encodeText(std::u32string_view text);
int textLength(std::string_view text);

// Takes off the last code point, as the others count it, and leaves the bytes before it as they are: a byte that is not
// valid UTF-8 stays a single byte, and the text never grows.
void removeLastCharacter(std::string& text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Whole numbers print without decimals, others with two.
std::string formatNumber(double number);

// The one reader of numbers for all files: takes what leads the text, after any spaces. No number gives 0; a huge one
// saturates.
double parseNumber(std::string_view text);
int parseInteger(std::string_view text);
int saturatedInteger(double number);

// A copy of the text that lasts as long as the program. The same text gives the same copy.
std::string_view intern(std::string_view text);

}  // namespace umberlok
