#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace umberlok {

// An ini file, read whole on opening and written whole by save(). A missing file is an empty one; unknown keys survive.
class IniFile {
public:
    explicit IniFile(std::string path);

    std::string text(std::string_view section, std::string_view key, std::string_view missing = "") const;
    double number(std::string_view section, std::string_view key) const;  // 0 when missing
    void set(std::string_view section, std::string_view key, std::string_view text);
    void set(std::string_view section, std::string_view key, double number);

    [[nodiscard]] bool save() const;

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };

    std::string path_;
    std::vector<Entry> entries_;
};

}  // namespace umberlok
