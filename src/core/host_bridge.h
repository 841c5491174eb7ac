// Everything the plug-in asks of the host. The calls marked "re-entrant" can run any command of ours,
// including the one that frees the calling area: hold ids across them, never pointers into a list.
#pragma once

#include <optional>
#include <span>

#include "core/host_records.h"
#include "core/ustring.h"

namespace velto {

void HostSetCallback(HostCallback callback);

// The host-error word: the outcome of the last host call, or our own refusal of a request.
constexpr int16_t kHostErrorWrongEvent = 4005;
int16_t HostError();
void HostSetError(int16_t error);

// ---- Memory ----

HostHandle HostNewHandle(int32_t size);
void HostDisposeHandle(HostHandle handle);
bool HostSetHandleSize(HostHandle handle, int32_t size);
int32_t HostGetHandleSize(HostHandle handle);
std::byte* HostLockHandle(HostHandle handle);
void HostUnlockHandle(HostHandle handle);

// Holds a handle's bytes in place for a scope; `bytes` is null for a null handle.
struct HostHandleLock {
    const HostHandle handle;
    std::byte* const bytes;

    explicit HostHandleLock(HostHandle locked) : handle(locked), bytes(HostLockHandle(locked)) {}
    HostHandleLock(const HostHandleLock&) = delete;
    ~HostHandleLock() { HostUnlockHandle(handle); }
};

// A new handle, disposed at the end of the scope; null when the host has no memory.
struct ScopedHostHandle {
    const HostHandle handle;

    explicit ScopedHostHandle(int32_t size) : handle(HostNewHandle(size)) {}
    ScopedHostHandle(const ScopedHostHandle&) = delete;
    ~ScopedHostHandle() { HostDisposeHandle(handle); }
};

// ---- Texts ----

HostText HostNewText(TextView text);
void HostSetText(HostText& target, TextView text);
void HostDisposeText(HostText& text);

// The units of a parameter or an array element, valid until the host changes it.
TextView HostTextView(const HostText& text);
// The units of a text that the host has answered with.
UString HostReadText(const HostText& text);

UString HostFormatNumber(int32_t number, TextView pattern);
UString HostFormatDate(CalDate date, int16_t format);
UString HostFormatTime(int32_t seconds, int16_t format);

// ---- BLOBs and pictures ----

ByteArray HostGetBlobBytes(HostHandle blob);
// Null stands for the empty BLOB.
HostHandle HostNewBlob(std::span<const uint8_t> bytes);

// No bytes give an empty picture.
HostPicture HostNewPicture(std::span<const uint8_t> encoded);
void HostDisposePicture(HostPicture picture);

// The MIME type of a picture's format at a position from 1; nothing past the last.
std::optional<UString> HostGetPictureType(HostPicture picture, int32_t position);
ByteArray HostGetPictureBytes(HostPicture picture, int32_t position);
// A GDI+ image that the caller deletes, or null.
void* HostGetPictureMetafile(HostPicture picture);

// ---- Methods and commands ----

constexpr size_t kHostMethodParameters = 9;

// 0 when the host has no such method.
int32_t HostGetMethodNumber(TextView name);
// Re-entrant. The caller clears the result.
HostVariable HostCallMethod(int32_t method, std::span<const HostVariable, kHostMethodParameters> parameters);
// The command may change its parameters. The caller clears them and the result. When the host has no memory to
// run it, the result is all zero.
HostVariable HostRunCommand(int32_t command, std::span<HostVariable* const> parameters);

// ---- The form around an area ----

// Re-entrant: the host draws the area before it returns.
int32_t HostRedraw(int32_t areaId, HostRect rect, bool flag);
// Re-entrant: gives the host a turn, waits a moment, and tells whether the left button is still down.
bool HostPollMouseDown();

// Whether the host shows tips.
bool HostGetToggle();
void HostSetToggle(bool on);
void HostShowText(TextView text, bool isRtf, HostRect rect);

// Which commands of the edit menu apply.
void HostSendSelectionFlags(bool cut, bool copy, bool clear, bool selectAll);

int16_t HostGetCurrentPage();
void HostFollowPage(int32_t areaId);
// The key of a key event, when it has one.
std::optional<int32_t> HostGetKey(const HostAreaEvent& event);

void* HostGetPrinterContext();
void* HostGetInstance();
void* HostGetDesignContext(const HostAreaData& data);

// Makes a pointer parameter point to the variable with the length-prefixed name.
void HostStorePointerParam(void* parameter, std::span<const uint8_t> prefixedName);

}  // namespace velto
