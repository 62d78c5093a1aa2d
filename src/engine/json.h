#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace umberlok {

// A file that holds one JSON object. One that is missing, unreadable or malformed is empty; unknown keys survive a
// save. A value of the wrong type reads as missing, except that flags and numbers stand for each other.
class JsonFile {
public:
    explicit JsonFile(std::string path);
    ~JsonFile();

    bool empty() const;
    std::optional<std::string> text(const std::string& key) const;
    std::optional<int> integer(const std::string& key) const;
    std::optional<int> integer(const std::string& key, int lowest, int highest) const;  // missing when out of range
    std::optional<bool> flag(const std::string& key) const;
    std::map<std::string, std::string, std::less<>> texts() const;  // every entry whose value is a text

    void setText(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int value);
    void setFlag(const std::string& key, bool value);

    [[nodiscard]] bool save() const;  // on one line

private:
    struct Document;  // keeps the JSON library out of every other file's build

    std::string path_;
    std::unique_ptr<Document> document_;
};

}  // namespace umberlok
