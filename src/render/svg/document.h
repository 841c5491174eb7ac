// An SVG document, kept by the host and built through its XML commands.
//
// Calls into the host are nearly all that an export costs, so a text that comes again is made into a host
// variable only once, and an element's reference stays the variable that the host answered with.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "core/host_variable.h"
#include "render/color.h"
#include "render/image.h"

namespace velto {

// Clears the variable at the end of its life.
struct OwnedHostVariable {
    HostVariable variable;

    OwnedHostVariable(const HostVariable& taken) : variable(taken) {}
    OwnedHostVariable(const OwnedHostVariable&) = delete;
    ~OwnedHostVariable() { HostVarClear(variable); }
};

// Lets a map with UString keys be searched without a copy of the text.
struct TextHash : std::hash<TextView> {
    using is_transparent = void;
};

template <class T>
using MapByText = std::unordered_map<UString, T, TextHash, std::equal_to<>>;

struct SvgDocument;

struct SvgElement {
    SvgDocument& document;
    OwnedHostVariable reference;
};

struct SvgDocument {
    using Words = MapByText<OwnedHostVariable>;
    // A word last asked for by the address of its text. Nearly every name is a literal, so that most look-ups end
    // here with a comparison of the text and no hashing.
    struct RecentWord {
        const char16_t* address = nullptr;
        Words::value_type* word = nullptr;
    };
    static constexpr size_t kRecentWords = 64;

    Words words;  // names, and values that come again
    std::array<RecentWord, kRecentWords> recentWords;
    SvgElement root;
    SvgElement defs;
    UString scratch;           // a value made for one command; its buffer serves the next
    MapByText<int32_t> clips;  // the number of each clip, by its shape
    int32_t gradientCount = 0;
    // Nothing for a picture that cannot be written. Holding the picture keeps its address from being used again.
    std::unordered_map<std::shared_ptr<NativeImage>, std::optional<OwnedHostVariable>> dataUris;

    SvgDocument();
    ~SvgDocument();
};

std::shared_ptr<SvgDocument> SvgDocCreateSvg(int32_t width, int32_t height);
ByteArray SvgExportBytes(SvgDocument& document);

SvgElement SvgAddChildElement(SvgElement& parent, TextView name);
void SvgSetElementValue(SvgElement& element, TextView value);

// For a value that is likely to come again.
void SvgSetAttr(SvgElement& element, TextView name, TextView value);
// For one that is not.
void SvgSetAttrText(SvgElement& element, TextView name, TextView value);
void SvgSetAttrReal(SvgElement& element, TextView name, double value);
void SvgSetAttrLong(SvgElement& element, TextView name, int32_t value);
void SvgSetAttrVariable(SvgElement& element, TextView name, HostVariable& value);
// The opacity is written only for a colour that is not opaque.
void SvgSetColorAttr(SvgElement& element, Color16 color, TextView colorName, TextView opacityName);

// Gives a definition the id made of a prefix and a number, and points an attribute to such an id.
void SvgSetDefinitionId(SvgElement& definition, TextView prefix, int32_t number);
void SvgSetReferenceAttr(SvgElement& element, TextView name, TextView prefix, int32_t number);

}  // namespace velto
