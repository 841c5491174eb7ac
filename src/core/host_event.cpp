// Reading and answering area calls.
#include "core/host_event.h"

#include "core/host_bridge.h"
#include "core/numbers.h"

namespace velto {
namespace {

// Slots in the host's parameter list. Each slot holds the address of a value, not the value
// itself.
enum class AreaParam { Event = 0, Rect = 1, PrivateData = 3, DesignText = 5 };

// Offsets into the event record.
constexpr size_t kWheelStepsOffset = 2;
// Counted from the start of the record, whose data begins at byte 2. An answer fills bytes 2 to 9,
// so it overwrites the wheel steps but leaves the page and the visibility readable.
constexpr size_t kPageOffset = 10;
constexpr size_t kVisibleOffset = 14;

constexpr int16_t kHorizontalWheel = 512;

void* Param(const HostParams& params, AreaParam which) {
    return params.parameters[ToNumber(which)];
}

int16_t EventWord(const HostParams& params, size_t offset) {
    return WireRead<int16_t>(static_cast<const std::byte*>(Param(params, AreaParam::Event)) + offset);
}

}  // namespace

// The reference is to the host's own record, not to a copy: answers and replies are written
// through it.
HostAreaEvent& HostEventOf(const HostParams& params) {
    return *static_cast<HostAreaEvent*>(Param(params, AreaParam::Event));
}

HostRect HostEventRect(const HostParams& params) {
    return WireRead<HostRect>(Param(params, AreaParam::Rect));
}

TextView HostEventDesignText(const HostParams& params) {
    const auto* text = static_cast<const HostText*>(Param(params, AreaParam::DesignText));
    return text ? HostTextView(*text) : TextView();
}

int32_t HostEventAreaId(const HostParams& params) {
    return WireRead<int32_t>(Param(params, AreaParam::PrivateData));
}

void HostEventSetAreaId(const HostParams& params, int32_t id) {
    // The id is widened to fill an eight-byte slot. HostEventAreaId reads back the first four
    // bytes, which hold the whole id in the byte order of Windows.
    WireWrite<int64_t>(Param(params, AreaParam::PrivateData), id);
}

void* HostEventPointer(const HostParams& params) {
    return WireRead<void*>(HostEventOf(params).data);
}

int16_t HostEventWheelSteps(const HostParams& params) {
    return EventWord(params, kWheelStepsOffset);
}

bool HostEventWheelIsHorizontal(const HostParams& params) {
    // On a wheel event the reply word comes in with the direction, so ask before HostReplyToEvent
    // overwrites it.
    return HostEventOf(params).reply == kHorizontalWheel;
}

int16_t HostEventPage(const HostParams& params) {
    return EventWord(params, kPageOffset);
}

bool HostEventIsVisible(const HostParams& params) {
    return EventWord(params, kVisibleOffset) == 1;
}

HostAreaData HostGetAreaEventData(const HostParams& params) {
    const HostEvent code = HostEventOf(params).code;
    const bool creates = code == HostEvent::Init || code == HostEvent::Create;
    if (!creates && code != HostEvent::DesignDraw && code != HostEvent::DesignInit) {
        HostSetError(kHostErrorWrongEvent);
        return {};
    }
    // Taken before any answer: the None for DesignDraw goes over the same eight bytes and would
    // turn the pointer into null.
    const void* data = HostEventPointer(params);
    HostSetError(0);
    if (code == HostEvent::DesignDraw) HostAnswerEvent(params, HostAnswer::None);
    if (creates) HostReplyToEvent(params, HostReply::Created);
    return data ? WireRead<HostAreaData>(data) : HostAreaData{};
}

void HostAnswerEvent(const HostParams& params, HostAnswer answer) {
    WireWrite(HostEventOf(params).data, answer);
    // NotHandled keeps the host-error word as an earlier step left it.
    if (answer != HostAnswer::NotHandled) HostSetError(0);
}

void HostReplyToEvent(const HostParams& params, HostReply reply) {
    HostEventOf(params).reply = ToNumber(reply);
    HostSetError(0);
}

void HostAckAreaEvent(const HostParams& params) {
    switch (HostEventOf(params).code) {
        case HostEvent::None:
        case HostEvent::MouseDown:
        case HostEvent::Key:
        case HostEvent::AutoKey:
            return HostAnswerEvent(params, HostAnswer::Handled);
        default:
            // The record stays untouched, so the host-error word alone tells of the refusal.
            return HostSetError(kHostErrorWrongEvent);
    }
}

bool HostAnswerCommonEvent(const HostParams& params) {
    switch (HostEventOf(params).code) {
        case HostEvent::FocusQuery:
            HostAnswerEvent(params, HostAnswer::TakesFocus);
            return true;
        case HostEvent::FocusGained:
        case HostEvent::FocusLost:
            HostAnswerEvent(params, HostAnswer::None);
            return true;
        case HostEvent::DropQuery:
            HostReplyToEvent(params, HostReply::AcceptsDrop);
            return true;
        default:
            // Nothing has been written to the record, so the caller can still answer the event
            // itself.
            return false;
    }
}

}  // namespace velto
