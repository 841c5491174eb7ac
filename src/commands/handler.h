// How a command handler is written.
//
// A handler is a plain function whose parameters are those of its row in command_list.h; the compiler
// checks that they agree. frame.h reads them from the host, finds the area and writes everything back.
//
//   in the row   in the handler
//   A            CalendarArea&        Without such an area the handler does not run, and outputs are empty.
//                CalendarArea*        The handler runs in any case.
//   M            MonthCalendarArea& or MonthCalendarArea*, likewise
//   L H          int32_t; an enum, of any value; bool, true for exactly 1
//   R D T        double, CalDate, const UString&
//   B P          const ByteArray&, HostPicture
//   X[]          const HostVariable&, of any kind
//   X[]*         HostVariable&, of any kind; stays as it is unless the handler stores into it
//   L* H* R* D* T* B*
//                int32_t&, double&, CalDate&, UString&, ByteArray&, which start empty and are always
//                written back; or InOut<...>&, which starts with the host's value
//   Z*           PointerParam
//
// A handler returns its answer. A failing ResultCode is also sent to a calendar area's callback method as
// the CommandFailed event, and may be returned by a command that has no answer. That happens after the
// handler, so nothing that the method does can disturb it.
#pragma once

#include "core/host_variable.h"
#include "core/numbers.h"
#include "core/result_code.h"

namespace velto {

struct CalendarArea;
struct MonthCalendarArea;

template <class T>
struct InOut {
    T value;
};

struct PointerParam {
    void* address;
};

// The answer of a command that reads a value and can fail: a failure is reported and answers the empty value.
template <class T>
struct OrFailure {
    T value{};
    ResultCode code = ResultCode::Ok;

    OrFailure() = default;
    OrFailure(T answer) : value(std::move(answer)) {}
    OrFailure(ResultCode failure) : code(failure) {}
};

// Hosts read a span through four parameters.
inline void SpanToParams(const DateTimeSpan& span, CalDate& startDate, int32_t& startTime, CalDate& endDate,
                         int32_t& endTime) {
    startDate = span.startDate;
    startTime = span.startSeconds;
    endDate = span.endDate;
    endTime = span.endSeconds;
}

// A result code that is answered but sends no event.
struct Unreported {
    ResultCode code = ResultCode::Ok;
};

}  // namespace velto
