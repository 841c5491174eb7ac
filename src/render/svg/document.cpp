// The host's XML commands, as the SVG writer uses them.
#include "render/svg/document.h"

#include "core/host_bridge.h"

namespace velto {
namespace {

enum class XmlCommand : int32_t {
    Close = 722,
    CreateTree = 861,
    Export = 863,
    CreateElement = 865,
    SetAttribute = 866,
    SetValue = 868,
};

constexpr int32_t kColorDigits = 6;

// The host's error is set back to 0 after the command, so the returned variable is all that a
// caller learns of the outcome.
HostVariable Ask(XmlCommand command, std::initializer_list<HostVariable*> parameters) {
    const HostVariable result = HostRunCommand(ToNumber(command), parameters);
    HostSetError(0);
    return result;
}

// For commands whose answer is not needed. A result that holds something is still cleared here,
// since nobody else will own it.
void Tell(XmlCommand command, std::initializer_list<HostVariable*> parameters) {
    HostVariable result = Ask(command, parameters);
    if (result.kind != HostKind::Undefined && result.kind != HostKind::None) HostVarClear(result);
}

// Looks in the slot for the text's address, then in the map, and asks the host for a new variable
// only when both fail. The map owns the variable, so callers must not clear it. References stay
// good while words are added, because an unordered map does not move its entries.
HostVariable& Word(SvgDocument& document, TextView text) {
    // Texts are aligned to their units, so the lowest bit of the address tells nothing.
    const auto slot = (reinterpret_cast<uintptr_t>(text.data()) >> 1) % SvgDocument::kRecentWords;
    SvgDocument::RecentWord& recent = document.recentWords[slot];
    // The address alone is not enough, as a buffer such as the scratch text holds different words
    // at the same address. Two texts that share a slot merely displace each other and cost a
    // search in the map.
    if (recent.address == text.data() && recent.word && TextView(recent.word->first) == text) {
        return recent.word->second.variable;
    }
    auto found = document.words.find(text);
    if (found == document.words.end()) found = document.words.try_emplace(text, UStringToHostVar(text)).first;
    recent = {text.data(), &*found};
    return found->second.variable;
}

// There is one buffer for the document, so a text built in it is good only until the next call.
UString& Scratch(SvgDocument& document) {
    ArraySetCount(document.scratch.units, 0);
    return document.scratch;
}

}  // namespace

// Making the root already uses `words` and `recentWords`, and `defs` is made from the root. The
// members must therefore stay declared in that order.
SvgDocument::SvgDocument()
    : root{*this, Ask(XmlCommand::CreateTree, {&Word(*this, u"svg")})}, defs(SvgAddChildElement(root, u"defs")) {}

SvgDocument::~SvgDocument() {
    // The tree is closed while its reference is still set, as members are destroyed only after
    // this body has run.
    Tell(XmlCommand::Close, {&root.reference.variable});
}

std::shared_ptr<SvgDocument> SvgDocCreateSvg(int32_t width, int32_t height) {
    auto document = std::make_shared<SvgDocument>();
    SvgSetAttrLong(document->root, u"width", width);
    SvgSetAttrLong(document->root, u"height", height);
    SvgSetAttrText(document->root, u"xmlns", u"http://www.w3.org/2000/svg");
    SvgSetAttrText(document->root, u"xmlns:xlink", u"http://www.w3.org/1999/xlink");
    return document;
}

ByteArray SvgExportBytes(SvgDocument& document) {
    // The host fills the blob as a parameter of the command. Its bytes are read before the owner
    // clears it on return.
    OwnedHostVariable blob = HostVarInit(HostKind::Blob);
    Tell(XmlCommand::Export, {&document.root.reference.variable, &blob.variable});
    return HostVarBlobBytes(blob.variable);
}

SvgElement SvgAddChildElement(SvgElement& parent, TextView name) {
    return {parent.document,
            Ask(XmlCommand::CreateElement, {&parent.reference.variable, &Word(parent.document, name)})};
}

void SvgSetElementValue(SvgElement& element, TextView value) {
    OwnedHostVariable text = UStringToHostVar(value);
    Tell(XmlCommand::SetValue, {&element.reference.variable, &text.variable});
}

// The other attribute setters end here. The value stays the caller's to clear, which lets
// SvgSetAttr pass a variable that the word map owns.
void SvgSetAttrVariable(SvgElement& element, TextView name, HostVariable& value) {
    Tell(XmlCommand::SetAttribute, {&element.reference.variable, &Word(element.document, name), &value});
}

void SvgSetAttr(SvgElement& element, TextView name, TextView value) {
    SvgSetAttrVariable(element, name, Word(element.document, value));
}

void SvgSetAttrText(SvgElement& element, TextView name, TextView value) {
    OwnedHostVariable text = UStringToHostVar(value);
    SvgSetAttrVariable(element, name, text.variable);
}

void SvgSetAttrReal(SvgElement& element, TextView name, double value) {
    HostVariable number = HostVarOfReal(value);
    SvgSetAttrVariable(element, name, number);
}

void SvgSetAttrLong(SvgElement& element, TextView name, int32_t value) {
    HostVariable number = HostVarOfLong(value);
    SvgSetAttrVariable(element, name, number);
}

void SvgSetColorAttr(SvgElement& element, Color16 color, TextView colorName, TextView opacityName) {
    UString& text = Scratch(element.document);
    UStringAppendChar(text, u'#');
    // Six hex digits, two each for red, green and blue, so pure red gives #FF0000.
    UStringAppendHex(text, ColorToRgb(color), kColorDigits);
    // Colours tend to recur, so this one goes through the word map although its text was built in
    // the scratch buffer.
    SvgSetAttr(element, colorName, text);
    if (color.alpha != 1) SvgSetAttrReal(element, opacityName, color.alpha);
}

void SvgSetDefinitionId(SvgElement& definition, TextView prefix, int32_t number) {
    UString& id = Scratch(definition.document);
    UStringAppendText(id, prefix);
    UStringAppendInt(id, number);
    // An id occurs once as a value, so keeping it in the word map would gain nothing.
    SvgSetAttrText(definition, u"id", id);
}

// The prefix and number must be those given to SvgSetDefinitionId: `clip` and 3 make url(#clip3),
// which finds the definition with the id clip3.
void SvgSetReferenceAttr(SvgElement& element, TextView name, TextView prefix, int32_t number) {
    UString& url = Scratch(element.document);
    UStringAppendText(url, u"url(#");
    UStringAppendText(url, prefix);
    UStringAppendInt(url, number);
    UStringAppendChar(url, u')');
    SvgSetAttrText(element, name, url);
}

}  // namespace velto
