// The XML commands.
#include "host/xml.h"

#include <algorithm>
#include <charconv>

#include "host/formats.h"
#include "host/wire.h"

namespace host {
namespace {

enum Command : int64_t {
    kClose = 722,
    kCreateTree = 861,
    kExport = 863,
    kCreateElement = 865,
    kSetAttribute = 866,
    kSetValue = 868,
};

std::string AsText(const Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) {
        char digits[32];
        return {digits, std::to_chars(digits, std::end(digits), *real, std::chars_format::general, 7).ptr};
    }
    return ToUtf8(std::get<Text>(value));
}

// Writes the four special characters as numeric references, so & becomes &#38;. Quotes are
// included because attribute values pass through here too. Other UTF-8 bytes go out unchanged.
void WriteEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        const bool special = c == '&' || c == '<' || c == '>' || c == '"';
        out += special ? "&#" + std::to_string(c) + ';' : std::string(1, c);
    }
}

// An element's text comes before its children. No line break follows a tspan, as it would count as
// white space in the surrounding text.
void Write(std::string& out, const XmlElement& element) {
    out += '<' + element.name;
    for (const auto& [name, value] : element.attributes) {
        out += ' ' + name + "=\"";
        WriteEscaped(out, value);
        out += '"';
    }
    out += '>';
    WriteEscaped(out, element.text);
    for (const XmlElement& child : element.children) Write(out, child);
    out += "</" + element.name + (element.name == "tspan" ? ">" : ">\n");
}

// A repeated name replaces the value in place, so names stay unique and keep their order.
void SetAttribute(XmlElement& element, const std::string& name, const std::string& value) {
    for (auto& attribute : element.attributes) {
        if (attribute.first != name) continue;
        attribute.second = value;
        return;
    }
    element.attributes.emplace_back(name, value);
}

}  // namespace

// A missing attribute gives an empty string, the same as an empty value.
std::string XmlElement::operator[](std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return value;
    }
    return {};
}

// Reads the leading number, so "12px" gives 12; a missing or non-numeric attribute gives 0.
double XmlElement::Number(std::string_view attribute) const {
    return std::atof((*this)[attribute].c_str());
}

// The counter goes up with each element and Close does not turn it back, so a closed reference is
// not given out again.
Text Xml::Add(const Text& name) {
    const Text reference = ToUtf16(std::to_string(++lastReference_));
    nodes_[reference].element.name = ToUtf8(name);
    return reference;
}

// Nodes hold their children as references; this copies them into a nested element. An unknown
// reference throws.
XmlElement Xml::Tree(const Text& reference) const {
    const Node& node = nodes_.at(reference);
    XmlElement element = node.element;
    for (const Text& child : node.children) element.children.push_back(Tree(child));
    return element;
}

// The node leaves the map first but lives on in the local handle, so its child list can be walked
// while the children are removed.
void Xml::Close(const Text& reference) {
    const auto closed = nodes_.extract(reference);
    for (const Text& child : closed.mapped().children) Close(child);
}

void Xml::Run(Memory& memory, int64_t command, std::span<char* const> parameters, void* result) {
    if (discard) {
        // Creating commands still have to answer with a reference, even though no node is made.
        if (command == kCreateTree || command == kCreateElement) memory.NewVariable(result, u"0");
        return;
    }
    std::vector<Value> values;
    for (const char* parameter : parameters) values.push_back(memory.ReadVariable(parameter));
    const Text first = std::get<Text>(values.at(0));
    // Handled before the lookup because its first parameter is a name; for the other commands it
    // is the reference of an existing node.
    if (command == kCreateTree) return memory.NewVariable(result, Add(first));

    const auto node = nodes_.find(first);
    if (node == nodes_.end()) return memory.faults.push_back("use of an XML element that does not exist");
    switch (command) {
        case kCreateElement:
            node->second.children.push_back(Add(std::get<Text>(values.at(1))));
            // The iterator is used again after Add has inserted a node, so nodes_ has to keep
            // iterators valid on insertion.
            return memory.NewVariable(result, node->second.children.back());
        case kSetAttribute:
            return SetAttribute(node->second.element, AsText(values.at(1)), AsText(values.at(2)));
        case kSetValue:
            node->second.element.text = AsText(values.at(1));
            return;
        case kExport: {
            Blob document;
            lastExported = Tree(first);
            Write(document.bytes, lastExported);
            // NewVariable would overwrite the old value's handle and leave its block live, so the
            // variable is cleared first.
            memory.ClearVariable(parameters[1]);
            return memory.NewVariable(parameters[1], document);
        }
        case kClose:
            return Close(first);
        default:
            return memory.faults.push_back("unknown command " + std::to_string(command));
    }
}

}  // namespace host
