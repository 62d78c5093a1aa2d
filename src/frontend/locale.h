#pragma once

#include <string>
#include <string_view>

// Each language is a folder under locale/locales/, with its texts, fonts and painted signs. Whatever is missing there
// comes from English, and whatever English lacks is built in.

namespace umberlok {

// Marks a text in a table as one that will be passed to tr, so that the check of the translations finds it.
constexpr std::string_view phrase(std::string_view text) {
    return text;
}

// An English text in the current language.
std::string tr(std::string_view text);

void getLocales();
void adoptSystemLanguage();  // if the game speaks it
void changeLocale();         // to the next in the list, without loading it
void setLocale();            // loads the current language's fonts and texts
std::string languageName();

// Repaints the signs of the title or of the high-score room, whichever are there.
void loadLocalizedSprites();

}  // namespace umberlok
