// The parameters of an area call, for both kinds of area, and the answers that the host understands.
#pragma once

#include "core/host_records.h"
#include "core/ustring.h"

namespace velto {

enum class HostAnswer : int64_t {
    None = 0,
    TakesFocus = 101,
    DesignDrawn = 102,
    NotHandled = 112,
    Handled = 301,
};

enum class HostReply : int16_t {
    Redraw = 1,
    Created = 1536,
    AcceptsDrop = 20299,
};

HostAreaEvent& HostEventOf(const HostParams& params);
HostRect HostEventRect(const HostParams& params);
// The text that the form editor wants shown in the area.
TextView HostEventDesignText(const HostParams& params);

// The host keeps the id for us and hands it back with every event.
int32_t HostEventAreaId(const HostParams& params);
void HostEventSetAreaId(const HostParams& params, int32_t id);

// The device context of a draw event, or the record of a drop; may be null.
void* HostEventPointer(const HostParams& params);
int16_t HostEventWheelSteps(const HostParams& params);
bool HostEventWheelIsHorizontal(const HostParams& params);
int16_t HostEventPage(const HostParams& params);
bool HostEventIsVisible(const HostParams& params);

// The data of a create or design-mode event; zeros when the host gave none.
HostAreaData HostGetAreaEventData(const HostParams& params);

void HostAnswerEvent(const HostParams& params, HostAnswer answer);
void HostReplyToEvent(const HostParams& params, HostReply reply);
// Tells the host that a press or a key was ours.
void HostAckAreaEvent(const HostParams& params);

// Answers the events that mean the same to every area; false for any other.
bool HostAnswerCommonEvent(const HostParams& params);

}  // namespace velto
