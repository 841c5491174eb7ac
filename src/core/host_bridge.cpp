// The host's services whose call layouts are known. Those with a part of our own choosing are in host_unconfirmed.cpp.
#include "core/host_bridge.h"

#include "core/host_call.h"
#include "core/numbers.h"
#include "platform/clock.h"
#include "platform/pointer.h"

namespace velto {
namespace {

enum class BlobCall { Read = 4, New = 5 };
enum class FormatCall { Date = 4, Number = 9, Time = 11 };

constexpr uint32_t kPollMilliseconds = 25;

HostCallback gCallback = nullptr;
int16_t gError = 0;

// Leaves the last unit of the zeroed buffer as its terminator.
void FillBuffer(char16_t (&buffer)[kHostBufferUnits], TextView text) {
    std::ranges::copy(text.substr(0, kHostBufferUnits - 1), buffer);
}

UString Format(FormatCall call, HostCallBlock& block) {
    block.param1 = ToNumber(call);
    HostCall(HostService::Format, block, HostErrorRule::Clear);
    return TextView(block.buffer, std::find(block.buffer, block.buffer + kHostBufferUnits - 1, u'\0'));
}

int32_t ReadBlob(HostHandle blob, const uint8_t* buffer) {
    HostCallBlock block{};
    block.param1 = ToNumber(BlobCall::Read);
    block.handle = ToNumber(blob);
    block.param3 = AddressAsParam(buffer);
    HostCall(HostService::Blob, block, HostErrorRule::Keep);
    return Saturate<int32_t>(block.param4);
}

// A pointer variable holds its value through a handle, which it may not have yet.
void StoreNameInPointerVariable(HostVariable& variable, std::span<const uint8_t> name) {
    constexpr size_t kNameOffset = 2;
    const bool isNew = WireRead<HostHandle>(variable.value) == HostHandle::Null;
    if (isNew) WireWrite(variable.value, HostNewHandle(kHostPointerSize));
    const HostHandleLock lock(WireRead<HostHandle>(variable.value));
    if (!lock.bytes) return;
    if (isNew) std::memset(lock.bytes, 0, kHostPointerSize);
    CopyPrefixedName(name, lock.bytes + kNameOffset, kHostPointerSize - kNameOffset);
}

}  // namespace

HostVariable::HostVariable() {
    ZeroBytes(this, sizeof(HostVariable));
}

HostCallBlock::HostCallBlock() {
    ZeroBytes(this, sizeof(HostCallBlock));
}

void CopyPrefixedName(std::span<const uint8_t> name, void* target, size_t room) {
    if (name.empty()) return;
    const size_t length = std::min({size_t{name[0]}, name.size() - 1, room - 1});
    std::memcpy(target, name.data(), length + 1);
    WireWrite(target, static_cast<uint8_t>(length));
}

HostHandle HostHandleHolding(std::span<const std::byte> bytes) {
    const HostHandle handle = HostNewHandle(static_cast<int32_t>(bytes.size()));
    if (bytes.empty() || handle == HostHandle::Null) return handle;
    if (const HostHandleLock lock(handle); lock.bytes) {
        std::memcpy(lock.bytes, bytes.data(), bytes.size());
        return handle;
    }
    HostDisposeHandle(handle);
    return HostHandle::Null;
}

void HostSetCallback(HostCallback callback) {
    gCallback = callback;
}

int16_t HostError() {
    return gError;
}

void HostSetError(int16_t error) {
    gError = error;
}

int32_t HostCall(HostService service, HostCallBlock& block, HostErrorRule rule) {
    const int32_t answer = gCallback ? gCallback(ToNumber(service), &block) : 0;
    if (rule == HostErrorRule::Store) gError = block.error;
    if (rule == HostErrorRule::Clear) gError = 0;
    return answer;
}

HostCallBlock HostMemoryRequest(HostMemoryCall call, HostHandle handle, int32_t size) {
    HostCallBlock block{};
    block.param1 = ToNumber(call);
    block.param2 = size;
    block.handle = ToNumber(handle);
    HostCall(HostService::Memory, block, HostErrorRule::Store);
    return block;
}

HostHandle HostNewHandle(int32_t size) {
    return HostHandle{HostMemoryRequest(HostMemoryCall::New, HostHandle::Null, size).handle.get()};
}

void HostDisposeHandle(HostHandle handle) {
    gError = 0;
    if (handle != HostHandle::Null) HostMemoryRequest(HostMemoryCall::Dispose, handle);
}

bool HostSetHandleSize(HostHandle handle, int32_t size) {
    return HostMemoryRequest(HostMemoryCall::Resize, handle, size).error == 0;
}

std::byte* HostLockHandle(HostHandle handle) {
    if (handle == HostHandle::Null) return nullptr;
    return reinterpret_cast<std::byte*>(HostMemoryRequest(HostMemoryCall::Lock, handle).param3.get());
}

void HostUnlockHandle(HostHandle handle) {
    if (handle != HostHandle::Null) HostMemoryRequest(HostMemoryCall::Unlock, handle);
}

void HostSetText(HostText& target, TextView text) {
    const DynArray<char16_t> units = UStringZeroTerminated(text);
    HostCallBlock block{};
    block.text = target;
    block.handle = AddressAsParam(units.begin());
    HostCall(HostService::SetText, block, HostErrorRule::Keep);
    target = block.text;
}

// An empty text may have no units and still be the host's to free.
void HostDisposeText(HostText& text) {
    HostCallBlock block{};
    block.text = text;
    HostCall(HostService::DisposeText, block, HostErrorRule::Keep);
    text = {};
}

TextView HostTextView(const HostText& text) {
    if (text.length <= 0 || !text.units.get()) return {};
    return {text.units.get(), static_cast<size_t>(text.length)};
}

UString HostFormatNumber(int32_t number, TextView pattern) {
    HostCallBlock block{};
    block.number = number;
    FillBuffer(block.buffer, pattern);
    return Format(FormatCall::Number, block);
}

UString HostFormatDate(CalDate date, int16_t format) {
    HostCallBlock block{};
    block.date = date;
    block.param2 = format;
    return Format(FormatCall::Date, block);
}

UString HostFormatTime(int32_t seconds, int16_t format) {
    HostCallBlock block{};
    block.number = seconds;
    block.param2 = format;
    return Format(FormatCall::Time, block);
}

ByteArray HostGetBlobBytes(HostHandle blob) {
    ByteArray bytes;
    if (blob == HostHandle::Null) return bytes;
    if (ArraySetCount(bytes, ReadBlob(blob, nullptr)) && !bytes.empty()) ReadBlob(blob, bytes.begin());
    return bytes;
}

HostHandle HostNewBlob(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return HostHandle::Null;
    HostCallBlock block{};
    block.param1 = ToNumber(BlobCall::New);
    block.param3 = AddressAsParam(bytes.data());
    block.param4 = std::ssize(bytes);
    HostCall(HostService::Blob, block, HostErrorRule::Keep);
    return HostHandle{block.handle.get()};
}

HostPicture HostNewPicture(std::span<const uint8_t> encoded) {
    HostCallBlock block{};
    block.source = encoded.empty() ? nullptr : encoded.data();
    block.param1 = std::ssize(encoded);
    HostCall(HostService::NewPicture, block, HostErrorRule::Store);
    return block.picture;
}

int32_t HostGetMethodNumber(TextView name) {
    HostCallBlock block{};
    FillBuffer(block.name, name);
    HostCall(HostService::MethodNumber, block, HostErrorRule::Store);
    return static_cast<int32_t>(block.param1);
}

bool HostPollMouseDown() {
    HostCallBlock block{};
    HostCall(HostService::Yield, block, HostErrorRule::Clear);
    ClockSleep(kPollMilliseconds);
    return PointerButtonIsDown();
}

bool HostGetToggle() {
    HostCallBlock block{};
    HostCall(HostService::GetTipsEnabled, block, HostErrorRule::Clear);
    return block.param1 == 1;
}

void HostShowText(TextView text, bool isRtf, HostRect rect) {
    HostText shown = HostNewText(text);
    HostCallBlock block{};
    block.text = shown;
    block.param1 = AddressAsParam(&rect);
    block.param2 = isRtf;
    HostCall(HostService::ShowTip, block, HostErrorRule::Clear);
    HostDisposeText(shown);
}

void HostSendSelectionFlags(bool cut, bool copy, bool clear, bool selectAll) {
    constexpr int64_t kCut = 0x04, kCopy = 0x08, kPaste = 0x10, kClear = 0x20, kSelectAll = 0x40;
    HostCallBlock block{};
    block.param1 = kPaste | (cut ? kCut : 0) | (copy ? kCopy : 0) | (clear ? kClear : 0) | (selectAll ? kSelectAll : 0);
    HostCall(HostService::EditMenu, block, HostErrorRule::Clear);
}

void HostStorePointerParam(void* parameter, std::span<const uint8_t> prefixedName) {
    if (!HostPassesPointerVariables()) return HostPointerFromName(parameter, prefixedName);
    auto& variable = *static_cast<HostVariable*>(parameter);
    if (variable.kind == HostKind::Pointer) StoreNameInPointerVariable(variable, prefixedName);
}

}  // namespace velto
