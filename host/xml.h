// The host's XML commands: trees whose elements are known by reference texts.
#pragma once

#include <map>
#include <span>

#include "host/memory.h"

namespace host {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    // Empty, or 0, when there is no such attribute.
    std::string operator[](std::string_view attribute) const;
    double Number(std::string_view attribute) const;
};

class Xml {
public:
    // Answer every command without building anything, so that a benchmark times the plug-in alone.
    bool discard = false;
    XmlElement lastExported;

    void Run(Memory& memory, int64_t command, std::span<char* const> parameters, void* result);
    size_t LiveCount() const { return nodes_.size(); }

private:
    struct Node {
        XmlElement element;  // without its children
        std::vector<Text> children;
    };

    Text Add(const Text& name);
    XmlElement Tree(const Text& reference) const;
    void Close(const Text& reference);

    std::map<Text, Node> nodes_;
    uint64_t lastReference_ = 0;
};

}  // namespace host
