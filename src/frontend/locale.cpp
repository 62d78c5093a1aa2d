/*
 * Finds the languages on offer and switches the game's fonts, texts and painted signs to the
 * chosen one. getLocales has to run first, because the other functions rely on the map and the
 * list it fills. global.locale holds the current id: changeLocale merely moves it on, and
 * setLocale then loads what belongs to it. After that tr answers from the loaded texts.
 */
#include "frontend/locale.h"

#include <algorithm>

#include "core/common.h"
#include "engine/files.h"
#include "engine/json.h"
#include "frontend/fonts.h"
#include "frontend/scenes/signs.h"
#include "frontend/settings.h"
#include "pictures/hud.h"

namespace umberlok {
namespace {

constexpr std::string_view ENGLISH = "en";

std::string folderOf(std::string_view id) {
    return "locale/locales/" + std::string(id) + "/";
}

TextMap textsOf(std::string_view id) {
    return JsonFile(folderOf(id) + "text.json").texts();
}

std::string signFile(std::string_view id, std::string_view name) {
    return folderOf(id) + "images/" + std::string(name) + "_sign.png";
}

template <class Sign>
void repaint(std::string_view id, std::string_view name, Picture builtIn) {
    // The picture is loaded inside the loop, so nothing is read from disk when the room has no
    // such sign.
    for (Sign& sign : all<Sign>()) {
        Picture painted = loadPicture(signFile(id, name));
        if (!painted) painted = loadPicture(signFile(ENGLISH, name));
        sign.picture = painted ? painted : builtIn;
        sign.placeAt(sign.x, sign.y);
    }
}

}  // namespace

std::string tr(std::string_view text) {
    // An empty translation counts as a missing one. The English text then comes back as it was
    // passed, while a translation is put in capitals.
    const auto entry = global.localizedTextMap.find(text);
    return entry == global.localizedTextMap.end() || entry->second.empty() ? std::string(text) : toUpper(entry->second);
}

void getLocales() {
    global.localesMap = JsonFile("locale/locales.json").texts();
    // Adds English only if the file did not list it, so the map and the array are never empty and
    // the fallback to English is a valid id.
    global.localesMap.emplace(ENGLISH, "English");
    global.localesArray.clear();
    for (const auto& [id, name] : global.localesMap) global.localesArray.push_back(id);
}

void adoptSystemLanguage() {
    if (global.localesMap.contains(systemFacts().language)) global.locale = systemFacts().language;
    configSave();
}

void changeLocale() {
    const auto& ids = global.localesArray;
    // Both the last id and one that is not in the list lead to the first.
    auto next = std::ranges::find(ids, global.locale);
    if (next != ids.end()) ++next;
    global.locale = next == ids.end() ? ids.front() : *next;
    global.message.clear();
    global.message2.clear();
}

void setLocale() {
    // The id comes from a file that anyone can edit, and is about to become a path.
    if (!global.localesMap.contains(global.locale)) global.locale = ENGLISH;

    // A failed loadFonts leaves the previous language's fonts in use, hence the last step to the
    // built-in ones.
    if (!loadFonts(folderOf(global.locale)) && !loadFonts(folderOf(ENGLISH))) useBuiltInFonts();
    global.localizedTextMap = textsOf(global.locale);
    if (global.localizedTextMap.empty()) global.localizedTextMap = textsOf(ENGLISH);
}

std::string languageName() {
    // at throws for an unknown id, so global.locale must have been checked by setLocale or picked
    // from the list.
    return toUpper(global.localesMap.at(global.locale));
}

void loadLocalizedSprites() {
    // The first sign tells whether the language has a set of its own for the title.
    const std::string_view title = fileExists(signFile(global.locale, "level5")) ? global.locale : ENGLISH;
    repaint<oLevel5Sign>(title, "level5", sLevel5Sign);
    repaint<oLevel9Sign>(title, "level9", sLevel9Sign);
    repaint<oLevel13Sign>(title, "level13", sLevel13Sign);
    repaint<oQuitSign>(title, "quit", sQuitSign);
    repaint<oScoresSign>(title, "scores", sScoresSign);
    repaint<oStartSign>(title, "start", sStartSign);
    repaint<oTutorialSign>(title, "tutorial", sTutorialSign);
    repaint<oResetSign>(global.locale, "reset", sResetSign);
}

}  // namespace umberlok
