#include "engine/json.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/text.h"

namespace umberlok {

using Json = nlohmann::json;

struct JsonFile::Document {
    Json object;

    std::optional<double> number(const std::string& key) const {
        const auto value = object.find(key);
        if (value == object.end()) return {};
        if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
        if (value->is_number()) return value->get<double>();
        return {};
    }
};

JsonFile::JsonFile(std::string path) : path_(std::move(path)), document_(std::make_unique<Document>()) {
    // Writing a value back recurses into it, so endless nesting would overflow the stack.
    constexpr int DEEPEST = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > DEEPEST); };

    document_->object = Json::parse(readFile(path_).value_or(""), watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !document_->object.is_object()) document_->object = Json::object();
}

JsonFile::~JsonFile() = default;

bool JsonFile::empty() const {
    return document_->object.empty();
}

std::optional<std::string> JsonFile::text(const std::string& key) const {
    const auto value = document_->object.find(key);
    if (value == document_->object.end() || !value->is_string()) return {};
    return value->get<std::string>();
}

std::optional<int> JsonFile::integer(const std::string& key) const {
    if (const auto number = document_->number(key)) return saturatedInteger(*number);
    return {};
}

std::optional<int> JsonFile::integer(const std::string& key, int lowest, int highest) const {
    const auto number = integer(key);
    return number >= lowest && number <= highest ? number : std::nullopt;
}

std::optional<bool> JsonFile::flag(const std::string& key) const {
    if (const auto number = document_->number(key)) return *number != 0;
    return {};
}

std::map<std::string, std::string, std::less<>> JsonFile::texts() const {
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& entry : document_->object.items()) {
        if (entry.value().is_string()) texts[entry.key()] = entry.value().get<std::string>();
    }
    return texts;
}

void JsonFile::setText(const std::string& key, const std::string& value) {
    document_->object[key] = value;
}

void JsonFile::setInteger(const std::string& key, int value) {
    document_->object[key] = value;
}

void JsonFile::setFlag(const std::string& key, bool value) {
    document_->object[key] = value;
}

bool JsonFile::save() const {
    return writeFile(path_, document_->object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace umberlok
