// The host calls whose layouts are UNCONFIRMED: at least a part of each is our own choice, which host/ mirrors,
// and none has been tried against a real 4D. Nothing else in the plug-in knows them, so correct them here.
#include "core/host_bridge.h"
#include "core/host_call.h"
#include "core/numbers.h"

namespace velto {
namespace {

constexpr size_t kDesignContextOffset = 70;

void* AnsweredPointer(HostService service, HostCallBlock& block) {
    HostCall(service, block, HostErrorRule::Store);
    return reinterpret_cast<void*>(block.handle.get());
}

std::optional<UString> AskPictureFormat(HostPicture picture, int32_t position, HostHandle filled) {
    HostCallBlock block{};
    block.picture = picture;
    block.param1 = position;
    block.handle = ToNumber(filled);
    HostCall(HostService::PictureFormat, block, HostErrorRule::Store);
    if (block.error != 0) return std::nullopt;
    UString type = HostReadText(block.text);
    HostDisposeText(block.text);
    return type;
}

}  // namespace

// The size comes back in the second parameter.
int32_t HostGetHandleSize(HostHandle handle) {
    return Saturate<int32_t>(HostMemoryRequest(HostMemoryCall::Size, handle).param2);
}

// The new text comes back as the block's text; its units go in as the pointer at the handle's place.
HostText HostNewText(TextView text) {
    const DynArray<char16_t> units = UStringZeroTerminated(text);
    HostCallBlock block{};
    block.handle = AddressAsParam(units.begin());
    HostCall(HostService::NewText, block, HostErrorRule::Keep);
    return block.text;
}

UString HostReadText(const HostText& text) {
    if (text.length <= 0) return {};
    HostCallBlock block{};
    block.text = text;
    const auto* units = static_cast<const char16_t*>(AnsweredPointer(HostService::ReadText, block));
    return units ? UString(TextView(units, text.length)) : UString();
}

void HostDisposePicture(HostPicture picture) {
    if (picture == HostPicture::Null) return;
    HostCallBlock block{};
    block.picture = picture;
    HostCall(HostService::DisposePicture, block, HostErrorRule::Store);
}

std::optional<UString> HostGetPictureType(HostPicture picture, int32_t position) {
    if (picture == HostPicture::Null) return std::nullopt;
    return AskPictureFormat(picture, position, HostHandle::Null);
}

ByteArray HostGetPictureBytes(HostPicture picture, int32_t position) {
    ByteArray bytes;
    const ScopedHostHandle data(0);
    if (data.handle == HostHandle::Null || !AskPictureFormat(picture, position, data.handle)) return bytes;
    const HostHandleLock lock(data.handle);
    if (lock.bytes && ArraySetCount(bytes, HostGetHandleSize(data.handle)) && !bytes.empty()) {
        std::memcpy(bytes.begin(), lock.bytes, bytes.count);
    }
    return bytes;
}

void* HostGetPictureMetafile(HostPicture picture) {
    HostCallBlock block{};
    block.picture = picture;
    return AnsweredPointer(HostService::PictureAsMetafile, block);
}

// What the handle holds is known; that the block carries it at the handle's place, with the method number and the
// count in the first two parameters, is ours.
HostVariable HostCallMethod(int32_t method, std::span<const HostVariable, kHostMethodParameters> parameters) {
    HostVariable result{};
    result.kind = HostKind::Undefined;
    const ScopedHostHandle variables(static_cast<int32_t>(sizeof result + parameters.size_bytes()));
    const HostHandleLock lock(variables.handle);
    if (!lock.bytes) return result;
    WireWrite(lock.bytes, result);
    std::memcpy(lock.bytes + sizeof result, parameters.data(), parameters.size_bytes());

    HostCallBlock block{};
    block.handle = ToNumber(variables.handle);
    block.param1 = method;
    block.param2 = kHostMethodParameters;
    HostCall(HostService::RunMethod, block, HostErrorRule::Store);
    return WireRead<HostVariable>(lock.bytes);
}

// The handle of pointers to the parameters and the result variable go where they are known to go; that the command
// number and the count of parameters go in the first two parameters is ours. The handle lives as long as the call.
HostVariable HostRunCommand(int32_t command, std::span<HostVariable* const> parameters) {
    HostVariable result{};
    const HostHandle pointers = HostHandleHolding(std::as_bytes(parameters));
    if (pointers == HostHandle::Null) return result;

    result.kind = HostKind::Undefined;
    HostCallBlock block{};
    block.source = reinterpret_cast<const void*>(ToNumber(pointers));
    block.destination = &result;
    block.param1 = command;
    block.param2 = std::ssize(parameters);
    HostCall(HostService::RunCommand, block, HostErrorRule::Store);
    const int16_t error = HostError();
    HostDisposeHandle(pointers);
    HostSetError(error);
    return result;
}

// The switch goes in the first parameter as 1 or 0; what a real host takes there has not been tried.
void HostSetToggle(bool on) {
    HostCallBlock block{};
    block.param1 = on;
    HostCall(HostService::SetTipsEnabled, block, HostErrorRule::Clear);
}

// That the answer is the form's current page, in the low 16 bits of the first parameter, is ours.
int16_t HostGetCurrentPage() {
    HostCallBlock block{};
    HostCall(HostService::CurrentPage, block, HostErrorRule::Store);
    return static_cast<int16_t>(block.param1);
}

int32_t HostRedraw(int32_t areaId, HostRect rect, bool flag) {
    HostCallBlock block{};
    block.param1 = areaId;
    block.param2 = flag;
    block.handle = AddressAsParam(&rect);
    return HostCall(HostService::Redraw, block, HostErrorRule::Store);
}

void HostFollowPage(int32_t areaId) {
    HostCallBlock block{};
    block.param1 = areaId;
    block.param2 = 1;
    HostCall(HostService::FollowPage, block, HostErrorRule::Store);
}

std::optional<int32_t> HostGetKey(const HostAreaEvent& event) {
    HostCallBlock block{};
    block.handle = AddressAsParam(&event);
    HostCall(HostService::Key, block, HostErrorRule::Store);
    if (block.param1 == 0) return std::nullopt;
    return static_cast<int32_t>(block.param2);
}

void* HostGetPrinterContext() {
    HostCallBlock block{};
    return AnsweredPointer(HostService::Printer, block);
}

void* HostGetInstance() {
    HostCallBlock block{};
    return AnsweredPointer(HostService::Instance, block);
}

void* HostGetDesignContext(const HostAreaData& data) {
    return WireRead<void*>(reinterpret_cast<const std::byte*>(&data) + kDesignContextOffset);
}

// The tag goes in the third parameter; that the flags come back in the first is ours.
bool HostPassesPointerVariables() {
    constexpr int64_t kCapabilitiesTag = 0x46415354;
    constexpr int64_t kPointerVariables = 0x8000000;
    HostCallBlock block{};
    block.param3 = kCapabilitiesTag;
    HostCall(HostService::Capabilities, block, HostErrorRule::Clear);
    return (block.param1 & kPointerVariables) != 0;
}

void HostPointerFromName(void* pointer, std::span<const uint8_t> name) {
    HostCallBlock block{};
    CopyPrefixedName(name, block.name, sizeof block.name);
    HostCall(HostService::PointerFromName, block, HostErrorRule::Store);
    const HostHandle made{block.handle.get()};
    if (const HostHandleLock lock(made); lock.bytes) std::memcpy(pointer, lock.bytes, kHostPointerSize);
    HostDisposeHandle(made);
}

}  // namespace velto
