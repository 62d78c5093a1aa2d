/*
 * Keeps an ini file as a flat list of section, key and value in file order. The constructor fills
 * the list, set() changes it in memory, and save() writes it back, so changes reach the disk only
 * through save().
 */
#include "engine/ini.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {
namespace {

std::string_view trimmed(std::string_view text) {
    // Text of blanks alone becomes empty: the search finds nothing, and the minimum removes all of
    // it. Below, npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

bool isEnclosed(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close;
}

std::string_view inside(std::string_view text) {
    return text.substr(1, text.size() - 2);
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::string section;
    for (const std::string& whole : splitLines(readFile(path_).value_or(""))) {
        const std::string_view line = trimmed(whole);
        const std::size_t equals = line.find('=');
        if (isEnclosed(line, '[', ']')) {
            section = inside(line);
        } else if (equals != line.npos && !line.starts_with(';')) {
            // The line is split at its first equals sign, so a value may hold more of them:
            // k="a=b" gives a=b. Blanks inside the quotes survive, as trimming comes before the
            // quotes are removed.
            const std::string_view value = trimmed(line.substr(equals + 1));
            entries_.push_back({section, std::string(trimmed(line.substr(0, equals))),
                                std::string(isEnclosed(value, '"', '"') ? inside(value) : value)});
        }
    }
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view missing) const {
    for (const Entry& entry : entries_) {
        // Where a key stands twice in a section, the first one counts, here and in set().
        if (entry.section == section && entry.key == key) return entry.value;
    }
    return std::string(missing);
}

double IniFile::number(std::string_view section, std::string_view key) const {
    return parseNumber(text(section, key));
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view text) {
    auto place = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->section != section) continue;
        if (entry->key == key) {
            entry->value = text;
            return;
        }
        // Remembers the spot after the section's last entry, so that a new key joins its section.
        // A new section goes to the end.
        place = entry + 1;
    }
    entries_.insert(place, {std::string(section), std::string(key), std::string(text)});
}

void IniFile::set(std::string_view section, std::string_view key, double number) {
    set(section, key, formatNumber(number));
}

bool IniFile::save() const {
    std::string contents;
    // Starts empty, so that leading entries without a section get no header. A header is written
    // wherever the section differs from that of the entry before.
    std::string_view section;
    for (const Entry& entry : entries_) {
        if (entry.section != section) contents += "[" + entry.section + "]\n";
        section = entry.section;
        contents += entry.key + "=\"" + entry.value + "\"\n";
    }
    return writeFile(path_, contents);
}

}  // namespace umberlok
