// The commands that add, remove, select and describe appointments.
#pragma once

#include "commands/handler.h"
#include "model/appointment_properties.h"

namespace velto {

// Declares the commands through which the host edits, queries and selects an area's appointments.
// They name an appointment by the host's key, and the ones with a ResultCode report a missing one
// while those without pass over it. The numbers of SelectionChange arrive from the host as they
// are, so they must not be changed.
enum class SelectionChange : int32_t { Replace = 0, Add = 1, Remove = 2 };

ResultCode CmdAddAppointment(CalendarArea& area, int32_t key, const UString& title, const UString& text, bool allDay,
                             CalDate startDate, int32_t startTime, CalDate endDate, int32_t endTime, int32_t userId);
ResultCode CmdRemoveAppointment(CalendarArea& area, int32_t key);
int32_t CmdCountAppointments(CalendarArea& area);
bool CmdAppointmentExists(CalendarArea& area, int32_t key);

ResultCode CmdGetAppointmentProperty(CalendarArea& area, int32_t key, ApptProperty property, double& number,
                                     UString& text, CalDate& date);
// Only the one of number, text and date that fits the property counts; key 0 addresses every
// appointment.
ResultCode CmdSetAppointmentProperty(CalendarArea& area, int32_t key, ApptProperty property, double number,
                                     const UString& text, CalDate date);
void CmdSetAppointmentUsers(CalendarArea& area, int32_t key, const HostVariable& userIds);
void CmdGetAppointmentUsers(CalendarArea& area, int32_t key, HostVariable& userIds);
void CmdSetAppointmentGradient(CalendarArea& area, int32_t key, const HostVariable& offsets, const HostVariable& red,
                               const HostVariable& green, const HostVariable& blue, const HostVariable& alpha);

void CmdSelectAppointments(CalendarArea& area, const HostVariable& keys, SelectionChange change);
// The area is a pointer because null is accepted: the array then comes back empty.
void CmdGetSelectedAppointments(CalendarArea* area, HostVariable& keys);
void CmdGetSelectedOccurrences(CalendarArea* area, HostVariable& keys, HostVariable& occurrences);

}  // namespace velto
